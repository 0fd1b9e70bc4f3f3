/*
 * Turns pointer events into a pressed flag, and combines it with the element's own and its groups'
 * interactable flags to allow presses and pick a tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Selectable::Selectable(SceneObject& owner) : Component(owner) {
    RectTransform::require(owner);
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::selectable, *this);
}

Selectable::~Selectable() { scene().service<UiWorld>().detach(sceneObject(), &UiWorld::Node::selectable); }

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    UiWorld& ui = scene().service<UiWorld>();
    // Starts at this object itself, so a group beside the element counts too; one refusing group
    // anywhere up to the root is enough.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const UiWorld::Node* node = ui.findNode(t->sceneObject());
        if (node && node->group && !node->group->interactable) return false;
    }
    return true;
}

Color Selectable::stateTint(bool groupInteractable) const {
    // Disabled wins over pressed: an element switched off in mid-press shows the disabled tint at
    // once.
    if (!interactable || !groupInteractable) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (isInteractable()) pressed_ = true;
}

// Clears without asking isInteractable(), so a release still ends the press of an element switched
// off meanwhile.
void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::simulateClick() {
    const RectTransform* rect = RectTransform::of(sceneObject());
    Vec2 at = rect ? rect->screenPosition() : Vec2{};
    PointerEvent event{-1, at, at, {}};
    onPointerDown(event);
    onPointerUp(event);
    onPointerClick(event);
}

}  // namespace engine
