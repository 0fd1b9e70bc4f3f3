#include "engine/ui/Graphic.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Graphic::Graphic(SceneObject& owner) : Component(owner), rect_(&RectTransform::require(owner)) {
    UiWorld::Node& node = scene().service<UiWorld>().node(owner);
    assert(!node.graphic && "one graphic per object");
    node.graphic = this;
}

Graphic::~Graphic() { scene().service<UiWorld>().node(sceneObject()).graphic = nullptr; }

}  // namespace engine
