/*
 * Edits one line of UTF-8 text from keyboard events and copies the outcome to the labels. Focus
 * requests go through UiWorld, while focused_ itself changes only in focusGained and focusLost.
 * Each edit first settles text_, caret_ and anchor_, then refreshes the labels, and only then
 * raises onValueChanged, so listeners read a finished state. Caret and anchor are byte offsets
 * that must stay on code point boundaries, and they are equal when nothing is selected.
 */
#include "engine/ui/InputField.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"

namespace engine {

InputField::InputField(SceneObject& owner) : Selectable(owner) {}

InputField::~InputField() = default;

void InputField::focus() { scene().service<UiWorld>().focus(this); }

void InputField::endEdit() {
    if (focused_) scene().service<UiWorld>().focus(nullptr);
}

void InputField::cancelEdit() {
    if (!focused_) return;
    composition_.clear();
    const bool changed = assign(textBeforeEdit_);
    // While this is set, a focusLost run by the focus change drops the composition and stays
    // silent about onEndEdit. The flag has to be lowered again afterwards, or the next normal edit
    // would end without its event.
    cancelling_ = true;
    scene().service<UiWorld>().focus(nullptr);
    cancelling_ = false;
    if (changed) onValueChanged.invoke();
}

bool InputField::typeAsPlayer(std::string_view typed) {
    if (!activeInHierarchy() || !isInteractable()) return false;
    focus();
    if (!focused_) return false;
    // A composition the keyboard left showing would hold the keys below; the typing replaces it.
    composition_.clear();
    Input& input = scene().input();
    handle(TextEvent::pressed(EditKey::SelectAll), input);
    if (typed.empty()) handle(TextEvent::pressed(EditKey::Backspace), input);
    // A listener may end the edit after any character, so focused_ is tested before each one and
    // again before Submit.
    for (size_t i = 0; i < typed.size() && focused_;) {
        const size_t next = utf8::next(typed, i);
        handle(TextEvent::typed(typed.substr(i, next - i)), input);
        i = next;
    }
    if (focused_) handle(TextEvent::pressed(EditKey::Submit), input);
    return true;
}

// --- Text -----------------------------------------------------------------------------------

bool InputField::assign(std::string_view text) {
    // Clipping comes before the comparison: with a limit of 3, assigning "abcd" over "abc" is no
    // change, so the caret stays and false is returned.
    if (characterLimit > 0) text = utf8::prefix(text, static_cast<size_t>(characterLimit));
    if (text == text_) return false;
    text_.assign(text);
    caret_ = anchor_ = text_.size();
    refreshLabels(true);
    return true;
}

void InputField::setText(std::string_view text) {
    if (assign(text)) onValueChanged.invoke();
}

void InputField::setTextWithoutNotify(std::string_view text) { assign(text); }

size_t InputField::room() const {
    if (characterLimit <= 0) return std::numeric_limits<size_t>::max();
    const size_t used = utf8::length(text_);
    const auto limit = static_cast<size_t>(characterLimit);
    // A text already longer than the limit leaves 0, where the unsigned subtraction would wrap to
    // a huge number.
    return used < limit ? limit - used : 0;
}

std::string_view InputField::selected() const {
    return std::string_view(text_).substr(selectionStart(), selectionEnd() - selectionStart());
}

bool InputField::eraseSelection() {
    if (anchor_ == caret_) return false;
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

// Typed or pasted text replaces the selection; what does not fit the limit is dropped.
bool InputField::insert(std::string_view typed) {
    // Filtering into scratch_ comes before the erase, so input with nothing printable leaves the
    // selection alone. Room is measured after the erase, so replaced characters free their places:
    // with limit 5 and two characters of "abcde" selected, typing "xyz" inserts "xy".
    scratch_.clear();
    if (utf8::appendPrintable(scratch_, typed) == 0) return false;
    const bool erased = eraseSelection();
    const std::string_view fits = utf8::prefix(scratch_, room());
    // Even with nothing inserted, a removed selection counts as a change.
    if (fits.empty()) return erased;
    text_.insert(caret_, fits);
    caret_ += fits.size();
    anchor_ = caret_;
    return true;
}

void InputField::moveCaret(size_t to, bool extend) {
    caret_ = to;
    // Leaving the anchor behind is what extends the selection.
    if (!extend) anchor_ = to;
}

// --- Keyboard -------------------------------------------------------------------------------

void InputField::handle(const TextEvent& event, Input& input) {
    bool changed = false;
    switch (event.kind) {
    case TextEvent::Kind::Text:
        composition_.clear();  // the IME's commit arrives as text in its place
        changed = insert(event.text);
        break;
    case TextEvent::Kind::Composition:
        // Composing over a selection replaces it, as typing would.
        if (!event.text.empty()) changed = eraseSelection();
        composition_.clear();
        utf8::appendPrintable(composition_, event.text);
        // The event's cursor counts code points and is stored as bytes: 2 over characters of three
        // bytes each becomes 6.
        compositionCursor_ = utf8::prefix(composition_, event.cursor).size();
        break;
    case TextEvent::Kind::Key:
        // Enter and Esc end the edit, which settles the composition; other keys are the IME's.
        if (!composition_.empty() && event.key != EditKey::Submit && event.key != EditKey::Cancel) return;
        // This call refreshes the labels and raises the callbacks itself, hence the return that
        // skips the shared ending below.
        pressed(event.key, event.extend, input);
        return;
    }
    refreshLabels(true);
    if (changed) onValueChanged.invoke();
}

void InputField::pressed(EditKey key, bool extend, Input& input) {
    const bool selection = anchor_ != caret_;
    bool changed = false;
    switch (key) {
    case EditKey::Backspace:
        // With no selection, the code point before the caret is selected and then erased like any
        // other selection. At the start of the text the ends stay equal and nothing changes.
        if (!selection && caret_ > 0) anchor_ = utf8::previous(text_, caret_);
        changed = eraseSelection();
        break;
    case EditKey::Delete:
        if (!selection && caret_ < text_.size()) anchor_ = utf8::next(text_, caret_);
        changed = eraseSelection();
        break;
    case EditKey::Left:
        // Without Shift, an arrow collapses a selection to its edge instead of stepping: from
        // bytes 2 to 5, Left lands on 2 and Right on 5.
        moveCaret(selection && !extend ? selectionStart() : utf8::previous(text_, caret_), extend);
        break;
    case EditKey::Right:
        moveCaret(selection && !extend ? selectionEnd() : utf8::next(text_, caret_), extend);
        break;
    case EditKey::Home: moveCaret(0, extend); break;
    case EditKey::End: moveCaret(text_.size(), extend); break;
    case EditKey::SelectAll:
        anchor_ = 0;
        caret_ = text_.size();
        break;
    case EditKey::Copy:
    case EditKey::Cut:
        if (!selection) break;
        // The copy has to precede the erase, because selected() is a view into text_.
        input.clipboard().setText(selected());
        if (key == EditKey::Cut) changed = eraseSelection();
        break;
    case EditKey::Paste: changed = insert(input.clipboard().text()); break;
    case EditKey::Submit:
        // Listeners run while the field is still focused; if one ends the edit, the endEdit call
        // below does nothing.
        onSubmit.invoke();
        endEdit();
        return;
    case EditKey::Cancel: cancelEdit(); return;
    }
    refreshLabels(true);
    if (changed) onValueChanged.invoke();
}

// --- Focus ----------------------------------------------------------------------------------

void InputField::onPointerClick(const PointerEvent&) {
    if (isInteractable() && activeInHierarchy()) focus();
}

// A hidden field's edit ends with it.
void InputField::engineDeactivated() {
    Selectable::engineDeactivated();
    endEdit();
}

void InputField::focusGained() {
    focused_ = true;
    // This snapshot is what cancelEdit restores, so it is taken before any key of the new edit is
    // handled.
    textBeforeEdit_ = text_;
    composition_.clear();
    caret_ = anchor_ = text_.size();
    refreshLabels(true);
}

void InputField::focusLost() {
    // Cleared first, so that an endEdit or cancelEdit called from a listener below returns at
    // once.
    focused_ = false;
    bool changed = false;
    if (!cancelling_ && !composition_.empty()) {
        const std::string composed = std::move(composition_);
        changed = insert(composed);
    }
    // A moved-from string has an unspecified value, so it is cleared explicitly before the labels
    // read it.
    composition_.clear();
    anchor_ = caret_;
    refreshLabels(false);
    if (changed) onValueChanged.invoke();
    if (!cancelling_) onEndEdit.invoke();
}

void InputField::refreshLabels(bool caretShown) {
    if (TextLabel* label = textLabel.get()) {
        if (label->text != text_) label->text = text_;
        TextEditView& view = label->edit;
        view.field = true;
        view.editing = focused_;
        view.caretShown = focused_ && caretShown;
        view.caret = caret_;
        view.selectionStart = selectionStart();
        view.selectionEnd = selectionEnd();
        if (view.composition != composition_) view.composition = composition_;
        view.compositionCaret = compositionCursor_;
        view.selectionColor = selectionColor;
    }
    // A composition hides the placeholder too, although text_ is still empty then.
    if (TextLabel* placeholder = placeholderLabel.get()) placeholder->enabled = text_.empty() && composition_.empty();
}

}  // namespace engine
