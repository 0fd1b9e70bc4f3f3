// The five score objects (bevelled, riveted shapes that spin slowly in the arena) and the coin
// with its spin frames.
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

// Unit length, so a dot product with another unit vector stays between -1 and 1.
const Vec2 kLight = Vec2{-1, 1}.normalized();  // toward the light, upper left

struct Kind {
    int sides;  // 0: a circle
    uint32_t color;
};
// The index is the frame number DrawScoreObjects puts in the sprite name, so reordering the rows
// changes which shape each name gives.
constexpr Kind kKinds[5] = {{3, 0xf2c230}, {4, 0xec6a3c}, {5, 0x48a6e2}, {6, 0x9d5fd6}, {0, 0x46c47c}};

// Each bevel facet is lit by how much its outward face turns to the light.
void BevelFacets(VectorCanvas& c, const Poly& outer, const Poly& inner, Color base) {
    // Corner i of outer must pair with corner i of inner, and outer needs at least three corners
    // because its first three are read below.
    const size_t n = outer.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = outer[i], b = outer[(i + 1) % n];
        Vec2 normal = Vec2{b.y - a.y, a.x - b.x}.normalized();
        if (engine::cross(outer[1] - outer[0], outer[2] - outer[1]) > 0) normal = -normal;
        float lit = engine::dot(normal, kLight);
        // The change is at most 0.45 either way: lit 0 leaves the base colour as it is, and lit
        // -0.5 darkens it by 0.225.
        Color col = lit >= 0 ? Lighter(base, 0.45f * lit) : Darker(base, -0.45f * lit);
        Poly facet{a, b, inner[(i + 1) % n], inner[i]};
        Fill(c, facet, col);
    }
}

void Rivet(VectorCanvas& c, Vec2 at, float r, Color base) {
    c.fillCircle(at + Vec2{0.5f, -0.5f}, r, Darker(base, 0.6f).withAlpha(0.7f));
    c.fillCircle(at, r, Dome(at, r, Lighter(base, 0.15f)));
}

engine::RgbaImage DrawScoreObject(const Kind& k) {
    VectorCanvas c = MakeCanvas(128, 128, 100);
    const Color base = Hex(k.color);
    const Color line = Darker(base, 0.65f);
    SoftDot(c, {0, 0}, 49, Color(0, 0.02f, 0.06f, 0.45f));
    if (k.sides == 0) {
        c.fillCircle({0, 0}, 42, line);
        c.fillCircle({0, 0}, 39, Paint::linear({-28, 28}, {28, -28}, {{0, Lighter(base, 0.45f)}, {1, Darker(base, 0.45f)}}));
        // This gradient runs against the one before it, dark at the upper left, so the band
        // between 29 and 26.5 reads as a groove inside the raised rim.
        c.fillCircle({0, 0}, 29, Paint::linear({-20, 20}, {20, -20}, {{0, Darker(base, 0.25f)}, {1, Lighter(base, 0.3f)}}));
        c.fillCircle({0, 0}, 26.5f, Dome({0, 0}, 26.5f, base));
        for (int i = 0; i < 8; ++i) Rivet(c, engine::rotate({0, 34}, 45.0f * float(i) + 22.5f), 1.9f, base);
    } else {
        const float radius = k.sides == 3 ? 47.0f : 43.0f;
        const float turn = k.sides == 4 ? 45.0f : 90.0f;
        const Vec2 center{0, k.sides == 3 ? -5.0f : 0.0f};
        Poly outer = RegularPolygon(center, radius, k.sides, turn);
        Poly rim = RegularPolygon(center, radius - 3.5f, k.sides, turn);
        // Rim and inner share centre, side count and turn, so their corners pair up as BevelFacets
        // needs. With radius 43 the rim's corners lie at 39.5 and the inner ones at 26.9; the
        // rivets' factor 0.84 is midway between them.
        Poly inner = RegularPolygon(center, (radius - 3.5f) * 0.68f, k.sides, turn);
        Outline(c, outer, 5, line);
        Fill(c, outer, line);
        BevelFacets(c, rim, inner, base);
        Fill(c, inner, Dome(center, (radius - 3.5f) * 0.7f, base));
        for (Vec2 corner : RegularPolygon(center, (radius - 3.5f) * 0.84f, k.sides, turn)) Rivet(c, corner, 2, base);
    }
    // The core: a glowing cell that says this shape is worth something.
    const Vec2 core{0, k.sides == 3 ? -5.0f : 0.0f};
    // A triangle's sides are half as far from its centre as its corners, about 14.8 for the inner
    // face, so the ring of 9 + 2.4 = 11.4 still fits inside it.
    const float coreR = k.sides == 3 ? 9.0f : 11.0f;
    c.fillCircle(core, coreR + 2.4f, Darker(base, 0.55f));
    c.fillCircle(core, coreR, Paint::radial(core, coreR, {{0, Hex(0xffffff)}, {0.35f, Lighter(base, 0.6f)}, {1, base}}));
    Fill(c, Star(core, coreR * 0.62f, coreR * 0.26f, 4, 45), Color(1, 1, 1, 0.85f));
    c.fillEllipse(core + Vec2{-coreR * 0.35f, coreR * 0.4f}, {coreR * 0.3f, coreR * 0.18f}, 30, Color(1, 1, 1, 0.7f));
    return c.image();
}

}  // namespace

