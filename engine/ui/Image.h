// A UI image: a sprite, or a solid colour when it has none, tinted by its colour. Filled images
// show a part of themselves (gauges, cooldowns): a horizontal or vertical bar from one edge, or a
// radial sweep about the centre. Sliced images keep their border at its size while the middle
// stretches (panels and buttons of any size from one sprite).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextLabel;

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
// Where the fill starts: Left or Right for horizontal, Bottom or Top for vertical, the direction
// from the centre where a radial sweep starts.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // in sprite pixels (= canvas units)
    constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Image final : public Graphic {
public:
    using Graphic::Graphic;

    Sprite sprite;                  // no texture: a solid colour rectangle
    bool drawWithoutSprite = true;  // false: nothing is drawn while there is no sprite
    bool preserveAspect = false;    // fit the sprite's aspect inside the rectangle, centred

    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;      // radial sweep direction
    float fillAmount = 1;           // 0..1

    SliceBorder sliceBorder;        // non-empty: drawn nine-sliced (fill is not applied then)
    // Set: the image keeps beside the text of this centred one-line label however long the text
    // is (a badge in front of a name, a mark after it). Lay the image out at the label's centre,
    // its pivot on the edge that faces the text; it is moved out by half the text's drawn width
    // and textGap, to the left (textSide -1) or the right (+1).
    Ref<TextLabel> besideText;
    float textSide = -1;
    float textGap = 4;               // canvas units

    // sizeDelta <- the sprite's pixel size.
    void setNativeSize();

    void draw(UiBatch& batch, const GraphicDraw& how) const override;
    // A plain colour rectangle, whole and fully opaque.
    bool paintsOpaque(const GraphicDraw& how) const override;
};

}  // namespace engine
