/*
 * Ties each graphic to its object's UiWorld node for as long as it lives, and computes the shift
 * that snaps unrotated drawing to pixels.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Vec2 GraphicDraw::pixelGridShift(Vec2 corner) const {
    const Affine2& m = frame.toScreen;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const bool aligned = m.b == 0 && m.c == 0 && std::abs(m.a - ppu) < 1e-4f && std::abs(m.d - ppu) < 1e-4f;
    if (!aligned) return {};
    const Vec2 p = m.apply(corner);
    // A corner landing at x 10.3 gives a shift of -0.3, one at 10.6 gives 0.4.
    return {std::round(p.x) - p.x, std::round(p.y) - p.y};
}

Graphic::Graphic(SceneObject& owner) : Component(owner), rect_(&RectTransform::require(owner)) {
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::graphic, *this);
}

Graphic::~Graphic() { scene().service<UiWorld>().detach(sceneObject(), &UiWorld::Node::graphic); }

}  // namespace engine
