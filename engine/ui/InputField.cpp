#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"

namespace engine {

InputField::InputField(SceneObject& owner) : Selectable(owner) {}

InputField::~InputField() = default;

bool InputField::isFocused() const { return focused_; }

void InputField::focus() { scene().service<UiWorld>().focus(this); }

void InputField::endEdit() {
    if (focused_) scene().service<UiWorld>().focus(nullptr);
}

bool InputField::assign(std::string_view text) {
    if (characterLimit > 0) text = utf8::prefix(text, static_cast<size_t>(characterLimit));
    if (text == text_) return false;
    text_.assign(text);
    refreshLabels(focused_);
    return true;
}

void InputField::setText(std::string_view text) {
    if (assign(text)) onValueChanged.invoke();
}

void InputField::setTextWithoutNotify(std::string_view text) { assign(text); }

void InputField::onPointerClick(const PointerEvent&) {
    if (isInteractable() && activeInHierarchy()) focus();
}

// A hidden field's edit ends with it.
void InputField::engineDeactivated() {
    Selectable::engineDeactivated();
    endEdit();
}

// Control characters arrive as keys (Backspace, Enter), never as text.
void InputField::applyTyping(const Input& input) {
    const size_t before = text_.size();
    bool changed = false;
    for (char ch : input.textTyped()) {
        unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) continue;
        text_.push_back(ch);
    }
    if (characterLimit > 0) text_.resize(utf8::prefix(text_, static_cast<size_t>(characterLimit)).size());
    changed = text_.size() != before;
    if (input.keyPressed(Key::Backspace) && !text_.empty()) {
        utf8::popBack(text_);
        changed = true;
    }
    if (changed) {
        refreshLabels(true);
        onValueChanged.invoke();
    }
    if (input.keyPressed(Key::Enter)) {
        onSubmit.invoke();
        endEdit();
    }
}

void InputField::refreshLabels(bool caretVisible) {
    if (TextLabel* label = textLabel.get()) {
        if (label->text != text_) label->text = text_;
        label->caret = focused_ && caretVisible;
    }
    if (TextLabel* placeholder = placeholderLabel.get()) placeholder->enabled = text_.empty();
}

}  // namespace engine
