/*
 * Construction registers the component with its scene's RenderWorld and destruction removes it, so
 * no dangling pointer is left there.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SceneObject& owner, Sprite s) : Component(owner), sprite(s) {
    scene().service<RenderWorld>().add(*this);
}

SpriteRenderer::~SpriteRenderer() { scene().service<RenderWorld>().remove(*this); }

}  // namespace engine
