#include "engine/ui/CachedGroup.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

CachedGroup::CachedGroup(SceneObject& owner) : Component(owner) {
    UiWorld::Node& node = scene().service<UiWorld>().node(owner);
    assert(!node.cache && "one CachedGroup per object");
    node.cache = this;
}

CachedGroup::~CachedGroup() {
    UiWorld& ui = scene().service<UiWorld>();
    ui.node(sceneObject()).cache = nullptr;
    ui.retirePicture(picture_);
}

}  // namespace engine
