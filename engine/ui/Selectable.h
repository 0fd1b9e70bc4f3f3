// Base of the UI elements a player presses (Button, InputField): the interactable flag, a
// pressed state, and the tint its object's graphic gets from them - dimmed while not
// interactable, darker while pressed.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
public:
    explicit Selectable(SceneObject& owner);
    ~Selectable() override;

    bool interactable = true;
    bool tintGraphic = true;  // tint the graphic on this object by state
    ColorBlock colors;

    // Its own flag and that of every enclosing CanvasGroup.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // The tint for the current state; `groupInteractable` is what the enclosing groups allow.
    Color stateTint(bool groupInteractable) const;

    // A full tap - down, up, click - on this element's centre, as a finger would give it.
    // Scripted play presses buttons this way.
    void simulateClick();

    // Overrides call these first: they keep the pressed state.
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void engineDeactivated() override { pressed_ = false; }

protected:
    bool pressed_ = false;
};

}  // namespace engine
