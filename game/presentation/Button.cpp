/*
 * Mirrors the toolkit button's press in an optional animator on the same object, looked up again
 * on each pointer event.
 */
#include "game/presentation/Button.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr const char* kPressedFlag = "Pressed";
}

Button::Button(engine::SceneObject& owner, std::string handlerName) : engine::Button(owner, std::move(handlerName)) {}

void Button::onPointerDown(const engine::PointerEvent& event) {
    engine::Button::onPointerDown(event);
    engine::Animator* animator = sceneObject().getComponent<engine::Animator>();
    if (animator && isInteractable()) animator->setBool(kPressedFlag, true);
    onDown.invoke();
}

void Button::onPointerUp(const engine::PointerEvent& event) {
    // Cleared before the toolkit handles the release, so whatever that release sets off already
    // finds the flag down.
    engine::Animator* animator = sceneObject().getComponent<engine::Animator>();
    if (animator && isInteractable()) animator->setBool(kPressedFlag, false);
    engine::Button::onPointerUp(event);
}
