/*
 * Attaches the group to the group slot of its object's UiWorld node when constructed and detaches
 * it when destroyed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

CanvasGroup::CanvasGroup(SceneObject& owner) : Component(owner) {
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::group, *this);
}

CanvasGroup::~CanvasGroup() { scene().service<UiWorld>().detach(sceneObject(), &UiWorld::Node::group); }

}  // namespace engine
