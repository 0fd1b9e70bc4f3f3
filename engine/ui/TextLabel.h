// A UI text: UTF-8 with '\n' line breaks, a pixel size in canvas units, a colour and a
// placement in its rectangle. Text is rendered by the renderer at the canvas scale and cached by
// content, so setting the same text every frame costs nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class TextLabel final : public Graphic {
public:
    explicit TextLabel(SceneObject& owner);

    std::string text;
    int fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool caret = false;  // a text cursor after the text (an input field being edited)

    void draw(UiBatch& batch, const GraphicDraw& how) const override;
};

// Where a block of `size` sits in `area` for an alignment (lower-left corner).
Vec2 alignIn(const Rect& area, Vec2 size, TextAnchor alignment);

// Draws a text block in how.frame's rectangle, rendered at fontSize x pixelsPerUnit pixels.
void drawText(UiBatch& batch, std::string_view text, int fontSize, TextAnchor alignment, Color color,
              const GraphicDraw& how, bool caret = false);

}  // namespace engine
