// Base of the drawable UI elements (Image, TextLabel): colour, raycast target and enabled flag.
// One graphic per object. UiWorld lays it out and calls draw in hierarchy order.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UiBatch;

// What a graphic is drawn with this frame.
struct GraphicDraw {
    RectFrame frame;
    Color tint = colors::white;   // group alpha and button state, multiplied into the colour
    float pixelsPerUnit = 1;      // window pixels per canvas unit at the canvas root

    // The shift (window pixels) that puts `corner` (local units) on the pixel grid when the
    // graphic is drawn unrotated at the canvas scale, so that its picture or glyphs land texel
    // for pixel and stay crisp; none when it is turned or scaled.
    Vec2 pixelGridShift(Vec2 corner) const;
};

class Graphic : public Component {
public:
    explicit Graphic(SceneObject& owner);
    ~Graphic() override;

    Color color = colors::white;
    bool raycastTarget = true;  // catches pointers (and blocks what lies under it)
    bool enabled = true;        // false: draws nothing and catches no pointer

    RectTransform& rectTransform() const { return *rect_; }

    virtual void draw(UiBatch& batch, const GraphicDraw& how) const = 0;
    // Whether drawing it as `how` says paints every pixel of its rectangle in an opaque colour,
    // hiding whatever was drawn there before.
    virtual bool paintsOpaque(const GraphicDraw& /*how*/) const { return false; }

private:
    RectTransform* rect_;  // on the same object, so it outlives this graphic's use
};

}  // namespace engine
