#include "engine/ui/TextLabel.h"

#include <algorithm>

#include "engine/ui/UiBatch.h"

namespace engine {
namespace {

TextAlign horizontal(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlign::Left;
        case 1: return TextAlign::Center;
        default: return TextAlign::Right;
    }
}

int lineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// An unrotated text at the canvas scale lands on whole pixels, so glyphs stay crisp.
bool pixelAligned(const Affine2& m, float pixelsPerUnit) {
    return m.b == 0 && m.c == 0 && std::abs(m.a - pixelsPerUnit) < 1e-4f && std::abs(m.d - pixelsPerUnit) < 1e-4f;
}

void drawQuad(UiBatch& batch, TextureHandle tex, Vec2 lo, Vec2 hi, Color c, const Affine2& m, bool snap) {
    Vec2 a = m.apply(lo), b = m.apply({hi.x, lo.y}), d = m.apply(hi), e = m.apply({lo.x, hi.y});
    if (snap) {
        Vec2 shift{std::round(a.x) - a.x, std::round(a.y) - a.y};
        for (Vec2* p : {&a, &b, &d, &e}) *p += shift;
    }
    const Vertex corners[4] = {{a, c, {0, 1}}, {b, c, {1, 1}}, {d, c, {1, 0}}, {e, c, {0, 0}}};
    batch.quad(tex, corners);
}

}  // namespace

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
    drawText(batch, text, fontSize, alignment, color * how.tint, how, caret);
}

void drawText(UiBatch& batch, std::string_view text, int fontSize, TextAnchor alignment, Color c,
              const GraphicDraw& how, bool caret) {
    if (c.a <= 0 || (text.empty() && !caret)) return;
    const float ppu = how.pixelsPerUnit > 0 ? how.pixelsPerUnit : 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    TextImage image{};
    if (!text.empty()) image = batch.renderer().text(text, pixelSize, horizontal(alignment));
    const float lineHeight = text.empty() ? fontSize * 1.2f : image.size.y / ppu / lineCount(text);
    Vec2 size = image.size / ppu;
    Vec2 at = alignIn(how.frame.rect, {size.x, text.empty() ? lineHeight : size.y}, alignment);
    const Affine2& m = how.frame.toScreen;
    // A text the renderer could not make is left out rather than drawn as a solid block.
    if (image.texture) drawQuad(batch, image.texture, at, at + size, c, m, pixelAligned(m, ppu));
    if (!caret) return;
    float width = std::max(1.0f / ppu, fontSize * 0.08f);
    Vec2 lo{at.x + size.x + width * 0.5f, at.y + lineHeight * 0.1f};
    drawQuad(batch, TextureHandle{}, lo, {lo.x + width, at.y + lineHeight * 0.9f}, c, m, false);
}

}  // namespace engine
