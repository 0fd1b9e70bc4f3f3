// A one-line text field (the player's nickname). A click or tap focuses it, with the caret at the
// end of the text; while focused it has the keyboard (Input hides the game's keys) and takes:
//   typed text (UTF-8) inserted at the caret, replacing the selection; the IME's composition
//   shown at the caret, underlined, until the IME commits it as typed text;
//   Backspace / Delete (a whole code point, or the selection), Left / Right / Home / End (Shift
//   extends the selection), Ctrl+A select all, Ctrl+C / Ctrl+X / Ctrl+V with the clipboard (a
//   paste keeps one line: control characters are dropped);
//   Enter, or a press anywhere else, ends the edit (onEndEdit); Esc cancels it: the text from
//   before the edit comes back and onEndEdit is not raised.
// The character limit counts code points. While the IME shows a composition the editing keys
// are the IME's own and the field leaves them alone; an edit that ends meanwhile keeps what was
// composed, unless it was cancelled.
// The text and the placeholder are shown by two labels, usually children of the field; the text
// label draws the caret, the selection and the composition (TextEditView).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/input/TextEvents.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Input;
class TextLabel;

class InputField final : public Selectable {
public:
    explicit InputField(SceneObject& owner);
    ~InputField() override;

    Ref<TextLabel> textLabel;         // shows the text, with the caret while focused
    Ref<TextLabel> placeholderLabel;  // shown while there is no text
    int characterLimit = 0;           // in characters (code points); 0 = no limit
    Color selectionColor{0.55f, 0.75f, 1.0f, 0.6f};

    // Listeners read text().
    CallbackList onValueChanged;  // the committed text changed (typing, paste, cancel, setText)
    CallbackList onSubmit;        // Enter
    CallbackList onEndEdit;       // the edit ended by Enter, a press elsewhere or the field going away

    const std::string& text() const { return text_; }
    // Clipped to the character limit; raises onValueChanged when the text changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void focus();
    void endEdit();     // as Enter does, without onSubmit
    void cancelEdit();  // as Esc does

    // Edits the field as a player would: focuses it, selects all its text, types `text` through
    // the keyboard's path (one character at a time; an empty text deletes the selection) and
    // presses Enter. False, doing nothing, when a player could not reach the field now.
    bool typeAsPlayer(std::string_view text);

    // Where the caret and the selection are: byte offsets into text(), on code point boundaries.
    size_t caret() const { return caret_; }
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    const std::string& composition() const { return composition_; }

    void onPointerClick(const PointerEvent& event) override;
    void engineDeactivated() override;

private:
    friend class UiWorld;
    // One event of the keyboard, while focused.
    void handle(const TextEvent& event, Input& input);
    void refreshLabels(bool caretShown);
    void focusGained();
    void focusLost();  // commits a composition left showing and raises onEndEdit, unless cancelled
    bool assign(std::string_view text);
    bool insert(std::string_view typed);
    bool eraseSelection();
    void pressed(EditKey key, bool extend, Input& input);
    void moveCaret(size_t to, bool extend);
    size_t room() const;  // code points the limit still allows
    std::string_view selected() const;

    std::string text_;
    std::string textBeforeEdit_;  // what Esc brings back
    std::string composition_;
    size_t compositionCursor_ = 0;  // bytes into composition_
    size_t caret_ = 0;
    size_t anchor_ = 0;  // the other end of the selection
    std::string scratch_;
    bool focused_ = false;
    bool cancelling_ = false;
};

}  // namespace engine
