#include "game/presentation/JoystickController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

namespace {

float Axis(const engine::Input& tInput, engine::Key tPlus, engine::Key tPlusAlt, engine::Key tMinus,
           engine::Key tMinusAlt) {
    const bool plus = tInput.keyHeld(tPlus) || tInput.keyHeld(tPlusAlt);
    const bool minus = tInput.keyHeld(tMinus) || tInput.keyHeld(tMinusAlt);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

void JoystickController::OnPointerDown() {
    isPressed = true;
    // Every touch qualifies, wherever it is: the last one of the device's list is kept.
    for (const engine::Touch& touch : scene().input().touches()) {
        getMousePositionScreenToWorldPoint(touch.position);
        m_currentTouchId = touch.fingerId;
    }
}

void JoystickController::OnPointerUp() { isPressed = false; }

void JoystickController::onUpdate() {
    if (!joystickImageRectTransform || !CachedRectTransform()) return;
    const engine::Input& input = scene().input();
    const float dt = GameManager::mGameDeltaTime;

    if (isPressed) {
        const engine::Touch* touch = input.touch(m_currentTouchId);
        if (!touch) return;  // the finger is gone until its pointer-up arrives
        SteerToward(getMousePositionScreenToWorldPoint(touch->position), dt);
        return;
    }
    const engine::Vec2 keys = KeyOrStickDirection(input);
    if (keys.lengthSquared() > 0) {
        SteerToward(BaseWorldPosition() + keys.normalized() * kMaxKnobDistance, dt);
        return;
    }
    Release(dt);
}

engine::Vec2 JoystickController::KeyOrStickDirection(const engine::Input& tInput) {
    using engine::Key;
    const engine::Vec2 keys{Axis(tInput, Key::Right, Key::D, Key::Left, Key::A),
                            Axis(tInput, Key::Up, Key::W, Key::Down, Key::S)};
    if (keys.lengthSquared() > 0) return keys;
    if (tInput.padConnected()) return tInput.padStick();
    return {};
}

void JoystickController::SteerToward(engine::Vec2 tTargetWorld, float tDeltaTime) {
    const engine::Vec2 centre = BaseWorldPosition();
    engine::Vec2 offset = tTargetWorld - centre;
    if (offset.length() > kMaxKnobDistance) offset = offset.normalized() * kMaxKnobDistance;
    engine::RectTransform& knob = *joystickImageRectTransform;
    knob.setWorldPosition(engine::lerp(knob.worldPosition(), centre + offset, engine::clamp01(kFollowRate * tDeltaTime)));
    // Full deflection from the first pixel: no dead zone and no proportional speed.
    currentDirection = knob.anchoredPosition.normalized();
}

// The direction drops at once; the knob takes its time going back.
void JoystickController::Release(float tDeltaTime) {
    engine::RectTransform& knob = *joystickImageRectTransform;
    knob.anchoredPosition = engine::lerp(knob.anchoredPosition, engine::Vec2{}, engine::clamp01(kReturnRate * tDeltaTime));
    currentDirection = {};
}

engine::Vec2 JoystickController::getMousePositionScreenToWorldPoint(std::optional<engine::Vec2> tScreenPoint) const {
    engine::Vec2 screen{};
    if (tScreenPoint) {
        screen = *tScreenPoint;
    } else if (const engine::Touch* mouse = scene().input().touch(0)) {
        screen = mouse->position;
    }
    const CachedManager* cached = CachedManager::instance();
    const engine::Camera* camera = cached ? cached->IngameCamera.get() : nullptr;
    return camera ? camera->screenToWorld(screen) : screen;
}

// The in-game camera renders the joystick's canvas, so the base's world position is its pivot
// seen through that camera.
engine::Vec2 JoystickController::BaseWorldPosition() { return CachedRectTransform()->worldPosition(); }
