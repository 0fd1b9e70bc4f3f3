#include "engine/ui/Graphic.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Graphic::Graphic(SceneObject& owner) : Component(owner), rect_(&RectTransform::require(owner)) {
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::graphic, *this);
}

Graphic::~Graphic() { scene().service<UiWorld>().detach(sceneObject(), &UiWorld::Node::graphic); }

}  // namespace engine
