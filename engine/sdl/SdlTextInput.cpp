#include "engine/sdl/SdlTextInput.h"

#include <algorithm>
#include <optional>
#include <string>

#ifdef __EMSCRIPTEN__
#include "engine/web/Page.h"
#endif

namespace engine {
namespace {

class SystemClipboard final : public Clipboard {
public:
    std::string text() const override {
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        SDL_free(raw);
        return text;
    }
    // In a browser SDL keeps the text to itself (it can paste it back); the page also puts it on
    // the browser's clipboard, where other programs find it.
    void setText(std::string_view utf8) override {
        SDL_SetClipboardText(std::string(utf8).c_str());
#ifdef __EMSCRIPTEN__
        web::copyToClipboard(utf8);
#endif
    }
};

// Ctrl (or the Mac's Command key) with a letter, by the letter the layout puts on the key.
std::optional<EditKey> shortcutOf(const SDL_Keysym& key) {
    if ((key.mod & (KMOD_CTRL | KMOD_GUI)) == 0) return std::nullopt;
    switch (key.sym) {
    case SDLK_a: return EditKey::SelectAll;
    case SDLK_c: return EditKey::Copy;
    case SDLK_x: return EditKey::Cut;
    case SDLK_v: return EditKey::Paste;
    default: return std::nullopt;
    }
}

std::optional<EditKey> editKeyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_BACKSPACE: return EditKey::Backspace;
    case SDL_SCANCODE_DELETE: return EditKey::Delete;
    case SDL_SCANCODE_LEFT: return EditKey::Left;
    case SDL_SCANCODE_RIGHT: return EditKey::Right;
    case SDL_SCANCODE_HOME: return EditKey::Home;
    case SDL_SCANCODE_END: return EditKey::End;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return EditKey::Submit;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return EditKey::Cancel;
    default: return std::nullopt;
    }
}

// The IME reports its cursor in code points; a negative one means none.
size_t cursorOf(Sint32 start) { return start > 0 ? size_t(start) : 0; }

}  // namespace

void SdlTextInput::prepareHints() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

void SdlTextInput::sync(const Input& input, SDL_Window* window) {
    const bool wanted = input.textInputActive();
    if (wanted) place(input.textInputRect(), window);
    // SDL switches text input on by itself when the video starts; the first sync turns it off.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The field's rectangle is in drawable pixels with y up; SDL wants window coordinates, y down.
void SdlTextInput::place(const Rect& field, SDL_Window* window) {
    if (field == placed_) return;
    placed_ = field;
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    const float sx = float(ww) / float(std::max(pw, 1)), sy = float(wh) / float(std::max(ph, 1));
    SDL_Rect rect{int(field.x * sx), int((float(ph) - field.y - field.h) * sy), int(field.w * sx), int(field.h * sy)};
    SDL_SetTextInputRect(&rect);
}

void SdlTextInput::feedKey(const SDL_KeyboardEvent& key, Input& input) {
    if (key.type != SDL_KEYDOWN || !input.textInputActive()) return;
    std::optional<EditKey> edit = shortcutOf(key.keysym);
    if (!edit) edit = editKeyOf(key.keysym.scancode);
    if (edit) input.textEvents().add(TextEvent::pressed(*edit, (key.keysym.mod & KMOD_SHIFT) != 0));
}

void SdlTextInput::feedText(const SDL_Event& e, Input& input) {
    TextEventQueue& queue = input.textEvents();
    switch (e.type) {
    case SDL_TEXTINPUT: queue.add(TextEvent::typed(e.text.text)); break;
    case SDL_TEXTEDITING: queue.add(TextEvent::composing(e.edit.text, cursorOf(e.edit.start))); break;
    case SDL_TEXTEDITING_EXT:
        queue.add(TextEvent::composing(e.editExt.text, cursorOf(e.editExt.start)));
        SDL_free(e.editExt.text);
        break;
    default: break;
    }
}

Clipboard& SdlTextInput::systemClipboard() {
    static SystemClipboard clipboard;
    return clipboard;
}

}  // namespace engine
