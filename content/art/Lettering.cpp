/*
 * Builds text as stroked polylines and paints it in layers. A character becomes a skeleton on a
 * ten-unit grid, the layout code scales those skeletons into one path, and the painting code
 * strokes that same path repeatedly at different widths, offsets and colours. Measuring and laying
 * out walk the text separately, so they must skip the same characters and add the same gaps, or
 * the line drifts off its centre. The back has to be painted before the face, which covers the
 * middle of the wider strokes under it.
 */
#include "content/art/Lettering.h"

#include <cmath>

namespace art {
namespace {

// One glyph: the width of its skeleton and its strokes, each an open polyline unless closed.
struct Stroke {
    Poly points;
    bool closed = false;
};
struct Glyph {
    // Zero is a real width (a lone vertical stem such as I); a negative one marks a character
    // without a glyph.
    float width = 0;
    std::vector<Stroke> strokes;
};

// Points along an elliptical arc from a0 to a1 degrees (either way round), ends included.
Poly Arc(Vec2 c, Vec2 r, float a0, float a1) {
    // About one segment per 15 degrees, with at least four so that short arcs stay round: 90 to
    // -90 gives 12 segments and 13 points.
    const int steps = std::max(4, int(std::abs(a1 - a0) / 15));
    Poly p;
    for (int i = 0; i <= steps; ++i) {
        const float a = engine::lerp(a0, a1, float(i) / float(steps)) * engine::kDegToRad;
        p.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
    return p;
}

// Chains the parts in order into one polyline. The end of a part is linked to the start of the
// next by a straight segment, which is how stems and bars run into arcs.
Poly Join(std::initializer_list<Poly> parts) {
    Poly out;
    for (const Poly& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Stroke Open(Poly p) { return {std::move(p), false}; }
Stroke Closed(Poly p) { return {std::move(p), true}; }

// The bowl of P and R: from the stem's top round to the stem at mid-height.
Poly Bowl() { return Join({{{0, 0}, {0, 10}, {2.8f, 10}}, Arc({2.8f, 7.3f}, {2.7f, 2.7f}, 90, -90), {{0, 4.6f}}}); }

// Y grows upwards and x starts at the skeleton's left edge. Lower-case letters have no case here,
// so they fall to the default and are left out.
Glyph GlyphOf(char ch) {
    switch (ch) {
        case 'A': return {6.4f, {Open({{0, 0}, {3.2f, 10}, {6.4f, 0}}), Open({{1.2f, 3.6f}, {5.2f, 3.6f}})}};
        case 'B':
            return {5.8f, {Closed(Join({{{0, 0}, {0, 10}, {2.7f, 10}}, Arc({2.7f, 7.7f}, {2.3f, 2.3f}, 90, -90),
                                        Arc({3.1f, 2.7f}, {2.7f, 2.7f}, 90, -90)})),
                           Open({{0, 5.4f}, {3.0f, 5.4f}})}};
        case 'C': return {6, {Open(Arc({3, 5}, {3, 5}, 48, 312))}};
        case 'D': return {6, {Closed(Join({{{0, 0}, {0, 10}, {2, 10}}, Arc({2, 5}, {4, 5}, 90, -90)}))}};
        case 'E': return {5, {Open({{5, 10}, {0, 10}, {0, 0}, {5, 0}}), Open({{0, 5}, {4, 5}})}};
        case 'F': return {5, {Open({{5, 10}, {0, 10}, {0, 0}}), Open({{0, 5}, {4, 5}})}};
        case 'G': return {6.4f, {Open(Join({Arc({3.2f, 5}, {3.2f, 5}, 45, 360), {{6.4f, 4.3f}, {3.8f, 4.3f}}}))}};
        case 'H': return {6, {Open({{0, 0}, {0, 10}}), Open({{6, 0}, {6, 10}}), Open({{0, 5}, {6, 5}})}};
        case 'I': return {0, {Open({{0, 0}, {0, 10}})}};
        case 'J': return {5, {Open(Join({{{5, 10}}, Arc({2.5f, 3.2f}, {2.5f, 3.2f}, 0, -180)}))}};
        case 'K': return {5.8f, {Open({{0, 0}, {0, 10}}), Open({{5.6f, 10}, {0, 3.8f}}), Open({{2.1f, 6.1f}, {5.8f, 0}})}};
        case 'L': return {5, {Open({{0, 10}, {0, 0}, {5, 0}})}};
        case 'M': return {7.5f, {Open({{0, 0}, {0, 10}, {3.75f, 3.6f}, {7.5f, 10}, {7.5f, 0}})}};
        case 'N': return {6, {Open({{0, 0}, {0, 10}, {6, 0}, {6, 10}})}};
        case 'O': return {6.5f, {Closed(Ellipse({3.25f, 5}, {3.25f, 5}, 0, 40))}};
        case 'P': return {5.5f, {Open(Bowl())}};
        case 'Q': return {6.8f, {Closed(Ellipse({3.25f, 5}, {3.25f, 5}, 0, 40)), Open({{3.9f, 2.4f}, {6.8f, -0.6f}})}};
        case 'R': return {5.8f, {Open(Bowl()), Open({{2.6f, 4.6f}, {5.8f, 0}})}};
        // Both arcs meet at (3, 5): the upper one runs anticlockwise over the top and down the
        // left, the lower one clockwise down the right and round the bottom.
        case 'S': return {6, {Open(Join({Arc({3, 7.5f}, {2.9f, 2.5f}, 22, 270), Arc({3, 2.5f}, {3, 2.5f}, 90, -158)}))}};
        case 'T': return {6, {Open({{0, 10}, {6, 10}}), Open({{3, 10}, {3, 0}})}};
        case 'U': return {6, {Open(Join({{{0, 10}}, Arc({3, 3.2f}, {3, 3.2f}, 180, 360), {{6, 10}}}))}};
        case 'V': return {6.4f, {Open({{0, 10}, {3.2f, 0}, {6.4f, 10}})}};
        case 'W': return {8.6f, {Open({{0, 10}, {2.2f, 0}, {4.3f, 7.4f}, {6.4f, 0}, {8.6f, 10}})}};
        case 'X': return {6, {Open({{0, 10}, {6, 0}}), Open({{0, 0}, {6, 10}})}};
        case 'Y': return {6.4f, {Open({{0, 10}, {3.2f, 5}, {6.4f, 10}}), Open({{3.2f, 5}, {3.2f, 0}})}};
        case 'Z': return {5.6f, {Open({{0, 10}, {5.6f, 10}, {0, 0}, {5.6f, 0}})}};
        case '0': return {5.6f, {Closed(Ellipse({2.8f, 5}, {2.8f, 5}, 0, 40))}};
        case '1': return {2.4f, {Open({{0, 8}, {2.4f, 10}, {2.4f, 0}})}};
        case '2': return {5.6f, {Open(Join({Arc({2.8f, 7.2f}, {2.8f, 2.8f}, 155, -20), {{0, 0}, {5.6f, 0}}}))}};
        case '3': return {5.6f, {Open(Join({Arc({2.7f, 7.6f}, {2.6f, 2.4f}, 150, -90), Arc({2.7f, 2.7f}, {2.9f, 2.7f}, 90, -150)}))}};
        case '4': return {6, {Open({{4.4f, 0}, {4.4f, 10}, {0, 3}, {6, 3}})}};
        case '5': return {5.6f, {Open(Join({{{5.2f, 10}, {0.6f, 10}, {0.2f, 5.6f}}, Arc({2.7f, 3.1f}, {2.9f, 3.1f}, 125, -150)}))}};
        // The second arc runs from 190 to 550, a full turn that starts on the side where the first
        // arc ends, so the bowl continues the stem in one stroke.
        case '6': return {5.8f, {Open(Join({Arc({3, 5}, {3, 5}, 65, 190), Arc({2.9f, 3}, {2.9f, 3}, 190, 550)}))}};
        case '7': return {5.6f, {Open({{0, 10}, {5.6f, 10}, {1.8f, 0}})}};
        case '8':
            return {5.8f, {Closed(Ellipse({2.9f, 7.6f}, {2.4f, 2.4f}, 0, 28)), Closed(Ellipse({2.9f, 2.7f}, {2.9f, 2.7f}, 0, 28))}};
        case '9': return {5.8f, {Open(Join({Arc({2.9f, 7}, {2.9f, 3}, 10, 370), Arc({2.8f, 5}, {3, 5}, 10, -115)}))}};
        case '+': return {5, {Open({{0, 5}, {5, 5}}), Open({{2.5f, 2.5f}, {2.5f, 7.5f}})}};
        case '-': return {3.6f, {Open({{0, 4.6f}, {3.6f, 4.6f}})}};
        // The dot is a segment only 0.01 long, so the stroke's width gives it its size.
        case '!': return {0, {Open({{0, 10}, {0, 3.8f}}), Open({{0, 0}, {0, 0.01f}})}};
        case '.': return {0, {Open({{0, 0}, {0, 0.01f}})}};
        case ' ': return {2.2f, {}};
        default: return {-1, {}};
    }
}

// Skeleton units between one glyph's right edge and the next one's left edge.
float Gap(const LetterStyle& s) { return (s.weight + s.tracking) * 10; }

}  // namespace

// Sums skeleton widths and gaps in grid units, then scales. "HI" in the default style: 6 + 4 + 0,
// plus 3 for the outer half strokes, is 13 units, or 52 at cap height 40.
float LetterWidth(std::string_view tText, const LetterStyle& tStyle) {
    float width = 0;
    int count = 0;
    for (char ch : tText) {
        const Glyph g = GlyphOf(ch);
        if (g.width < 0) continue;
        // The gap comes before every drawn glyph but the first, so skipped characters add none.
        width += g.width + (count++ ? Gap(tStyle) : 0);
    }
    // Without this, text with nothing to draw would still measure one stroke's width.
    if (count == 0) return 0;
    return (width + tStyle.weight * 10) * tStyle.capHeight / 10;
}

engine::Path LetterPath(std::string_view tText, Vec2 tCenter, const LetterStyle& tStyle) {
    const float scale = tStyle.capHeight / 10;
    // x follows the skeleton's left edge, which lies half a stroke inside the measured width. "HI"
    // centred on 0 starts at -26 + 6 = -20.
    float x = tCenter.x - LetterWidth(tText, tStyle) * 0.5f + tStyle.weight * tStyle.capHeight * 0.5f;
    const float baseline = tCenter.y - tStyle.capHeight * 0.5f;
    engine::Path path;
    bool first = true;
    for (char ch : tText) {
        const Glyph g = GlyphOf(ch);
        if (g.width < 0) continue;
        if (!first) x += Gap(tStyle) * scale;
        first = false;
        for (const Stroke& s : g.strokes) {
            for (size_t i = 0; i < s.points.size(); ++i) {
                const Vec2 p = s.points[i];
                // The lean pivots on mid-height, so the line stays centred: at slant 0.15 and cap
                // height 40 the top moves 3 right and the baseline 3 left.
                const Vec2 at{x + (p.x + tStyle.slant * (p.y - 5)) * scale, baseline + p.y * scale};
                // Each stroke starts a new subpath, otherwise a line would join it to the previous
                // one.
                if (i == 0) path.moveTo(at);
                else path.lineTo(at);
            }
            if (s.closed) path.close();
        }
        x += g.width * scale;
    }
    return path;
}

void DrawLetters(engine::VectorCanvas& c, std::string_view tText, Vec2 tCenter, const LetterStyle& tStyle,
                 const LetterLook& tLook) {
    const engine::Path path = LetterPath(tText, tCenter, tStyle);
    PaintLetterBack(c, path, tStyle, tLook);
    PaintLetterFace(c, path, tStyle, tLook);
}

void PaintLetterBack(engine::VectorCanvas& c, const engine::Path& tLetters, const LetterStyle& tStyle, const LetterLook& tLook) {
    // A stroke is centred on its path, so the outline's width counts twice to show in full on both
    // sides.
    const float rimmed = tStyle.weight * tStyle.capHeight + 2 * tLook.outlineWidth;
    // Farthest copy first, so nearer ones cover it; four steps sit at 1, 0.75, 0.5 and 0.25 of the
    // offset. With zero steps the loop, and its division, never runs.
    for (int k = tLook.depthSteps; k >= 1; --k) {
        c.pushTransform(engine::Affine2::trs(tLook.depthOffset * (float(k) / float(tLook.depthSteps)), 0, {1, 1}));
        c.stroke(tLetters, rimmed, tLook.depth);
        c.popTransform();
    }
    if (tLook.outlineWidth > 0) c.stroke(tLetters, rimmed, tLook.outline);
}

void PaintLetterFace(engine::VectorCanvas& c, const engine::Path& tLetters, const LetterStyle& tStyle, const LetterLook& tLook) {
    const engine::Path& path = tLetters;
    const float width = tStyle.weight * tStyle.capHeight;
    c.stroke(path, width, tLook.face);
    if (tLook.shine.a <= 0) return;
    // Offset plus half its width stays under half the face's width: the shine never leaves it.
    c.pushTransform(engine::Affine2::trs(Vec2{-0.1f, 0.16f} * width, 0, {1, 1}));
    // The offset is about 0.19 of the width and half the shine 0.15, together 0.34 against the
    // face's 0.5.
    c.stroke(path, width * 0.3f, tLook.shine);
    c.popTransform();
}

Paint LetterGloss(float tCenterY, float tCapHeight, Color tTop, Color tBottom) {
    // Reaches 0.15 of the cap height past the skeleton at both ends, exactly half a stroke at
    // weight 0.3. At cap height 40 the blend between the two colours runs from 5.2 above the
    // centre to about 3.1 below it.
    const float top = tCenterY + tCapHeight * 0.65f, bottom = tCenterY - tCapHeight * 0.65f;
    return Paint::linear({0, top}, {0, bottom},
                         {{0, Lighter(tTop, 0.45f)}, {0.4f, tTop}, {0.5f, Mix(tTop, tBottom, 0.5f)}, {0.56f, tBottom},
                          {1, Darker(tBottom, 0.3f)}});
}

}  // namespace art
