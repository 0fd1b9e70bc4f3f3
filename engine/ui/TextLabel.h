// A UI text: UTF-8 with '\n' line breaks, a pixel size in canvas units, a colour and a
// placement in its rectangle. Text is rendered by the renderer at the canvas scale and cached by
// content, so setting the same text every frame costs nothing.
//
// With `ellipsis` on, a one-line text wider than its rectangle is cut at the end and "…" put in
// its place, so a label that can hold any text (a player's name) never runs into its neighbours.
// With `byCharacter` on, a clock's ticking text is put together from its characters' pictures.
//
// The label of an input field shows one line kept inside its rectangle: while the field is
// edited, with a caret, the selection highlighted behind the text and the IME's composition
// underlined at the caret; text wider than the rectangle scrolls sideways to keep the caret in view.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Renderer;
struct TextImage;

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What an input field shows on its label besides the text. Offsets are bytes into the label's
// text, on code point boundaries.
struct TextEditView {
    bool field = false;    // the label belongs to an input field: one line, clipped to its rectangle
    bool editing = false;  // the field is focused: the marks below are shown
    bool caretShown = false;  // the blink phase
    size_t caret = 0;
    size_t selectionStart = 0, selectionEnd = 0;  // nothing selected when equal
    std::string composition;      // the IME's text, not yet committed, shown at the caret
    size_t compositionCaret = 0;  // bytes into composition: where the caret is drawn while composing
    Color selectionColor;         // the field's
};

class TextLabel final : public Graphic {
public:
    explicit TextLabel(SceneObject& owner);

    std::string text;
    int fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;  // the heading face (titles, big buttons); not for input fields
    TextEditView edit;
    bool ellipsis = false;  // cut a text wider than the rectangle with "…" (not for input fields)
    // One line drawn a character at a time, each character's picture cached on its own: for a
    // text that changes all the time among a few characters (a clock), which then never makes a
    // new picture. Not for input fields, nor with `ellipsis`.
    bool byCharacter = false;

    void draw(UiBatch& batch, const GraphicDraw& how) const override;
    // What is drawn for the text at this pixel size in a rectangle this many pixels wide: the
    // text itself, or with `ellipsis` its longest start that fits followed by "…".
    std::string_view shownText(Renderer& renderer, int pixelSize, float widthPixels) const;
    // Width in canvas units of what draw() shows for a one-line text at this scale.
    float drawnWidth(Renderer& renderer, float pixelsPerUnit) const;

private:
    void drawField(UiBatch& batch, const GraphicDraw& how) const;
    void drawByCharacter(UiBatch& batch, const GraphicDraw& how) const;
    TextImage characterPicture(Renderer& renderer, int pixelSize, size_t at) const;
    Vec2 characterLine(Renderer& renderer, int pixelSize) const;
    // How far the text is moved left to keep the caret in view, in canvas units. Kept from frame
    // to frame so the text does not jump; only drawing knows how wide the text is.
    mutable float scroll_ = 0;
    mutable std::string shown_;  // the text with the composition put in
    // The cut text and what it was cut for: measured again only when one of these changes.
    mutable std::string fitted_, fittedFrom_;
    mutable int fittedPixelSize_ = 0;
    mutable float fittedWidth_ = -1;
};

// Where a block of `size` sits in `area` for an alignment (lower-left corner).
Vec2 alignIn(const Rect& area, Vec2 size, TextAnchor alignment);

// Draws a text block in how.frame's rectangle, rendered at fontSize x pixelsPerUnit pixels, in the
// heading face when bold.
void drawText(UiBatch& batch, std::string_view text, int fontSize, TextAnchor alignment, Color color,
              const GraphicDraw& how, bool bold = false);

}  // namespace engine
