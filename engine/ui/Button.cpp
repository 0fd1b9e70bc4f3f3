#include "engine/ui/Button.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Button::Button(SceneObject& owner, std::string name) : Selectable(owner), handlerName(std::move(name)) {
    scene().service<UiWorld>().addButton(*this);
}

Button::~Button() { scene().service<UiWorld>().removeButton(*this); }

void Button::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    onPress.invoke();
}

void Button::onPointerUp(const PointerEvent& event) {
    Selectable::onPointerUp(event);
    onRelease.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
    if (!isInteractable() || !activeInHierarchy()) return;
    scene().service<UiWorld>().onButtonClick.invoke();
    onClick.invoke();
}

}  // namespace engine
