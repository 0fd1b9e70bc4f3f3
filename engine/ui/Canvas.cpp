/*
 * Registers a canvas with UiWorld and derives the frame its children are laid out in, either
 * projected from the world or scaled to the window.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Canvas::Canvas(SceneObject& owner) : Component(owner), rect_(&RectTransform::require(owner)) {
    UiWorld& ui = scene().service<UiWorld>();
    ui.node(owner).canvas = this;
    ui.addCanvas(*this);
}

Canvas::~Canvas() {
    UiWorld& ui = scene().service<UiWorld>();
    ui.node(sceneObject()).canvas = nullptr;
    ui.removeCanvas(*this);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = sceneObject().getComponent<CanvasScaler>();
    float s = scaler ? scaler->scaleFactorFor(scene().screenSize()) : 1.0f;
    // rootFrame() divides by this, so a zero, negative or NaN factor becomes 1.
    return s > 0 ? s : 1.0f;
}

RectFrame Canvas::rootFrame() const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform& r = *rect_;
        Affine2 toScreen = scene().service<UiWorld>().projectionMatrix() * transform().worldMatrix();
        Vec2 size = r.sizeDelta;
        // The pivot lands on the object's origin: a width of 200 with pivot 0.5 starts at x =
        // -100.
        return {toScreen, Rect{-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y}};
    }
    float s = scaleFactor();
    Vec2 screen = scene().screenSize();
    // At scale 2, a window 1280 pixels wide is 640 units wide.
    return {Affine2{s, 0, 0, s, 0, 0}, Rect{0, 0, screen.x / s, screen.y / s}};
}

}  // namespace engine
