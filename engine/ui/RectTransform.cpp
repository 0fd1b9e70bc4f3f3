/*
 * Computes where UI rectangles lie in window pixels. Frames are not stored here: frameOf climbs
 * the parents to a canvas root or the top of the scene, then frameIn places each rectangle inside
 * its parent's frame on the way back. Queries read that frame, and the position setters invert the
 * parent's frame to find the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWorld.h"

namespace engine {
namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

RectFrame screenFrame(const Scene& scene) {
    Vec2 s = scene.screenSize();
    return {Affine2{}, Rect{0, 0, s.x, s.y}};
}

// The point of the parent rectangle the pivot is placed from: the anchor area's point under the
// pivot fraction (the anchor itself when both anchors meet).
Vec2 anchorReference(const RectTransform& r, const Rect& parent) {
    // With anchors at 0 and 1, pivot 0.5 and a parent 200 wide, this lies 100 from the parent's
    // left edge.
    Vec2 anchor = r.anchorMin + mul(r.anchorMax - r.anchorMin, r.pivot);
    return Vec2{parent.x, parent.y} + mul(anchor, {parent.w, parent.h});
}

}  // namespace

RectTransform::RectTransform(SceneObject& owner) : Component(owner) {
    scene().service<UiWorld>().attach(owner, &UiWorld::Node::rect, *this);
}

RectTransform::~RectTransform() { scene().service<UiWorld>().detach(sceneObject(), &UiWorld::Node::rect); }

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

RectFrame RectTransform::frameIn(const RectFrame& parent) const {
    // Anchors at 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; where the anchors meet,
    // sizeDelta is the whole size.
    Vec2 size = mul(anchorMax - anchorMin, {parent.rect.w, parent.rect.h}) + sizeDelta;
    Vec2 pivotAt = anchorReference(*this, parent.rect) + anchoredPosition;
    const Transform& t = transform();
    Vec3 scale = t.localScale();
    Affine2 local = Affine2::trs(pivotAt, t.localRotation(), {scale.x, scale.y});
    // The local origin is the pivot, so rotation and scale turn about it: a width of 180 with
    // pivot 0.5 runs from -90 to 90.
    return {parent.toScreen * local, Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

RectFrame RectTransform::frameOf(const SceneObject& object) {
    const UiWorld::Node* node = object.scene().service<UiWorld>().findNode(object);
    if (node && node->canvas) return node->canvas->rootFrame();
    const Transform* parent = object.transform().parent();
    RectFrame outer = parent ? frameOf(parent->sceneObject()) : screenFrame(object.scene());
    // An object without a RectTransform hands its parent's frame on unchanged; its own Transform
    // has no effect on the layout.
    return node && node->rect ? node->rect->frameIn(outer) : outer;
}

RectFrame RectTransform::frame() const { return frameOf(sceneObject()); }

RectTransform* RectTransform::of(const SceneObject& object) {
    const UiWorld::Node* node = object.scene().service<UiWorld>().findNode(object);
    return node ? node->rect : nullptr;
}

RectTransform& RectTransform::require(SceneObject& object) {
    if (RectTransform* r = of(object)) return *r;
    return object.addComponent<RectTransform>();
}

ScreenBounds screenBoundsOf(const RectFrame& f) {
    const Rect& r = f.rect;
    Vec2 corners[4] = {f.toScreen.apply({r.x, r.y}), f.toScreen.apply({r.x + r.w, r.y}),
                       f.toScreen.apply({r.x + r.w, r.y + r.h}), f.toScreen.apply({r.x, r.y + r.h})};
    // Starting from a real corner rather than zero keeps the window's origin out of the bounds.
    ScreenBounds b{corners[0], corners[0]};
    for (Vec2 c : corners) {
        b.lo = {std::min(b.lo.x, c.x), std::min(b.lo.y, c.y)};
        b.hi = {std::max(b.hi.x, c.x), std::max(b.hi.y, c.y)};
    }
    return b;
}

// For a turned rectangle this is the enclosing upright box, which is larger than the rectangle;
// containsScreenPoint tests the turned shape itself.
Rect RectTransform::screenRect() const {
    auto [lo, hi] = screenBoundsOf(frame());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::containsScreenPoint(Vec2 pixels) const {
    RectFrame f = frame();
    return f.rect.contains(f.toScreen.inverse().apply(pixels));
}

Vec2 RectTransform::screenPosition() const {
    Affine2 m = frame().toScreen;
    return {m.tx, m.ty};
}

// A canvas root is placed by its canvas, not by its anchored position.
void RectTransform::setScreenPosition(Vec2 pixels) {
    const UiWorld::Node* node = scene().service<UiWorld>().findNode(sceneObject());
    if (node && node->canvas) return;
    const Transform* parent = transform().parent();
    RectFrame outer = parent ? frameOf(parent->sceneObject()) : screenFrame(scene());
    // Reverses the sum in frameIn: if the pixel maps to 130 in the parent and the anchor reference
    // is 100, the anchored position is 30.
    anchoredPosition = outer.toScreen.inverse().apply(pixels) - anchorReference(*this, outer.rect);
}

Vec2 RectTransform::worldPosition() const { return scene().service<UiWorld>().screenToWorld(screenPosition()); }

void RectTransform::setWorldPosition(Vec2 world) {
    setScreenPosition(scene().service<UiWorld>().worldToScreen(world));
}

Canvas* RectTransform::canvas() const {
    UiWorld& ui = scene().service<UiWorld>();
    // The search starts at this object, so a canvas root finds its own canvas, and the nearest one
    // wins when they are nested.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const UiWorld::Node* node = ui.findNode(t->sceneObject()); node && node->canvas) return node->canvas;
    return nullptr;
}

}  // namespace engine
