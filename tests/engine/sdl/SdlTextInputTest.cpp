// SDL's keyboard events as a focused text field takes them: editing keys and shortcuts (with key
// repeat), typed text and the IME's compositions, and nothing while no field has the keyboard.
// The events are built by hand; no display is needed. The last test runs a real window (under
// Xvfb with the window tests; skipped elsewhere): SDL's text input is on only while a field has
// focus, and what SDL delivers reaches the field, the clipboard included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlTextInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace {

// The event starts zeroed, so whatever a case leaves out, such as the time stamp and the window,
// is 0. Symbol and scancode are separate arguments so that a case can make them disagree, as on a
// layout whose A sits at SDL_SCANCODE_Q. A repeat other than 0 marks a key held down.
SDL_KeyboardEvent keyDown(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.state = SDL_PRESSED;
    e.repeat = repeat;
    e.keysym.sym = sym;
    e.keysym.scancode = code;
    e.keysym.mod = mod;
    return e;
}

// Copies the queue by index into a vector, so the tests can check its size first and then read the
// entries in the order they were fed.
std::vector<TextEvent> eventsOf(const Input& input) {
    std::vector<TextEvent> out;
    for (size_t i = 0; i < input.textEvents().size(); ++i) out.push_back(input.textEvents()[i]);
    return out;
}

}  // namespace

TEST(SdlTextInputTest, KeysBecomeEditingKeysOnlyWhileAFieldHasTheKeyboard) {
    // `edit` and `extend` are read only where `edits` is true, so rows that expect no event leave
    // them at their defaults.
    struct Case {
        const char* name;
        SDL_KeyboardEvent key;
        bool edits;
        EditKey edit = EditKey::Backspace;
        bool extend = false;
    };
    // The shortcuts are spread over left Ctrl, right Ctrl and the GUI key, so testing a single
    // modifier bit would not pass. The last two rows must yield nothing here: their characters
    // arrive through feedText() as SDL_TEXTINPUT, and an event from the key as well would enter
    // them twice.
    const Case cases[] = {
        {"Backspace", keyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), true, EditKey::Backspace},
        {"a held Backspace repeats", keyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1), true,
         EditKey::Backspace},
        {"Delete", keyDown(SDLK_DELETE, SDL_SCANCODE_DELETE), true, EditKey::Delete},
        {"Shift+Left extends", keyDown(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT), true, EditKey::Left, true},
        {"End", keyDown(SDLK_END, SDL_SCANCODE_END), true, EditKey::End},
        {"Enter on the keypad", keyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), true, EditKey::Submit},
        {"Esc", keyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), true, EditKey::Cancel},
        {"Ctrl+A", keyDown(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL), true, EditKey::SelectAll},
        {"Ctrl+V", keyDown(SDLK_v, SDL_SCANCODE_V, KMOD_RCTRL), true, EditKey::Paste},
        {"Command+C", keyDown(SDLK_c, SDL_SCANCODE_C, KMOD_LGUI), true, EditKey::Copy},
        {"Ctrl+X", keyDown(SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL), true, EditKey::Cut},
        {"Ctrl+A by the layout's letter, not the key's place", keyDown(SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL), true,
         EditKey::SelectAll},
        {"a plain letter is text, not a key", keyDown(SDLK_a, SDL_SCANCODE_A), false},
        {"Space is text, not a key", keyDown(SDLK_SPACE, SDL_SCANCODE_SPACE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Input for each case, so the count below is of this case's key alone.
        Input input;
        SdlTextInput::feedKey(c.key, input);
        EXPECT_TRUE(input.textEvents().empty()) << "no field has the keyboard";

        // Only the flag matters here; nothing below reads the rectangle. The same key is fed
        // again, now with the keyboard taken.
        input.setTextInput(true, {10, 10, 100, 20});
        SdlTextInput::feedKey(c.key, input);
        const std::vector<TextEvent> events = eventsOf(input);
        // This has to stop the test on a mismatch, because events[0] is read below; rows without
        // an event leave at the `continue`.
        ASSERT_EQ(events.size(), c.edits ? 1u : 0u);
        if (!c.edits) continue;
        EXPECT_EQ(events[0].kind, TextEvent::Kind::Key);
        EXPECT_EQ(events[0].key, c.edit);
        EXPECT_EQ(events[0].extend, c.extend);
    }
}

