#include "game/presentation/JoystickController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

namespace {

// How far from the base's centre a finger may come down and still take hold of the joystick.
constexpr float kBaseTouchRadius = 2.5f;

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
    if (!joystickImageRectTransform) return;
    const engine::Input& input = scene().input();
    const float dt = GameManager::mGameDeltaTime;
    PointerFromTouches(input);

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

void JoystickController::PointerFromTouches(const engine::Input& tInput) {
    if (isPressed) {
        const engine::Touch* touch = tInput.touch(m_currentTouchId);
        if (touch && touch->phase == engine::TouchPhase::Ended) OnPointerUp();
        return;
    }
    const engine::Vec2 centre = BaseWorldPosition();
    for (const engine::Touch& touch : tInput.touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (engine::distance(getMousePositionScreenToWorldPoint(touch.position), centre) > kBaseTouchRadius) continue;
        OnPointerDown();
        return;
    }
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
    const engine::Vec2 target = centre + offset;
    SetKnobWorldPosition(engine::lerp(KnobWorldPosition(), target, engine::clamp01(kFollowRate * tDeltaTime)));
    // Full deflection from the first pixel: no dead zone and no proportional speed.
    currentDirection = KnobAnchoredPosition().normalized();
}

// The direction drops at once; the knob takes its time going back.
void JoystickController::Release(float tDeltaTime) {
    SetKnobAnchoredPosition(engine::lerp(KnobAnchoredPosition(), engine::Vec2{}, engine::clamp01(kReturnRate * tDeltaTime)));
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

// The knob is a child of the base, anchored at its centre: its anchored position is its local
// position in the base, and the base's transform carries it into the world.
engine::Vec2 JoystickController::BaseWorldPosition() const { return transform().position().xy(); }

engine::Vec2 JoystickController::KnobWorldPosition() const {
    return joystickImageRectTransform->transform().position().xy();
}

void JoystickController::SetKnobWorldPosition(engine::Vec2 tWorld) {
    engine::RectTransform& knob = *joystickImageRectTransform;
    engine::Transform& t = knob.transform();
    t.setPosition({tWorld, t.position().z});
    knob.anchoredPosition = t.localPosition().xy();
}

engine::Vec2 JoystickController::KnobAnchoredPosition() const { return joystickImageRectTransform->anchoredPosition; }

void JoystickController::SetKnobAnchoredPosition(engine::Vec2 tAnchored) {
    engine::RectTransform& knob = *joystickImageRectTransform;
    knob.anchoredPosition = tAnchored;
    engine::Transform& t = knob.transform();
    t.setLocalPosition({tAnchored, t.localPosition().z});
}
