// The on-screen joystick the player steers with: a round base with a knob inside. While a finger
// holds the base the knob follows it, never farther than 2 world units from the centre, and the
// joystick reports the unit direction from the centre to the knob; released, the knob glides back
// and the direction is zero. The arrow keys, WASD and a gamepad's left stick steer it as well.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Input;
class RectTransform;
}  // namespace engine

class JoystickController : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Pointer down on the base: pressed, following the last touch of the device's list.
    void OnPointerDown();
    // Pointer up: released.
    void OnPointerUp();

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
    // A press starting or a tracked finger lifting on the base, read from the touches until the
    // UI toolkit delivers pointer events itself.
    void PointerFromTouches(const engine::Input& tInput);
    // The direction of the arrow keys / WASD, else of the gamepad's stick; zero when neither.
    static engine::Vec2 KeyOrStickDirection(const engine::Input& tInput);
    // The knob moves toward tTargetWorld, no farther than the rim, and the direction follows it.
    void SteerToward(engine::Vec2 tTargetWorld, float tDeltaTime);
    void Release(float tDeltaTime);

    // The base and the knob in world units, and the knob relative to the base's centre.
    engine::Vec2 BaseWorldPosition() const;
    engine::Vec2 KnobWorldPosition() const;
    void SetKnobWorldPosition(engine::Vec2 tWorld);
    engine::Vec2 KnobAnchoredPosition() const;
    void SetKnobAnchoredPosition(engine::Vec2 tAnchored);
};