// A coin turned `turn` degrees about its vertical axis: the face narrows to its rim at 90.
void PaintCoin(VectorCanvas& c, Vec2 center, float radius, float turn) {
    const float squash = std::cos(turn * engine::kDegToRad);
    // The floor of 0.09 keeps an edge-on coin visible as a sliver and the transform below from
    // flattening to nothing; abs keeps the star unmirrored past 90 degrees.
    const float width = std::max(std::abs(squash), 0.09f);
    const float rim = radius * 0.16f * std::sin(turn * engine::kDegToRad);
    const Color gold = Hex(0xf4b62c), deep = Hex(0x9a5c0c), pale = Hex(0xfff1a8);
    // The rim shows as a darker crescent on the side the coin turns away from.
    c.fillEllipse(center + Vec2{rim, 0}, {radius * width, radius}, 0, deep);
    c.fillEllipse(center, {radius * width, radius}, 0, Hex(0x7a4608));
    c.fillEllipse(center, {radius * width * 0.94f, radius * 0.94f}, 0,
                  Paint::linear(center + Vec2{-radius, radius}, center + Vec2{radius, -radius},
                                {{0, pale}, {0.45f, gold}, {1, deep}}));
    // Ring and star are laid out as for a flat coin about the origin and squeezed sideways here,
    // so they narrow with the face.
    c.pushTransform(engine::Affine2::trs(center, 0, {width, 1}));
    engine::Path ring = engine::Path().addCircle({0, 0}, radius * 0.72f);
    c.stroke(ring, radius * 0.07f, Hex(0xb8770f));
    Poly star = Star({0, 0}, radius * 0.5f, radius * 0.22f, 5);
    Fill(c, Translate(star, {radius * 0.04f, -radius * 0.05f}), Hex(0x8c520a, 0.8f));
    Fill(c, star, Paint::linear({-radius * 0.4f, radius * 0.4f}, {radius * 0.4f, -radius * 0.4f},
                                {{0, Hex(0xfffbe4)}, {1, Hex(0xf7c443)}}));
    c.popTransform();
    // The gloss is left off a thin coin, from about 72.5 to 107.5 degrees.
    if (width > 0.3f)
        c.fillEllipse(center + Vec2{-radius * 0.42f * width, radius * 0.45f}, {radius * 0.2f * width, radius * 0.12f}, 35,
                      Color(1, 1, 1, 0.75f));
}

void DrawScoreObjects(Sheet& tSheet) {
    for (int kind = 0; kind < 5; ++kind) tSheet.Add(FrameSpriteName("score", kind), DrawScoreObject(kKinds[kind]), 50);
}

void DrawCoins(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kCoin; ++i) {
        VectorCanvas c = MakeCanvas(64, 64, 100);
        // The frames cover half a turn and stop one step before 180, which would look the same as
        // frame 0 and make the loop pause.
        PaintCoin(c, {0, 0}, 44, 180.0f * float(i) / float(ArtFrames::kCoin));
        tSheet.Add(FrameSpriteName("coin", i), c.image(), 80);
    }
    VectorCanvas icon = MakeCanvas(64, 64, 100);
    PaintCoin(icon, {0, 0}, 46, 0);
    tSheet.Add("icon/coin", icon.image(), 100);
}

}  // namespace art
