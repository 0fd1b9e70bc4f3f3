// A UI button. Pointer down and up are raised whatever the interactable flag; a click - down and
// up on the same button - only while it is interactable. The handler name is the game's name
// for what the button does ("Btn_GameStart"); scripted play finds buttons by it. A button with a
// pressed picture shows it on its object's image while a finger holds it down.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    explicit Button(SceneObject& owner, std::string handlerName = {});
    ~Button() override;

    std::string handlerName;
    // Shown by the Image on this object while pressed; its own sprite comes back at the release.
    // None: only the tint shows the press.
    Sprite pressedSprite;
    CallbackList onClick;    // after the scene's UiWorld::onButtonClick
    CallbackList onPress;    // pointer down on it
    CallbackList onRelease;  // pointer up after a press on it

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void engineDeactivated() override;

private:
    void showPressed(bool pressed);
    Sprite releasedSprite_;
    bool showingPressed_ = false;
};

}  // namespace engine
