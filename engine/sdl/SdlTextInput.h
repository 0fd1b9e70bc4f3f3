// The keyboard's text for a focused field, on SDL. SDL's text input (and with it the IME) is on
// only while a field has focus, so game keys never start a composition; the IME's candidate
// window sits at the field. Typed text, the IME's composition and the editing keys (with their
// repeats) go into Input's text queue; the clipboard is the system's.
#pragma once

#include <SDL.h>

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"

namespace engine {

class SdlTextInput {
public:
    // Before SDL starts: the IME's long compositions arrive whole, and its candidate list shows
    // (the field draws the composition, not the candidates).
    static void prepareHints();
    // Turns SDL's text input on or off as Input asks, and places the IME at the field.
    void sync(const Input& input, SDL_Window* window);
    // A key going down (or repeating) while a field has the keyboard: its editing key, if any.
    static void feedKey(const SDL_KeyboardEvent& key, Input& input);
    // SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_TEXTEDITING_EXT (whose text this frees).
    static void feedText(const SDL_Event& event, Input& input);
    // Outlives every window, so Input may keep it.
    static Clipboard& systemClipboard();

private:
    void place(const Rect& field, SDL_Window* window);
    Rect placed_{};
};

}  // namespace engine
