// The text field: editing at the caret by code point, selection, clipboard, the IME's
// composition, the character limit, the three ways an edit ends, the game's keys hidden while it
// has the keyboard, scripted typing, the headless keyboard, and what its label draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"
#include "support/UiRecordingRenderer.h"

using namespace engine;

namespace {

// Frames have a fixed length, so the blink test can count time in frames.
constexpr float kDt = 1 / 60.0f;
// The centre of the field, which covers x 100 to 400 and y 100 to 160; kElsewhere lies outside it.
constexpr Vec2 kOnField{250, 130};
constexpr Vec2 kElsewhere{900, 600};
// A colour of its own lets the drawing tests pick out the text, its caret and its underline among
// the recorded triangles.
constexpr Color kTextColor{0.1f, 0.2f, 0.3f, 1};

TextEvent typed(std::string_view text) { return TextEvent::typed(text); }
// The cursor counts characters within the composition, not bytes: 1 stands after the whole of a
// three-byte syllable.
TextEvent composing(std::string_view text, size_t cursor) { return TextEvent::composing(text, cursor); }
TextEvent key(EditKey k, bool extend = false) { return TextEvent::pressed(k, extend); }

// Callbacks carry a plain pointer, so one function serves both counters: makeField passes the
// address of changes or of submits.
void count(void* counter, int) { ++*static_cast<int*>(counter); }

// The field's text with '|' where the caret is.
std::string withCaret(const InputField& field) {
    std::string shown = field.text();
    // The insert needs a byte offset, and caret() gives one: in "가x|나" it is 4, three bytes for
    // the syllable and one for x.
    shown.insert(field.caret(), "|");
    return shown;
}

// Builds a canvas with one field in it and drives it as a player would. frame() and press() feed
// input and run the scene, the callbacks count what the field reports, and draw() records
// triangles for drawnAt() and textSpan() to search. The members are initialised in the order they
// are declared, and later ones use earlier ones.
class InputFieldTest : public ::testing::Test {
protected:
    Scene scene;
    UiWorld& ui = scene.service<UiWorld>();
    Input& input = scene.input();
    SceneObject& root = scene.createObject("Canvas");
    Canvas& canvas = root.addComponent<Canvas>();
    CanvasScaler& scaler = root.addComponent<CanvasScaler>();
    SceneObject* fieldObject = nullptr;
    TextLabel* label = nullptr;
    TextLabel* placeholder = nullptr;
    int changes = 0, submits = 0, endEdits = 0;
    // Taken inside the callback, so it shows what a listener sees at the moment the edit ends and
    // not what the field holds afterwards.
    std::string textAtEndEdit;
    // Were it declared earlier, the initialisers of fieldObject, label and placeholder would run
    // after makeField and set them back to null.
    InputField& field = makeField();  // after the members it fills in
    test::UiRecordingRenderer renderer;

