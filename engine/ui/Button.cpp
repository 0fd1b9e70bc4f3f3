/*
 * Turns pointer events into listener calls and a sprite swap, with the button registered in
 * UiWorld from construction to destruction. Press and release run the Selectable handling first,
 * then the picture, then the listeners. Only clicks are gated, and they reach the world's
 * listeners before the button's own.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Button::Button(SceneObject& owner, std::string name) : Selectable(owner), handlerName(std::move(name)) {
    scene().service<UiWorld>().addButton(*this);
}

Button::~Button() { scene().service<UiWorld>().removeButton(*this); }

void Button::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    showPressed(pressed_);
    onPress.invoke();
}

void Button::onPointerUp(const PointerEvent& event) {
    Selectable::onPointerUp(event);
    showPressed(false);
    onRelease.invoke();
}

void Button::engineDeactivated() {
    Selectable::engineDeactivated();
    showPressed(false);
}

void Button::showPressed(bool pressed) {
    // A repeated press stops here; otherwise releasedSprite_ would be overwritten with the pressed
    // picture and the original lost.
    if (pressed == showingPressed_ || (pressed && !pressedSprite.valid())) return;
    Image* image = sceneObject().getComponent<Image>();
    if (!image) return;
    if (pressed) releasedSprite_ = image->sprite;
    image->sprite = pressed ? pressedSprite : releasedSprite_;
    showingPressed_ = pressed;
}

void Button::onPointerClick(const PointerEvent&) {
    if (!isInteractable() || !activeInHierarchy()) return;
    UiWorld& world = scene().service<UiWorld>();
    // Set before the listeners run so they can read it; without a RectTransform the previous
    // position stays.
    if (const RectTransform* rect = RectTransform::of(sceneObject())) world.buttonClickAt = rect->screenRect().center();
    world.onButtonClick.invoke();
    onClick.invoke();
}

}  // namespace engine
