// Screen-space layout of a UI object: anchors in its parent's rectangle, an anchored position
// and a size, in canvas units (a screen-space canvas is 1280 x 720 units at the reference size).
//
// The anchors pick a reference point (or, when apart, a stretched area) of the parent rectangle;
// the pivot is the point of this rectangle that sits at reference + anchoredPosition, and the
// size is the anchored area plus sizeDelta. The object's transform adds its local rotation and
// scale about the pivot (window pop animations); its local position is not used by UI layout.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class SceneObject;

// Where a rectangle lies: its local rectangle (the pivot at the origin) and the matrix that takes
// local canvas units to window pixels.
struct RectFrame {
    Affine2 toScreen;
    Rect rect;
};

// The least and greatest window-pixel corners of the axis-aligned box around a frame's
// rectangle (rotated or scaled as the frame is).
struct ScreenBounds {
    Vec2 lo, hi;
};
ScreenBounds screenBoundsOf(const RectFrame& frame);

class RectTransform final : public Component {
public:
    explicit RectTransform(SceneObject& owner);
    ~RectTransform() override;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent rectangle, inset by nothing.
    void stretchToParent();

    // Size and local rectangle in canvas units.
    Vec2 size() const { Rect r = rect(); return {r.w, r.h}; }
    Rect rect() const { return frame().rect; }
    // Axis-aligned bounds in window pixels.
    Rect screenRect() const;
    bool containsScreenPoint(Vec2 pixels) const;

    // The pivot in window pixels; setting it solves for anchoredPosition.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);
    // The pivot in world units, through the UI camera (UiWorld::setProjection).
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 world);

    // Drawn after (in front of) its siblings.
    void setAsLastSibling() { transform().setAsLastSibling(); }

    // The canvas this rectangle belongs to (its own or the nearest ancestor's), or nullptr.
    Canvas* canvas() const;

    // --- Layout ---
    // Full layout from the root: this rectangle's frame now.
    RectFrame frame() const;
    // The layout rule: this rectangle's frame inside its parent's.
    RectFrame frameIn(const RectFrame& parent) const;
    // The frame children of `object` are laid out in (a canvas root, a rectangle, or whatever
    // encloses an object that has no rectangle of its own).
    static RectFrame frameOf(const SceneObject& object);
    static RectTransform* of(const SceneObject& object);
    // The rectangle of `object`, added when it has none.
    static RectTransform& require(SceneObject& object);
};

}  // namespace engine
