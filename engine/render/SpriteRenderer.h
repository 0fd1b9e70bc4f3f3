// Draws a sprite at its object's world transform: pivot on the object's origin, one world unit
// per `pixelsPerUnit` sprite pixels, tinted by `color` (alpha included). Lower sorting orders
// are drawn first; see RenderWorld for the full order.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(SceneObject& owner, Sprite sprite = {});
    ~SpriteRenderer() override;

    Sprite sprite;
    Color color = colors::white;
    int sortingOrder = 0;
    bool flipX = false;  // mirrored about the object's origin
    bool flipY = false;
    bool enabled = true;

    // Drawn this frame: enabled, on an active object, with a sprite and some opacity.
    bool drawable() const { return enabled && sprite.valid() && color.a > 0 && activeInHierarchy(); }

private:
    friend class RenderWorld;
    uint32_t serial_ = 0;  // creation order, the last tie-break of the draw order
    uint32_t slot_ = 0;    // index in the render world's list
};

}  // namespace engine
