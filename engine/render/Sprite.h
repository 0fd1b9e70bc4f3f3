// A sprite: a region of a texture (usually an atlas page) with its size and pivot.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct Sprite {
    TextureHandle texture;
    Rect uv{0, 0, 1, 1};          // region of the texture, 0..1, y down (row 0 at the top)
    Vec2 pixelSize{0, 0};         // size of the region in texture pixels
    Vec2 pivot{0.5f, 0.5f};       // 0..1 from the lower-left corner
    float pixelsPerUnit = 100.0f; // world size = pixelSize / pixelsPerUnit
    constexpr bool valid() const { return static_cast<bool>(texture); }
    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
};

}  // namespace engine
