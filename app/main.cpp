// skyraid: the game's entry point. The command line is read by parseOptions (app/Options.cpp) and
// nowhere else.

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/app/Memory.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/Page.h"
#endif

int main(int argc, char** argv) {
    engine::keepLargeBlocksApart();
    app::Options options;
    int code = app::parseOptions(argc, argv, options);
    if (code < 0) code = app::launch(options);
#ifdef __EMSCRIPTEN__
    // In a page, returning here means the game stopped before its frames began: the page is told.
    engine::web::gameEnded(code);
#endif
    return code;
}
