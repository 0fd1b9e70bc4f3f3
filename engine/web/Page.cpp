#include "engine/web/Page.h"

#include <emscripten.h>

// Every call reaches the page through Module.page, which web/index.html defines before the game
// loads; a page without it (the program run some other way) is simply not told.
EM_JS(void, skyraid_page_progress, (float fraction, const char* what), {
    if (Module.page) Module.page.progress(fraction, UTF8ToString(what));
});
EM_JS(void, skyraid_page_frame, (double milliseconds), {
    if (Module.page) Module.page.frame(milliseconds);
});
EM_JS(void, skyraid_page_copy, (const char* utf8, int length), {
    if (Module.page) Module.page.copy(UTF8ToString(utf8, length));
});
EM_JS(int, skyraid_page_open, (const char* url), {
    return Module.page ? (Module.page.open(UTF8ToString(url)) ? 1 : 0) : 0;
});
EM_JS(void, skyraid_page_ended, (int code), {
    if (Module.page) Module.page.ended(code);
});

namespace engine::web {

void runFrames(bool (*frame)(void*), void* context, bool uncapped) {
    struct Loop {
        bool (*frame)(void*);
        void* context;
        bool uncapped;
        bool timed;
    };
    static Loop loop;
    loop = {frame, context, uncapped, false};
    auto tick = [](void* arg) {
        auto* l = static_cast<Loop*>(arg);
        // The timing can only be set on a running loop: at its first frame.
        if (l->uncapped && !l->timed) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
        l->timed = true;
        if (!l->frame(l->context)) stopFrames();
    };
    // 0 frames per second: the browser's animation frames. The last argument keeps this call
    // from returning, so the caller's stack stays as it is.
    emscripten_set_main_loop_arg(tick, &loop, 0, 1);
    __builtin_unreachable();
}

void stopFrames() { emscripten_cancel_main_loop(); }

void showProgress(float fraction, const char* what) { skyraid_page_progress(fraction, what); }

void frameDrawn(double milliseconds) { skyraid_page_frame(milliseconds); }

void gameEnded(int code) { skyraid_page_ended(code); }

void copyToClipboard(std::string_view utf8) { skyraid_page_copy(utf8.data(), int(utf8.size())); }

bool openInNewTab(const std::string& url) { return skyraid_page_open(url.c_str()) != 0; }

double pageMilliseconds() { return emscripten_get_now(); }

}  // namespace engine::web