TEST(SdlTextInputTest, TypedTextAndCompositionsKeepTheirOrder) {
    Input input;
    input.setTextInput(true, {});
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, "하", sizeof e.edit.text);
    // The cursor counts characters, not bytes: "하" takes three bytes in UTF-8, yet start 1 comes
    // out as cursor 1, right behind it.
    e.edit.start = 1;
    SdlTextInput::feedText(e, input);
    // A composition too long for the plain event comes on the heap, to be freed by the reader.
    e = {};
    e.type = SDL_TEXTEDITING_EXT;
    // 16 Hangul syllables of three bytes and five spaces make 53 bytes, more than the plain
    // event's 32-byte buffer holds. The copy comes from SDL_strdup because a literal could not be
    // freed.
    e.editExt.text = SDL_strdup("한국어로 입력하는 아주 긴 조합 문자열");
    e.editExt.start = 3;
    SdlTextInput::feedText(e, input);
    // The pointer is dropped without freeing it here, since feedText() has taken the text over.
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "한", sizeof e.text.text);
    SdlTextInput::feedText(e, input);

    const std::vector<TextEvent> events = eventsOf(input);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, TextEvent::Kind::Composition);
    EXPECT_EQ(events[0].text, "하");
    EXPECT_EQ(events[0].cursor, 1u);
    EXPECT_EQ(events[1].kind, TextEvent::Kind::Composition);
    EXPECT_EQ(events[1].text, "한국어로 입력하는 아주 긴 조합 문자열");
    EXPECT_EQ(events[1].cursor, 3u);
    EXPECT_EQ(events[2].kind, TextEvent::Kind::Text);
    EXPECT_EQ(events[2].text, "한");
}

TEST(SdlTextInputTest, TheWindowTypesIntoTheFocusedFieldOnly) {
    if (!std::getenv("SKYRAID_WINDOW_TESTS") || !std::getenv("DISPLAY")) GTEST_SKIP() << "a window test";
    SdlOptions options;
    options.width = 320;
    options.height = 240;
    options.audio = false;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::create(options, error);
    ASSERT_TRUE(backend) << error;

    Scene scene;
    SceneObject& root = scene.createObject("Canvas");
    root.addComponent<Canvas>();
    SceneObject& box = scene.createObject("Field", &root.transform());
    box.addComponent<RectTransform>().sizeDelta = {200, 40};
    box.addComponent<Image>();
    InputField& field = box.addComponent<InputField>();
    SceneObject& text = scene.createObject("Text", &box.transform());
    text.addComponent<RectTransform>().stretchToParent();
    field.textLabel = &text.addComponent<TextLabel>();
    int endEdits = 0;
    // The counter travels as the callback's void pointer, as a lambda without captures cannot
    // reach it by itself.
    field.onEndEdit.add(Callback([](void* n, int) { ++*static_cast<int*>(n); }, &endEdits));
    App app(scene, *backend);
    // The event is taken by value, so `typing` can be changed and pushed again. SDL_PushEvent
    // returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    SDL_Event typing{};
    typing.type = SDL_TEXTINPUT;
    SDL_strlcpy(typing.text.text, "a", sizeof typing.text.text);

    app.step();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no IME for the game's keys";
    // Pushing queues the event even while SDL's text input is off, so it is the program that has
    // to ignore it.
    push(typing);
    app.step();
    EXPECT_EQ(field.text(), "");

    field.focus();
    app.step();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_strlcpy(typing.text.text, "한a", sizeof typing.text.text);
    push(typing);
    // Text and paste go through in one step and must land in that order: "한a", then "x\ny" with
    // its line break gone, gives "한axy". The clipboard is filled before the step in which the
    // paste reads it.
    ASSERT_EQ(SDL_SetClipboardText("x\ny"), 0) << SDL_GetError();
    SDL_Event paste{};
    paste.type = SDL_KEYDOWN;
    paste.key.state = SDL_PRESSED;
    paste.key.keysym.sym = SDLK_v;
    paste.key.keysym.scancode = SDL_SCANCODE_V;
    paste.key.keysym.mod = KMOD_LCTRL;
    push(paste);
    app.step();
    EXPECT_EQ(field.text(), "한axy");

    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.state = SDL_PRESSED;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    push(enter);
    app.step();
    // One Return ends the edit exactly once. SDL's text input is checked only after a further
    // step.
    EXPECT_EQ(endEdits, 1);
    app.step();
    EXPECT_FALSE(SDL_IsTextInputActive());
}
