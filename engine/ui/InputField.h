// A one-line text field (the player's nickname). A click focuses it; while focused it takes the
// typed text (UTF-8, Korean through the IME), Backspace removes the last character (a whole code
// point), Enter submits and ends the edit; pressing elsewhere also ends it. The text and the
// placeholder are shown by two labels, usually children of the field.
#pragma once

#include <string>
#include <string_view>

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

    Ref<TextLabel> textLabel;         // shows the text, with a caret while focused
    Ref<TextLabel> placeholderLabel;  // shown while the text is empty
    int characterLimit = 0;           // in characters (code points); 0 = no limit

    CallbackList onValueChanged;  // the text changed (typing or setText)
    CallbackList onSubmit;        // Enter
    CallbackList onEndEdit;       // the edit ended: Enter, or focus moved away

    const std::string& text() const { return text_; }
    // Clipped to the character limit; raises onValueChanged when the text changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    bool isFocused() const;
    void focus();
    void endEdit();

    void onPointerClick(const PointerEvent& event) override;
    void engineDeactivated() override;

    // --- Engine side (UiWorld, while focused) ---
    void applyTyping(const Input& input);
    void refreshLabels(bool caretVisible);

private:
    friend class UiWorld;
    bool assign(std::string_view text);
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
