#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

CanvasGroup::CanvasGroup(SceneObject& owner) : Component(owner) {
    UiWorld::Node& node = scene().service<UiWorld>().node(owner);
    assert(!node.group && "one CanvasGroup per object");
    node.group = this;
}

CanvasGroup::~CanvasGroup() { scene().service<UiWorld>().node(sceneObject()).group = nullptr; }

}  // namespace engine
