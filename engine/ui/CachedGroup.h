// Draws its object's UI subtree from a picture kept between frames. Every frame the subtree's
// triangles are still laid out (cheap), but while they come out the very same as last frame -
// positions, colours, textures - one quad of the picture is drawn instead of every layer, which
// is what costs on a software rasteriser. A frame that differs is drawn directly and the picture
// is painted again once the subtree holds still for a frame, so a subtree that changes every
// frame costs no more than without the cache.
//
// For panels that change now and then (a point spent, a ranking update). Pointers are not
// affected: they hit the rectangles, not the picture. A cached group inside another is drawn as
// part of the outer one's picture.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiBatch.h"

namespace engine {

class CachedGroup final : public Component {
public:
    explicit CachedGroup(SceneObject& owner);
    ~CachedGroup() override;

private:
    friend class UiWorld;
    UiDrawList current_;         // this frame's triangles
    UiDrawList previous_;        // last frame's
    bool hasPrevious_ = false;
    uint64_t revision_ = 0;      // the renderer's texture revision when previous_ was laid out
    TextureHandle picture_;      // a render target; shows previous_ while pictureValid_
    int width_ = 0, height_ = 0; // of picture_, or of the size it could not be made at
    Vec2 origin_;                // the picture's lower-left corner in window pixels
    bool onWindow_ = false;      // some of previous_ falls inside the window
    bool pictureValid_ = false;
};

}  // namespace engine
