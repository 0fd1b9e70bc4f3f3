/*
 * Ties the group to the cache slot of its object's UiWorld node and gives its picture up to
 * UiWorld when destroyed.
 */
#include "engine/ui/CachedGroup.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

CachedGroup::CachedGroup(SceneObject& owner) : Component(owner) {
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::cache, *this);
}

CachedGroup::~CachedGroup() {
    UiWorld& ui = scene().service<UiWorld>();
    ui.detach(sceneObject(), &UiWorld::Node::cache);
    ui.retirePicture(picture_);
}

}  // namespace engine
