/*
 * Places a label's text in its rectangle and adds it to a UI batch as textured quads. Drawing
 * takes one of three paths: an input field's line with its marks, a line built character by
 * character, or one picture of the whole text, cut to fit first when ellipsis is on. Text is
 * measured in pixels, divided by the pixels per unit to be placed in canvas units, and the frame's
 * matrix takes the corners back to pixels. The cut text, the composed text and the scroll offset
 * live in mutable members because drawing is const.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiBatch.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Relies on the enum listing left, center, right within each row: MiddleRight is 5, and 5 % 3 = 2
// gives Right.
TextAlign horizontal(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlign::Left;
        case 1: return TextAlign::Center;
        default: return TextAlign::Right;
    }
}

// Rounds to whole pixels, at least 1: size 32 at 1.5 pixels per unit gives 48. Drawing and
// measuring must both go through here to ask for the same picture.
int pixelSizeOf(int fontSize, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

// A quad over [lo, hi] in local units, its texture spanning u0..u1 across it.
void drawQuad(UiBatch& batch, TextureHandle tex, Vec2 lo, Vec2 hi, Color c, const Affine2& m, Vec2 shift = {},
              float u0 = 0, float u1 = 1) {
    Vec2 a = m.apply(lo) + shift, b = m.apply({hi.x, lo.y}) + shift;
    Vec2 d = m.apply(hi) + shift, e = m.apply({lo.x, hi.y}) + shift;
    // v is 1 at the lower corners and 0 at the upper ones: the picture's first row is its top,
    // while y grows upward here.
    const Vertex corners[4] = {{a, c, {u0, 1}}, {b, c, {u1, 1}}, {d, c, {u1, 0}}, {e, c, {u0, 0}}};
    batch.quad(tex, corners);
}

// The same quad cut to the columns [left, right], its texture cut with it.
void drawClipped(UiBatch& batch, TextureHandle tex, Vec2 lo, Vec2 hi, Color c, const Affine2& m, float left,
                 float right, Vec2 shift = {}) {
    const float x0 = std::max(lo.x, left), x1 = std::min(hi.x, right);
    // Also keeps a quad of zero width away from the division below.
    if (x1 <= x0) return;
    const float width = hi.x - lo.x;
    // A quad from 0 to 200 cut to 50..150 takes u from 0.25 to 0.75, so the glyphs are cut, not
    // squeezed.
    drawQuad(batch, tex, {x0, lo.y}, {x1, hi.y}, c, m, shift, (x0 - lo.x) / width, (x1 - lo.x) / width);
}

}  // namespace

// A 100 x 40 block in a 300 x 100 area at the origin: MiddleCenter (4) is column 1, row 1, giving
// (100, 30); UpperCenter (1) is row 0, giving y = 60. A block larger than the area gets a negative
// margin and sticks out.
Vec2 alignIn(const Rect& area, Vec2 size, TextAnchor alignment) {
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    float x = area.x + (area.w - size.x) * 0.5f * column;
    float y = area.y + (area.h - size.y) * 0.5f * (2 - row);
    return {x, y};
}

TextLabel::TextLabel(SceneObject& owner) : Graphic(owner) {
    raycastTarget = false;  // labels sit on buttons and panels; they should not catch presses
}

void TextLabel::draw(UiBatch& batch, const GraphicDraw& how) const {
    // The field path comes first, so byCharacter, ellipsis and bold have no effect on an input
    // field's label.
    if (edit.field) {
        drawField(batch, how);
        return;
    }
    if (byCharacter) {
        drawByCharacter(batch, how);
        return;
    }
    std::string_view shown = text;
    if (ellipsis) {
        const float ppu = how.pixelsPerUnit > 0 ? how.pixelsPerUnit : 1.0f;
        shown = shownText(batch.renderer(), pixelSizeOf(fontSize, ppu), how.frame.rect.w * ppu);
    }
    drawText(batch, shown, fontSize, alignment, color * how.tint, how, bold);
}

// The returned view points into `text` or `fitted_`: it holds only until the text changes or a
// later call cuts anew.
std::string_view TextLabel::shownText(Renderer& renderer, int pixelSize, float widthPixels) const {
    if (!ellipsis || text.empty()) return text;
    if (text == fittedFrom_ && pixelSize == fittedPixelSize_ && widthPixels == fittedWidth_) return fitted_;
    fittedFrom_ = text;
    fittedPixelSize_ = pixelSize;
    fittedWidth_ = widthPixels;
    fitted_ = text;
    if (renderer.textWidth(text, pixelSize) <= widthPixels) return fitted_;
    // The longest start that fits with the mark after it; widths grow with the start.
    static constexpr std::string_view kMark = "\u2026";
    std::string candidate;
    // Binary search over code points, so no character is split. `tooLong` starts at the whole
    // text, just found too wide; `fits` starts at 0, which is not measured, so a very narrow
    // rectangle still gets the mark alone. With 10 characters the first try is 5, and if that fits
    // the next is 7.
    size_t fits = 0, tooLong = utf8::length(text);
    while (fits + 1 < tooLong) {
        const size_t mid = (fits + tooLong) / 2;
        candidate.assign(utf8::prefix(text, mid));
        candidate += kMark;
        (renderer.textWidth(candidate, pixelSize) <= widthPixels ? fits : tooLong) = mid;
    }
    // Spaces at the cut are dropped so that the mark follows the last visible character.
    std::string_view start = utf8::prefix(text, fits);
    while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
    fitted_.assign(start);
    fitted_ += kMark;
    return fitted_;
}

float TextLabel::drawnWidth(Renderer& renderer, float pixelsPerUnit) const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const int pixels = pixelSizeOf(fontSize, ppu);
    if (byCharacter) return characterLine(renderer, pixels).x / ppu;
    // The rectangle's width is scaled to pixels as in draw(), so both cut the text at the same
    // place.
    std::string_view shown = ellipsis ? shownText(renderer, pixels, rectTransform().size().x * ppu) : std::string_view(text);
    if (shown.empty()) return 0;
    // The image this label draws carries its width: asked for as drawText asks, it is the text
    // cache's own entry, found again without measuring the text anew every frame.
    const TextImage image = bold ? renderer.headingText(shown, pixels, horizontal(alignment))
                                 : renderer.text(shown, pixels, horizontal(alignment));
    return image.size.x / ppu;
}

void drawText(UiBatch& batch, std::string_view text, int fontSize, TextAnchor alignment, Color c,
              const GraphicDraw& how, bool bold) {
    if (c.a <= 0 || text.empty()) return;
    const float ppu = how.pixelsPerUnit > 0 ? how.pixelsPerUnit : 1.0f;
    Renderer& renderer = batch.renderer();
    const int pixels = pixelSizeOf(fontSize, ppu);
    const TextImage image = bold ? renderer.headingText(text, pixels, horizontal(alignment))
                                 : renderer.text(text, pixels, horizontal(alignment));
    // A text the renderer could not make is left out rather than drawn as a solid block.
    if (!image.texture) return;
    // Back from pixels to canvas units, since the frame's rectangle and matrix work in those.
    const Vec2 size = image.size / ppu;
    const Vec2 at = alignIn(how.frame.rect, size, alignment);
    const Affine2& m = how.frame.toScreen;
    drawQuad(batch, image.texture, at, at + size, c, m, how.pixelGridShift(at));
}

// One character's own picture: the code point starting at byte `at`.
TextImage TextLabel::characterPicture(Renderer& renderer, int pixelSize, size_t at) const {
    // utf8::next gives the byte where the following character starts, so the piece is one whole
    // code point.
    const std::string_view character = std::string_view(text).substr(at, utf8::next(text, at) - at);
    return bold ? renderer.headingText(character, pixelSize, TextAlign::Left)
                : renderer.text(character, pixelSize, TextAlign::Left);
}

// The characters' pictures side by side: the line's size in pixels.
Vec2 TextLabel::characterLine(Renderer& renderer, int pixelSize) const {
    // Widths add up and the tallest picture sets the height; empty text gives a zero size.
    Vec2 line{};
    for (size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
        const TextImage picture = characterPicture(renderer, pixelSize, at);
        line = {line.x + picture.size.x, std::max(line.y, picture.size.y)};
    }
    return line;
}

// Measured first for the alignment, then drawn a character at a time, each at its picture's width.
void TextLabel::drawByCharacter(UiBatch& batch, const GraphicDraw& how) const {
    const Color c = color * how.tint;
    if (c.a <= 0 || text.empty()) return;
    const float ppu = how.pixelsPerUnit > 0 ? how.pixelsPerUnit : 1.0f;
    Renderer& renderer = batch.renderer();
    const int pixels = pixelSizeOf(fontSize, ppu);
    const Vec2 at = alignIn(how.frame.rect, characterLine(renderer, pixels) / ppu, alignment);
    // One shift for the whole line, taken at its start, keeps the spacing between characters as
    // measured.
    const Vec2 shift = how.pixelGridShift(at);
    float x = at.x;
    for (size_t i = 0; i < text.size(); i = utf8::next(text, i)) {
        const TextImage picture = characterPicture(renderer, pixels, i);
        const Vec2 size = picture.size / ppu;
        if (picture.texture)
            drawQuad(batch, picture.texture, {x, at.y}, {x + size.x, at.y + size.y}, c, how.frame.toScreen, shift);
        // Advances even when a picture is missing, so the rest stays where characterLine()
        // measured it.
        x += size.x;
    }
}

// Drawn back to front: the selection, the text, the composition's underline, the caret.
void TextLabel::drawField(UiBatch& batch, const GraphicDraw& how) const {
    const Color c = color * how.tint;
    // The text may have become shorter than the caret's offset; assign() and append() below need
    // one inside it.
    const size_t caret = std::min(edit.caret, text.size());
    const bool composing = edit.editing && !edit.composition.empty();
    std::string_view shown = text;
    if (composing) {
        // With text "abcd", caret 2 and composition "xy" this builds "abxycd"; the label's own
        // text stays untouched.
        shown_.assign(text, 0, caret);
        shown_ += edit.composition;
        shown_.append(text, caret);
        shown = shown_;
    }
    // An empty field still goes on while edited, because its caret has to be drawn.
    if (c.a <= 0 || (shown.empty() && !edit.editing)) return;

    Renderer& renderer = batch.renderer();
    const float ppu = how.pixelsPerUnit > 0 ? how.pixelsPerUnit : 1.0f;
    const int pixelSize = pixelSizeOf(fontSize, ppu);
    TextImage image{};
    if (!shown.empty()) image = renderer.text(shown, pixelSize, TextAlign::Left);
    const Vec2 size = image.size / ppu;
    // Empty text has no picture to take a height from, so the caret gets one from the font size.
    const float lineHeight = shown.empty() ? fontSize * 1.2f : size.y;
    // Canvas-unit offset of a byte position in `shown`. The two ends are answered without
    // measuring, and the far end matches the picture's width exactly.
    auto xOf = [&](size_t bytes) {
        if (bytes == 0) return 0.0f;
        if (bytes >= shown.size()) return size.x;
        return renderer.textWidth(shown.substr(0, bytes), pixelSize) / ppu;
    };

    const Rect& area = how.frame.rect;
    const float caretWidth = std::max(1.0f / ppu, fontSize * 0.08f);
    const size_t caretAt = composing ? caret + std::min(edit.compositionCaret, edit.composition.size()) : caret;
    // Outside editing the caret counts as being at 0, which brings a scrolled line back to its
    // start.
    const float caretX = edit.editing ? xOf(caretAt) : 0;
    Vec2 at = alignIn(area, {size.x, lineHeight}, alignment);
    if (size.x + caretWidth <= area.w) {
        scroll_ = 0;
    } else {
        // Moves only as far as the caret requires. With an area 200 wide, text 500 and a caret 2
        // wide at 300, the scroll goes from 0 to 102; a caret then moved to 50 brings it to 50.
        // The next line keeps it from passing either end of the text.
        scroll_ = std::max(std::min(scroll_, caretX), caretX + caretWidth - area.w);
        scroll_ = std::max(0.0f, std::min(scroll_, size.x + caretWidth - area.w));
        at.x = area.x - scroll_;
    }
    const float left = area.x, right = area.x + area.w;
    const Affine2& m = how.frame.toScreen;

    // The selection may run backwards, so its ends are put in order first.
    const size_t selectionStart = std::min(edit.selectionStart, edit.selectionEnd);
    const size_t selectionEnd = std::min(std::max(edit.selectionStart, edit.selectionEnd), text.size());
    // Selection offsets count in `text`, which no longer lines up with `shown` while a composition
    // is put in.
    if (edit.editing && !composing && selectionStart < selectionEnd) {
        const Vec2 lo{at.x + xOf(selectionStart), at.y}, hi{at.x + xOf(selectionEnd), at.y + lineHeight};
        drawClipped(batch, TextureHandle{}, lo, hi, edit.selectionColor * how.tint, m, left, right);
    }
    if (image.texture) drawClipped(batch, image.texture, at, at + size, c, m, left, right, how.pixelGridShift(at));
    if (composing) {
        // At least one window pixel thick, so that the line does not vanish at small scales.
        const float thickness = std::max(1.0f / ppu, fontSize * 0.05f);
        const Vec2 lo{at.x + xOf(caret), at.y + lineHeight * 0.08f};
        const Vec2 hi{at.x + xOf(caret + edit.composition.size()), lo.y + thickness};
        drawClipped(batch, TextureHandle{}, lo, hi, c, m, left, right);
    }
    if (edit.editing && edit.caretShown) {
        const Vec2 lo{at.x + caretX, at.y + lineHeight * 0.1f};
        drawClipped(batch, TextureHandle{}, lo, {lo.x + caretWidth, at.y + lineHeight * 0.9f}, c, m, left, right);
    }
}

}  // namespace engine
