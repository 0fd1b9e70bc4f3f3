// The game's button: the UI toolkit's button that also drives the "Pressed" flag of an animator
// on its object (the pressed look) and raises onDown the moment a finger goes down on it.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Callback.h"

class Button : public engine::Button {
public:
    explicit Button(engine::SceneObject& owner, std::string handlerName = {});

    // The toolkit's press first; then "Pressed" is set while interactable; onDown is raised
    // also when the button is not interactable.
    void onPointerDown(const engine::PointerEvent& event) override;
    // "Pressed" is cleared while interactable; then the toolkit's release.
    void onPointerUp(const engine::PointerEvent& event) override;

    engine::CallbackList onDown;  // set in the template
    bool isDisableSFX = false;    // set in the template; the button itself plays no sound
};
