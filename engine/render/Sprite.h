// A sprite: a region of a texture (usually an atlas page) with its size and pivot. The region may
// hold only part of the picture (an atlas trims transparent margins away): `content` says which
// part, and everything outside it is transparent, so it is simply not drawn.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct Sprite {
    TextureHandle texture;
    Rect uv{0, 0, 1, 1};          // region of the texture, 0..1, y down (row 0 at the top)
    Vec2 pixelSize{0, 0};         // size of the whole picture in texture pixels
    Rect content{0, 0, 1, 1};     // what the region holds: fractions of the picture, y up from its lower-left
    Vec2 pivot{0.5f, 0.5f};       // 0..1 from the lower-left corner
    float pixelsPerUnit = 100.0f; // world size = pixelSize / pixelsPerUnit
    constexpr bool valid() const { return static_cast<bool>(texture); }
    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
    bool trimmed() const { return content.x > 0 || content.y > 0 || content.w < 1 || content.h < 1; }
};

}  // namespace engine