    // Anchors and pivot all sit at the parent's {0, 0} corner, so at is the offset of the box from
    // that corner and size is its full size.
    SceneObject& box(const char* name, Transform* parent, Vec2 at, Vec2 size) {
        SceneObject& o = scene.createObject(name, parent);
        RectTransform& r = o.addComponent<RectTransform>();
        r.setAnchors({0, 0}, {0, 0});
        r.pivot = {0, 0};
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
    // A 300 x 60 field at (100, 100); its label's glyphs are 10 units wide and its line 25 high
    // (the recording renderer's measure at font size 20).
    InputField& makeField() {
        fieldObject = &box("Nickname", &root.transform(), {100, 100}, {300, 60});
        fieldObject->addComponent<Image>();
        InputField& f = fieldObject->addComponent<InputField>();
        label = &box("Text", &fieldObject->transform(), {0, 0}, {300, 60}).addComponent<TextLabel>();
        label->fontSize = 20;
        label->alignment = TextAnchor::MiddleLeft;
        label->color = kTextColor;
        placeholder = &box("Placeholder", &fieldObject->transform(), {0, 0}, {300, 60}).addComponent<TextLabel>();
        placeholder->text = "Nickname";
        f.textLabel = label;
        f.placeholderLabel = placeholder;
        f.onValueChanged.add(Callback(&count, &changes));
        f.onSubmit.add(Callback(&count, &submits));
        f.onEndEdit.add(Callback(&InputFieldTest::endEdited, this));
        return f;
    }
    // Static because a callback takes a plain function and a pointer, here the fixture. It reads
    // t.field, which is bound only when makeField returns, so no edit may end before then.
    static void endEdited(void* self, int) {
        auto& t = *static_cast<InputFieldTest*>(self);
        ++t.endEdits;
        t.textAtEndEdit = t.field.text();
    }

    // One frame with this keyboard input.
    void frame(const std::vector<TextEvent>& events = {}) {
        // The order matters: beginFrame opens the new frame's input, the events go into it, and
        // scene.frame lets the field act on them.
        input.beginFrame();
        for (const TextEvent& e : events) input.textEvents().add(e);
        scene.frame(kDt);
    }
    // Down and up come in separate frames, so a press runs the scene twice. On the field it starts
    // an edit.
    void press(Vec2 at) {
        input.beginFrame();
        input.touchDown(0, at);
        scene.frame(kDt);
        input.beginFrame();
        input.touchUp(0, at);
        scene.frame(kDt);
    }
    // Called after the setup of a case, so that the counts cover only the step under test.
    void resetCounts() {
        changes = submits = endEdits = 0;
        textAtEndEdit.clear();
    }
    void draw() {
        // Without this the triangles of an earlier draw would still be found.
        renderer.clear();
        ui.draw(renderer);
    }
    // Index of the first triangle of this texture kind and colour over p, or -1.
    int drawnAt(Vec2 p, Color color, bool textured = false) const {
        for (size_t i = 0; i < renderer.triangles.size(); ++i) {
            const auto& t = renderer.triangles[i];
            // The colour is compared exactly, and on the first vertex only. Triangles are searched
            // in the order they were recorded, so a smaller index means drawn earlier and lying
            // further back.
            if (bool(t.texture) == textured && t.v[0].color == color && t.contains(p)) return int(i);
        }
        return -1;
    }
    // The text's quad: its x extent in window pixels and its texture's u extent.
    struct Span {
        // The ranges start inside out, so the first vertex sets both ends. If no text was drawn
        // they stay that way and the checks on them fail.
        float x0 = 1e9f, x1 = -1e9f, u0 = 1e9f, u1 = -1e9f;
    };
    Span textSpan() const {
        Span s;
        for (const auto& t : renderer.triangles) {
            // The caret and the underline share the text's colour but have no texture, so this
            // leaves only the glyphs.
            if (!t.texture || t.v[0].color != kTextColor) continue;
            for (const Vertex& v : t.v) {
                s.x0 = std::min(s.x0, v.position.x), s.x1 = std::max(s.x1, v.position.x);
                s.u0 = std::min(s.u0, v.uv.x), s.u1 = std::max(s.u1, v.uv.x);
            }
        }
        return s;
    }
};

}  // namespace

TEST_F(InputFieldTest, EditsAtTheCaretByWholeCharacters) {
    struct Case {
        const char* name;
        const char* start;
        // 0 means no limit.
        int limit;
        std::vector<TextEvent> events;
        const char* expected;  // '|' marks the caret
        // Counts notifications, not characters: typing "ew" in one event is one change.
        int changes;
        const char* clipboard = "";       // before
        const char* clipboardAfter = "";  // after ("" when the same)
    };
    // Some expected values need counting. With a limit of 2, typing "xyz" over the selected "ab"
    // frees two places, so "xy" goes in. With a limit of 4, pasting "cdef" before "ab" has room
    // for "cd". Composing over a selection gives two changes: the selected text goes when the
    // composition starts, and the committed syllable comes in later. In the pasted text, the bytes
    // e2 80 a8 are a line separator and 7f is DEL.
    const Case cases[] = {
        {"typing goes in at the caret, which starts at the end", "Ace", 0, {typed("r"), typed("s")}, "Acers|", 2},
        {"backspace removes a whole Korean syllable", "가나다", 0, {key(EditKey::Backspace)}, "가나|", 1},
        {"backspace removes a whole four-byte character", "a😀", 0, {key(EditKey::Backspace)}, "a|", 1},
        {"backspace removes a whole two-byte character", "ñañ", 0, {key(EditKey::Backspace)}, "ña|", 1},
        {"delete removes the character after the caret", "가나다", 0, {key(EditKey::Home), key(EditKey::Delete)},
         "|나다", 1},
        {"left steps over a whole syllable", "가나", 0, {key(EditKey::Left), typed("x")}, "가x|나", 1},
        {"right steps back over it", "가나", 0, {key(EditKey::Home), key(EditKey::Right), typed("x")}, "가x|나", 1},
        {"home and end", "abc", 0, {key(EditKey::Home), typed("1"), key(EditKey::End), typed("2")}, "1abc2|", 2},
        {"the caret stops at both ends", "a", 0,
         {key(EditKey::Right), key(EditKey::Delete), key(EditKey::Home), key(EditKey::Left), key(EditKey::Backspace)},
         "|a", 0},
        {"select all and typing replaces the text", "Old", 0, {key(EditKey::SelectAll), typed("N"), typed("ew")},
         "New|", 2},
        {"shift extends the selection and backspace deletes it", "abcd", 0,
         {key(EditKey::Left, true), key(EditKey::Left, true), key(EditKey::Backspace)}, "ab|", 1},
        {"left without shift collapses the selection to its start", "abc", 0,
         {key(EditKey::SelectAll), key(EditKey::Left), typed("x")}, "x|abc", 1},
        {"typed control characters are dropped", "", 0, {typed("a\tb\r\n")}, "ab|", 1},
        {"the limit counts characters, not bytes", "", 3, {typed("한국어입니다")}, "한국어|", 1},
        {"typing at the limit changes nothing", "ab", 2, {typed("c")}, "ab|", 0},
        {"at the limit, typing over a selection replaces it", "ab", 2, {key(EditKey::SelectAll), typed("xyz")},
         "xy|", 1},
        {"paste keeps one line of printable text", "", 0, {key(EditKey::Paste)}, "니크xy|", 1,
         "니\r\n크\tx\xe2\x80\xa8y\x7f"},
        {"paste inserts at the caret within the limit", "ab", 4, {key(EditKey::Home), key(EditKey::Paste)},
         "cd|ab", 1, "cdef"},
        {"copy puts the selection on the clipboard", "abc", 0, {key(EditKey::Left, true), key(EditKey::Copy)},
         "ab|c", 0, "", "c"},
        {"copy without a selection leaves the clipboard", "abc", 0, {key(EditKey::Copy)}, "abc|", 0, "kept", "kept"},
        {"cut moves the selection to the clipboard", "abc", 0, {key(EditKey::SelectAll), key(EditKey::Cut)}, "|", 1,
         "", "abc"},
        {"keys wait while the IME composes", "ab", 0,
         {composing("ㄱ", 1), key(EditKey::Backspace), key(EditKey::Left), key(EditKey::SelectAll)}, "ab|", 0},
        {"a commit ends the composition and types its text", "a", 0,
         {composing("ㅎ", 1), composing("하", 1), composing("한", 1), typed("한"), composing("", 0)}, "a한|", 1},
        {"composing over a selection replaces it", "old", 0,
         {key(EditKey::SelectAll), composing("ㅎ", 1), typed("하")}, "하|", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.characterLimit = c.limit;
        field.setTextWithoutNotify(c.start);
        // Set for each case because the clipboard outlives the edit, and a copy or cut from the
        // case before would still be on it.
        input.clipboard().setText(c.clipboard);
        press(kOnField);
        ASSERT_TRUE(field.isFocused());
        resetCounts();
        // All events of a case arrive within one frame, so the field must apply them one by one,
        // in order.
        frame(c.events);
        EXPECT_EQ(withCaret(field), c.expected);
        EXPECT_EQ(label->text, field.text());
        EXPECT_EQ(changes, c.changes);
        // An empty clipboardAfter means that the clipboard must still hold what it held before.
        EXPECT_EQ(input.clipboard().text(), *c.clipboardAfter ? c.clipboardAfter : c.clipboard);
        // Ends the edit, and with it a composition that a case leaves open, so the next press
        // starts a fresh one.
        field.cancelEdit();
    }
}

TEST_F(InputFieldTest, EachWayOfEndingTheEdit) {
    enum class End { Enter, PressElsewhere, Escape, FieldHidden };
    struct Case {
        const char* name;
        End end;
        const char* text;
        int endEdits, submits, changes;
    };
    // The changes are those made by the ending itself. Only Esc has one, since going back from
    // "Acers" to "Ace" alters the text.
    const Case cases[] = {
        {"Enter ends it once and submits", End::Enter, "Acers", 1, 1, 0},
        {"a press elsewhere ends it", End::PressElsewhere, "Acers", 1, 0, 0},
        {"hiding the field ends it", End::FieldHidden, "Acers", 1, 0, 0},
        {"Esc brings back the text from before, without an end of edit", End::Escape, "Ace", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that hides the field leaves its object inactive, and the next one needs it
        // active to take a press.
        fieldObject->setActive(true);
        field.setTextWithoutNotify("Ace");
        press(kOnField);
        // Typed before the counters are reset, so this change is not counted against the ending.
        frame({typed("rs")});
        resetCounts();
        // The steps of frame() are written out here because some endings are a touch, a key or a
        // hidden object instead of a text event.
        input.beginFrame();
        switch (c.end) {
        case End::Enter: input.textEvents().add(key(EditKey::Submit)); break;
        case End::PressElsewhere: input.touchDown(0, kElsewhere); break;
        case End::Escape:
            input.keyDown(Key::Escape);  // as the window gives it: the key and its editing meaning
            input.textEvents().add(key(EditKey::Cancel));
            break;
        case End::FieldHidden: fieldObject->setActive(false); break;
        }
        scene.frame(kDt);
        EXPECT_FALSE(field.isFocused());
        EXPECT_FALSE(input.textInputActive());
        EXPECT_FALSE(input.backPressed()) << "the Esc that ends the edit is not also the back key";
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(endEdits, c.endEdits);
        // resetCounts emptied the string, so it stays empty where no end of edit was reported.
        EXPECT_EQ(textAtEndEdit, c.endEdits ? c.text : "");
        EXPECT_EQ(submits, c.submits);
        EXPECT_EQ(changes, c.changes);

        // Ended means ended: typing and Enter reach nothing.
        input.beginFrame();
        // Both releases are sent whichever ending was used, so that neither the key nor the touch
        // is still down in the next case.
        input.keyUp(Key::Escape);
        input.touchUp(0, kElsewhere);
        for (const TextEvent& e : {typed("x"), key(EditKey::Submit)}) input.textEvents().add(e);
        scene.frame(kDt);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(endEdits, c.endEdits);
    }
}

TEST_F(InputFieldTest, AnEditEndedWhileTheImeComposesKeepsTheCompositionUnlessCancelled) {
    struct Case {
        const char* name;
        std::vector<TextEvent> events;  // after the composition began
        bool pressElsewhere;
        const char* text;
        int endEdits;
    };
    // Enter commits the composition itself. The IME's own commit of the same syllable then arrives
    // in the same frame and must be ignored, or the text would be "ab한한".
    const Case cases[] = {
        {"a press elsewhere", {}, true, "ab한", 1},
        {"Enter", {key(EditKey::Submit)}, false, "ab한", 1},
        {"Enter, then the IME's late commit", {key(EditKey::Submit), typed("한")}, false, "ab한", 1},
        {"Esc", {key(EditKey::Cancel)}, false, "ab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setTextWithoutNotify("ab");
        press(kOnField);
        frame({composing("한", 1)});
        // The composition is held apart from the text until it is committed.
        EXPECT_EQ(field.text(), "ab");
        EXPECT_FALSE(placeholder->enabled);
        // Leaves out the setup, so endEdits counts only the ending that follows.
        resetCounts();
        if (c.pressElsewhere)
            press(kElsewhere);
        else
            frame(c.events);
        EXPECT_FALSE(field.isFocused());
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(endEdits, c.endEdits);
        // Checked after Esc too, where the composition is dropped instead of going into the text.
        EXPECT_TRUE(field.composition().empty());
    }
}

TEST_F(InputFieldTest, GameKeysAreHiddenWhileTheFieldHasTheKeyboard) {
    input.beginFrame();
    input.keyDown(Key::W);
    scene.frame(kDt);
    EXPECT_TRUE(input.keyHeld(Key::W));

    // W is not released before the press, so the edit begins while a game key is still down.
    press(kOnField);
    EXPECT_TRUE(input.textInputActive());
    EXPECT_FALSE(input.keyHeld(Key::W)) << "held from before, but the keyboard is the field's now";
    input.beginFrame();
    for (Key k : {Key::Space, Key::Num1, Key::F3, Key::F11, Key::A}) input.keyDown(k);
    scene.frame(kDt);
    // F11 is left out of this list because it is the one key of the five that must still get
    // through.
    for (Key k : {Key::Space, Key::Num1, Key::F3, Key::A}) EXPECT_FALSE(input.keyPressed(k)) << int(k);
    EXPECT_TRUE(input.keyPressed(Key::F11)) << "the window's fullscreen key stays the window's";

    // Submit ends the edit and gives the keyboard back while W and Space are both still down, yet
    // only W shows: Space went down during the edit.
    frame({key(EditKey::Submit)});
    EXPECT_FALSE(input.textInputActive());
    EXPECT_TRUE(input.keyHeld(Key::W)) << "a key held from before the edit comes back";
    EXPECT_FALSE(input.keyHeld(Key::Space)) << "a key typed into the field stays hidden until released";
    // The release gets a frame of its own, so that the next keyDown is a new press and not a key
    // still held.
    input.beginFrame();
    input.keyUp(Key::Space);
    scene.frame(kDt);
    input.beginFrame();
    input.keyDown(Key::Space);
    // With no edit open, Esc acts as the back key again.
    input.keyDown(Key::Escape);
    scene.frame(kDt);
    EXPECT_TRUE(input.keyPressed(Key::Space));
    EXPECT_TRUE(input.backPressed());
}

TEST_F(InputFieldTest, TypeAsPlayerReplacesTheTextAndEndsTheEdit) {
    struct Case {
        const char* name;
        const char* start;
        int limit;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"replaces what was there", "Old", 0, "Maverick", "Maverick"},
        {"keeps the limit in characters", "", 4, "스카이레이드", "스카이레"},
        {"drops control characters", "", 0, "A\tB\n", "AB"},
        {"an empty text clears the field", "Old", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.characterLimit = c.limit;
        field.setTextWithoutNotify(c.start);
        resetCounts();
        // Does a whole edit in one call: the checks below hold without a frame being run in
        // between.
        EXPECT_TRUE(field.typeAsPlayer(c.typed));
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(textAtEndEdit, c.text);
        EXPECT_EQ(endEdits, 1);
        EXPECT_EQ(submits, 1);
        // Only a lower bound, as the number of steps in the replacement is left open. Even
        // clearing "Old" to an empty text has to report a change.
        EXPECT_GE(changes, 1);
        EXPECT_FALSE(field.isFocused());
        EXPECT_FALSE(input.textInputActive());
    }
    // A hidden field cannot be typed into: the call returns false and reports nothing.
    fieldObject->setActive(false);
    resetCounts();
    EXPECT_FALSE(field.typeAsPlayer("Hidden"));
    // The last case left the field empty, so this shows that none of "Hidden" got in.
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(endEdits, 0);
}

TEST_F(InputFieldTest, TheHeadlessBackendDeliversTypingAtTheNextFrame) {
    HeadlessBackend backend;
    App app(scene, backend);
    // Takes the keyboard without a press, as no pointer is involved here.
    field.focus();
    // The events wait in the backend until a step hands them to the scene. Typing "Ace" and going
    // left puts the caret before the e, so x lands between c and e.
    for (const TextEvent& e : {typed("Ace"), key(EditKey::Left), typed("x")}) backend.typing().add(e);
    app.step();
    EXPECT_EQ(withCaret(field), "Acx|e");
    backend.typing().add(key(EditKey::Submit));
    app.step();
    EXPECT_EQ(endEdits, 1);
    // A step without new typing must not deliver the Enter a second time.
    app.step();
    EXPECT_EQ(endEdits, 1);
}

// Glyphs 10 wide, the line 25 high and centred in the 60 high field: it runs y 117.5 to 142.5.
TEST_F(InputFieldTest, TheLabelDrawsCaretSelectionAndComposition) {
    field.setTextWithoutNotify("ab");
    press(kOnField);
    draw();
    // The two glyphs cover x 100 to 120, so 120.8 falls within the thin caret just after them.
    EXPECT_GE(drawnAt({120.8f, 130}, kTextColor), 0) << "the caret after \"ab\", in the text's colour";
    EXPECT_EQ(drawnAt({110, 130}, field.selectionColor), -1);

    // Selects x 100 to 120, so the point at 110 lies in both the highlight and the glyphs.
    frame({key(EditKey::SelectAll)});
    draw();
    const int highlight = drawnAt({110, 130}, field.selectionColor);
    const int glyphs = drawnAt({110, 130}, kTextColor, true);
    ASSERT_GE(highlight, 0);
    ASSERT_GE(glyphs, 0);
    EXPECT_LT(highlight, glyphs) << "the selection lies behind the text";

    // End drops the selection first; otherwise the composition would replace "ab" instead of
    // following it.
    frame({key(EditKey::End), composing("한", 1)});
    draw();
    ASSERT_FALSE(renderer.texts.empty());
    EXPECT_EQ(renderer.texts.back().text, "ab한") << "shown at the caret";
    EXPECT_EQ(label->text, "ab") << "but not yet the field's text";
    // The line starts at y 117.5, so a point at y 120 is near its edge, where the underline runs.
    // The composition spans x 120 to 150: the renderer's measure gives 한 30 units, 10 for each of
    // its three bytes.
    EXPECT_GE(drawnAt({135, 120}, kTextColor), 0) << "underlined";
    EXPECT_EQ(drawnAt({115, 120}, kTextColor), -1) << "only the composition is underlined";
    // 100 + 20 + 30 puts the caret at x 150, and the point lies just inside it.
    EXPECT_GE(drawnAt({150.8f, 130}, kTextColor), 0) << "the caret at the IME's cursor";

    frame({typed("한")});
    for (int i = 0; i < 40; ++i) frame();  // 0.67 s: the caret blinks off after 0.53 s
    draw();
    EXPECT_EQ(drawnAt({150.8f, 130}, kTextColor), -1);
    // These bring the time to about 1.17 s, past the second switch at 1.06 s, so the caret is on
    // again.
    for (int i = 0; i < 30; ++i) frame();
    draw();
    EXPECT_GE(drawnAt({150.8f, 130}, kTextColor), 0);
}

TEST_F(InputFieldTest, TextWiderThanTheFieldScrollsToKeepTheCaretInView) {
    // The press puts the caret after the last letter, so the text has to scroll for the caret to
    // be seen.
    field.setTextWithoutNotify(std::string(40, 'a'));  // 400 wide in a 300 wide field
    press(kOnField);
    draw();
    Span s = textSpan();
    EXPECT_NEAR(s.x0, 100, 0.5f);
    // The text stops 1.6 units short of the field's edge at x 400, and the caret is drawn in that
    // gap, where the point at 399 finds it.
    EXPECT_NEAR(s.x1, 398.4f, 0.5f) << "room for the caret after it";
    EXPECT_NEAR(s.u1, 1, 1e-3f) << "the end of the text is in view";
    EXPECT_GE(drawnAt({399, 130}, kTextColor), 0) << "the caret at the field's right edge";

    frame({key(EditKey::Home)});
    draw();
    s = textSpan();
    EXPECT_NEAR(s.x0, 100, 0.5f);
    EXPECT_NEAR(s.x1, 400, 0.5f);
    EXPECT_NEAR(s.u0, 0, 1e-3f) << "scrolled back to the start";
    // From the start, 300 of the 400 units fit, and 300 / 400 = 0.75 of the texture is shown.
    EXPECT_NEAR(s.u1, 0.75f, 1e-3f);

    // Ends the edit, after which no caret needs to be kept in view.
    press(kElsewhere);
    draw();
    EXPECT_NEAR(textSpan().u0, 0, 1e-3f) << "an unfocused field shows its start, still inside the field";
    EXPECT_NEAR(textSpan().x1, 400, 0.5f);
}

TEST(Utf8Test, PrintableTextKeepsOneLineOfWellFormedCharacters) {
    struct Case {
        const char* name;
        const char* in;
        const char* out;
    };
    // Several literals are split before the b because a hex escape takes in every hex digit that
    // follows, and b is one. The bytes c0 af are an overlong slash and ed a0 80 is the surrogate
    // U+D800; both must go whole, without leaving single bytes behind.
    const Case cases[] = {
        {"Latin, Korean and a four-byte character stay", "a한😀", "a한😀"},
        {"C0 controls and DEL go", "a\r\n\t\x1b\x7f" "b", "ab"},
        {"C1 controls go", "a\xc2\x85" "b", "ab"},
        {"line and paragraph separators go", "a\xe2\x80\xa8\xe2\x80\xa9" "b", "ab"},
        {"an overlong form goes", "a\xc0\xaf" "b", "ab"},
        {"a surrogate goes", "a\xed\xa0\x80" "b", "ab"},
        {"a cut-off sequence goes, the next character stays", "a\xe2\x80" "b", "ab"},
        {"a stray continuation byte goes", "\x80" "a", "a"},
    };
    for (const Case& c : cases) {
        std::string out;
        // Returns the number of characters added, not bytes: "a한😀" counts as 3 although it takes 8
        // bytes.
        const size_t n = utf8::appendPrintable(out, c.in);
        EXPECT_EQ(out, c.out) << c.name;
        EXPECT_EQ(n, utf8::length(c.out)) << c.name;
    }
}

TEST(Utf8Test, EscapedTextIsOneReadableLine) {
    struct Case {
        const char* name;
        // A std::string and not a char pointer, so that the case with a NUL keeps the bytes after
        // it.
        std::string in;
        size_t maxBytes;
        const char* out;
    };
    // The cut does not split a character: with a limit of 4, the first 한 ends at byte 3, the
    // second still goes in whole and ends at byte 6, and the dots follow. The result can therefore
    // be longer than maxBytes.
    const Case cases[] = {
        {"well-formed text stays", "a한😀", 64, "a한😀"},
        {"controls are written out", "a\r\n\x1b[2J\x7f" "b", 64, "a\\x0D\\x0A\\x1B[2J\\x7Fb"},
        {"a C1 control is written out byte by byte", "\xc2\x85", 64, "\\xC2\\x85"},
        {"malformed bytes are written out, the next character stays", "\xe2\x80" "b\xff", 64, "\\xE2\\x80b\\xFF"},
        {"a NUL is written out", std::string("a\0b", 3), 64, "a\\x00b"},
        {"long text is cut at a character", "한한한", 4, "한한..."},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::escaped(c.in, c.maxBytes), c.out) << c.name;
}
