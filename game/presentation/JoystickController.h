// The on-screen joystick the player steers with: a round base with a knob inside. While a finger
// holds the base the knob follows it, never farther than 2 world units from the centre, and the
// joystick reports the unit direction from the centre to the knob; released, the knob glides back
// and the direction is zero. The arrow keys, WASD and a gamepad's left stick steer it as well.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Input;
class RectTransform;
}  // namespace engine

// On the base's object, which carries the base's image as the area that catches the finger.
class JoystickController : public ObjectBase, public engine::PointerHandler {
public:
    using ObjectBase::ObjectBase;

    // Pointer down on the base: pressed, following the last touch of the device's list.
    void OnPointerDown();
    // Pointer up: released.
    void OnPointerUp();
    // The UI toolkit's pointer events on the base.
    void onPointerDown(const engine::PointerEvent&) override { OnPointerDown(); }
    void onPointerUp(const engine::PointerEvent&) override { OnPointerUp(); }

    // Moves the knob and sets currentDirection.
    void onUpdate() override;

    // A screen point (or, with none, the mouse: finger 0) as a world point through the in-game
    // camera; the point itself when the scene has no camera.
    engine::Vec2 getMousePositionScreenToWorldPoint(std::optional<engine::Vec2> tScreenPoint = std::nullopt) const;

    // The output: a unit vector while steered (zero with the knob exactly on the centre), zero
    // while released.
    engine::Vec2 currentDirection{};
    bool isPressed = false;
    int32_t m_currentTouchId = 0;
    // The knob: a child of the base anchored at the base's centre (scene content).
    engine::Ref<engine::RectTransform> joystickImageRectTransform;

    static constexpr float kMaxKnobDistance = 2;  // world units from the centre
    static constexpr float kFollowRate = 30;      // per second, the knob catching up with the finger
    static constexpr float kReturnRate = 50;      // per second, the knob going back to the centre

private:
    // The direction of the arrow keys / WASD, else of the gamepad's stick; zero when neither.
    static engine::Vec2 KeyOrStickDirection(const engine::Input& tInput);
    // The knob moves toward tTargetWorld, no farther than the rim, and the direction follows it.
    void SteerToward(engine::Vec2 tTargetWorld, float tDeltaTime);
    void Release(float tDeltaTime);

    engine::Vec2 BaseWorldPosition();
};
