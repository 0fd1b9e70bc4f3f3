// The six fighters seen from above, nose up: one airframe per type, painted in the player's or
// the rivals' livery at each of the four grades.
//
// An airframe is a set of convex pieces (right wing half, right tailplane half, bodies) so that
// stripes, camouflage and panel lines can be clipped to each piece; the left side is the mirror
// image. Every piece is first stroked wide in the outline colour and then filled, so the outline
// runs round the whole silhouette and never between pieces.
//
// Sections: the pieces an airframe is made of; the six airframes; liveries (each side's colours
// and each grade's markings); painting (a fighter from its airframe and livery, and its bare
// silhouette); then the two drawing groups, fighters and wingmen.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

// A fuselage, tail boom or engine nacelle lying along y.
struct Body {
    Poly shape;
    float cx = 0, halfWidth = 5;  // for the cylinder shading across it
    float noseY = 40;             // front tip (the propeller hub when it has one)
    float cowlY = 30;             // the nose band runs from here to the tip
    float tailY = -40;
    float propRadius = 0;         // 0: no propeller
    int blades = 3;
    bool glazedNose = false;      // a bombardier's glass nose instead of an engine
    bool radialCowl = false;      // a radial engine: cowl lip in front, cooling gills behind
    bool contraProp = false;      // two propellers turning against each other, one behind the other
    bool fin = false;             // carries a vertical fin at its tail
    bool tailBand = false;        // carries the grade band near its tail
    float exhaustY0 = 0, exhaustY1 = 0;  // exhaust stubs along its sides, none when equal
};

struct Airframe {
    Poly wingHalf;  // right half, convex, root on the centreline
    Poly tailHalf;  // right half of the tailplane, convex
    std::vector<Body> nacelles;  // drawn over the wing, under the fuselage
    std::vector<Body> bodies;    // the fuselage (first: it carries the canopy) and any booms
    Vec2 canopyCenter{0, 0}, canopyRadii{3, 8};
    Vec2 marking{26, 4};  // right wing marking centre; mirrored to the left
    float markingRadius = 5.5f;
    std::vector<Vec2> guns;  // right-side muzzles on the leading edge
    float flapY = -6, flapSlope = 0;  // the flap line across the wing
    float tailBandY = -24;
    uint32_t seed = 1;
};

// --- The six airframes ------------------------------------------------------------------------

Poly HalfEllipseWing(Vec2 center, Vec2 radii, float trailingFlatten) {
    Poly p;
    for (int i = 0; i <= 36; ++i) {
        float a = (-90.0f + 180.0f * float(i) / 36.0f) * engine::kDegToRad;
        float y = std::sin(a) * radii.y;
        if (y < 0) y *= trailingFlatten;
        p.push_back(center + Vec2{std::cos(a) * radii.x, y});
    }
    return p;
}

Body Fuselage(Poly shape, float halfWidth, float noseY, float cowlY, float tailY) {
    Body b;
    b.shape = std::move(shape);
    b.halfWidth = halfWidth;
    b.noseY = noseY;
    b.cowlY = cowlY;
    b.tailY = tailY;
    b.fin = true;
    b.tailBand = true;
    return b;
}

// Elliptical wing, short nose: the nimble interceptor (heal).
Airframe Interceptor() {
    Airframe a;
    a.wingHalf = HalfEllipseWing({0, 4}, {45, 13}, 0.6f);
    a.tailHalf = HalfEllipseWing({0, -35}, {15.5f, 5.5f}, 0.7f);
    Body f = Fuselage(MirroredSmooth({{0, 41}, {3.8f, 38}, {5.4f, 30}, {5.9f, 16}, {5.3f, 0}, {3.9f, -18},
                                      {2.4f, -33}, {0, -43}}),
                      5.9f, 41, 31, -43);
    f.propRadius = 15;
    f.exhaustY0 = 23;
    f.exhaustY1 = 31;
    a.bodies.push_back(f);
    a.canopyCenter = {0, 3};
    a.canopyRadii = {3.2f, 8};
    a.marking = {28, 5};
    a.markingRadius = 6;
    a.guns = {{15, 15.2f}, {20, 14.4f}};
    a.flapY = -1.5f;
    a.tailBandY = -25;
    a.seed = 11;
    return a;
}

// A long nose ahead of a straight tapered wing, the cockpit far back (laser).
Airframe LongNose() {
    Airframe a;
    a.wingHalf = {{0, 5}, {37.5f, 1.5f}, {41.5f, 0.2f}, {43.2f, -2.6f}, {42.3f, -6}, {39, -7.6f}, {0, -12.5f}};
    a.tailHalf = {{0, -30}, {13.5f, -32.4f}, {15.6f, -34.6f}, {14.6f, -37.6f}, {0, -39.2f}};
    Body f = Fuselage(MirroredSmooth({{0, 46}, {3.6f, 43.5f}, {5.2f, 34}, {5.6f, 18}, {5.5f, 2}, {4.6f, -12},
                                      {3, -27}, {1.8f, -38}, {0, -43}}),
                      5.6f, 46, 35, -43);
    f.propRadius = 14;
    f.blades = 4;
    f.exhaustY0 = 22;
    f.exhaustY1 = 34;
    a.bodies.push_back(f);
    a.canopyCenter = {0, -8};
    a.canopyRadii = {3.2f, 8.5f};
    a.marking = {29, -2.8f};
    a.markingRadius = 5.2f;
    a.guns = {{14, 3.8f}, {18.5f, 3.3f}};
    a.flapY = -8;
    a.flapSlope = 0.05f;
    a.tailBandY = -26;
    a.seed = 23;
    return a;
}

// Two engine booms joined by the tailplane, a short gondola between them (wingmen).
Airframe TwinBoom() {
    Airframe a;
    a.wingHalf = {{0, 12.5f}, {47, 9}, {49.6f, 6.6f}, {49.2f, 3.2f}, {46.5f, 1.8f}, {0, -0.5f}};
    a.tailHalf = {{0, -33}, {19.5f, -33.6f}, {21.5f, -35.2f}, {21.5f, -38.8f}, {19.5f, -40.4f}, {0, -40}};
    Body gondola = Fuselage(MirroredSmooth({{0, 30}, {3.6f, 27.5f}, {5.4f, 20}, {5.6f, 8}, {4.6f, -4},
                                            {2.6f, -11}, {0, -13}}),
                            5.6f, 30, 25, -13);
    gondola.fin = false;
    gondola.tailBand = false;
    a.bodies.push_back(gondola);
    Poly boom = MirroredSmooth({{0, 40}, {3.4f, 37.5f}, {4.9f, 29}, {4.8f, 14}, {3.6f, -8}, {2.8f, -26},
                                {2.4f, -38}, {0, -42}});
    for (float side : {1.0f, -1.0f}) {
        Body b = Fuselage(Translate(boom, {17 * side, 0}), 4.9f, 40, 30, -42);
        b.cx = 17 * side;
        b.propRadius = 12;
        b.exhaustY0 = 17;
        b.exhaustY1 = 25;
        a.bodies.push_back(b);
    }
    a.canopyCenter = {0, 13};
    a.canopyRadii = {3.4f, 7};
    a.marking = {34, 6.2f};
    a.markingRadius = 4.6f;
    a.guns = {{1.6f, 30.5f}, {3.2f, 29.2f}};
    a.flapY = 3.2f;
    a.flapSlope = -0.03f;
    a.tailBandY = -22;
    a.seed = 37;
    return a;
}

// A fat fuselage behind a wide radial cowling, broad clipped wings (shield).
Airframe Radial() {
    Airframe a;
    a.wingHalf = {{0, 14.5f}, {37.6f, 9.2f}, {39.6f, 7.4f}, {39.6f, -3.8f}, {37.8f, -5.6f}, {0, -10.5f}};
    a.tailHalf = {{0, -30}, {15, -31.8f}, {16.4f, -33.6f}, {16.2f, -36.4f}, {14, -37.8f}, {0, -38.4f}};
    Body f = Fuselage(MirroredSmooth({{0, 39}, {5.8f, 38.2f}, {8.6f, 35}, {8.7f, 28}, {8, 14}, {6.8f, 0},
                                      {4.8f, -18}, {2.6f, -34}, {0, -41}}),
                      8.7f, 39.5f, 29, -41);
    f.propRadius = 17;
    f.blades = 4;
    f.radialCowl = true;
    f.exhaustY0 = 21;
    f.exhaustY1 = 27;
    a.bodies.push_back(f);
    a.canopyCenter = {0, 3};
    a.canopyRadii = {3.9f, 8.2f};
    a.marking = {26, 2.6f};
    a.markingRadius = 6.5f;
    a.guns = {{14, 12.8f}, {18, 12.2f}, {22, 11.6f}};
    a.flapY = -4;
    a.flapSlope = 0.02f;
    a.tailBandY = -23;
    a.seed = 41;
    return a;
}

// A late-war speed fighter (dash): contra-rotating propellers on a long slim nose, a straight
// laminar wing with a forward-swept trailing edge and square-cut tips, a bubble canopy.
Airframe Racer() {
    Airframe a;
    a.wingHalf = {{0, 11}, {36.5f, 5.2f}, {38.6f, 4}, {39.2f, 1.2f}, {38.8f, -1.6f}, {37, -2.6f}, {0, -10}};
    a.tailHalf = {{0, -31}, {13.2f, -32.6f}, {14.6f, -34}, {14.4f, -36.6f}, {12.6f, -37.8f}, {0, -38.6f}};
    Body f = Fuselage(MirroredSmooth({{0, 45}, {3.4f, 43}, {4.8f, 36}, {5.2f, 22}, {5.1f, 6}, {4.3f, -12},
                                      {2.8f, -28}, {1.7f, -38}, {0, -44}}),
                      5.2f, 45, 35, -44);
    f.propRadius = 14;
    f.contraProp = true;
    f.exhaustY0 = 23;
    f.exhaustY1 = 33;
    a.bodies.push_back(f);
    a.canopyCenter = {0, 1};
    a.canopyRadii = {3.3f, 6.6f};
    a.marking = {26, 1.4f};
    a.markingRadius = 5;
    a.guns = {{12, 9.6f}, {16, 8.9f}};
    a.flapY = -5;
    a.flapSlope = -0.12f;
    a.tailBandY = -25;
    a.seed = 53;
    return a;
}

// Two engines in nacelles on a long wing, a glazed nose (bomb).
Airframe FighterBomber() {
    Airframe a;
    a.wingHalf = {{0, 12}, {46, 6.2f}, {48.8f, 4}, {48.8f, -1}, {46.4f, -3.2f}, {0, -8.5f}};
    a.tailHalf = {{0, -32}, {17, -33.8f}, {18.4f, -35.8f}, {17.8f, -39}, {15, -40.6f}, {0, -40.4f}};
    Poly nacelle = MirroredSmooth({{0, 31}, {3.4f, 28.5f}, {5, 21}, {5.4f, 10}, {4.6f, -2}, {3, -10}, {0, -14}});
    for (float side : {1.0f, -1.0f}) {
        Body n;
        n.shape = Translate(nacelle, {19 * side, 0});
        n.cx = 19 * side;
        n.halfWidth = 5.4f;
        n.noseY = 31;
        n.cowlY = 22;
        n.tailY = -14;
        n.propRadius = 12.5f;
        n.exhaustY0 = 12;
        n.exhaustY1 = 19;
        a.nacelles.push_back(n);
    }
    Body f = Fuselage(MirroredSmooth({{0, 35}, {3.6f, 32.6f}, {5.4f, 25}, {5.9f, 10}, {5.2f, -8}, {3.6f, -25},
                                      {2, -37}, {0, -43}}),
                      5.9f, 35, 25, -43);
    f.glazedNose = true;
    a.bodies.push_back(f);
    a.canopyCenter = {0, 13};
    a.canopyRadii = {3.6f, 7.5f};
    a.marking = {36, 1.6f};
    a.markingRadius = 4.6f;
    a.guns = {{3.2f, 33}, {1.4f, 34.4f}};
    a.flapY = -3;
    a.flapSlope = -0.02f;
    a.tailBandY = -26;
    a.seed = 67;
    return a;
}

Airframe AirframeOf(int type) {
    switch (type) {
        case 0: return Interceptor();
        case 1: return LongNose();
        case 2: return TwinBoom();
        case 3: return Radial();
        case 4: return Racer();
        default: return FighterBomber();
    }
}

// --- Liveries ---------------------------------------------------------------------------------

struct Livery {
    Color skin, mottle;   // upper surfaces and their camouflage
    Color trim, trim2;    // nose, tips and bands (from grade 1), second stripe colour
    Color spinner;
    Color line;           // outline
    Color edge;           // the ace's rims
    Color glow;           // the ace's aura
    Color glass;
    bool user = true;
};

Livery LiveryOf(bool user, int grade) {
    Livery l;
    l.user = user;
    l.line = Hex(0x15191c);
    l.edge = Hex(0xf3c64b);
    l.glass = Hex(0x284f6e);
    if (user) {
        const uint32_t skins[4] = {0x8c9a55, 0x687d3a, 0x5d7c3e, 0x3e4c2b};
        const uint32_t mottles[4] = {0x8c9a55, 0x45552a, 0x47632f, 0x323f25};
        const uint32_t trims[4] = {0x8cc4ea, 0xf1c21b, 0x86c5f0, 0x7cc8f6};
        const uint32_t trims2[4] = {0xf2f1ea, 0x8cc4ea, 0xf6f6f0, 0xf6f6f0};
        l.skin = Hex(skins[grade]);
        l.mottle = Hex(mottles[grade]);
        l.trim = Hex(trims[grade]);
        l.trim2 = Hex(trims2[grade]);
        l.spinner = grade == 3 ? l.edge : l.trim;
        l.glow = Hex(0x8fdcff);  // the player's aces shine sky blue, the rivals' burn red-orange
    } else {
        const uint32_t skins[4] = {0xbcc3ca, 0x939ba4, 0x717983, 0x3b3f46};
        const uint32_t mottles[4] = {0xbcc3ca, 0x666e78, 0x575e67, 0x2e3238};
        const uint32_t trims[4] = {0xc9342a, 0xd0362b, 0xd83a2e, 0xdc2f2f};
        const uint32_t trims2[4] = {0x24262a, 0xecc443, 0xf4f2ec, 0xf3c64b};
        l.skin = Hex(skins[grade]);
        l.mottle = Hex(mottles[grade]);
        l.trim = Hex(trims[grade]);
        l.trim2 = Hex(trims2[grade]);
        l.edge = Hex(0xff7040);
        l.glass = Hex(0x3a4047);  // smoked canopies
        l.glow = Hex(0xff6a3a);
        l.spinner = grade == 3 ? Hex(0xf3c64b) : l.trim;
    }
    return l;
}

// --- Painting -------------------------------------------------------------------------------

// A new pilot's fighter is delivered in plain factory paint; the camouflage comes with the first
// grade, and the ace flies a dark scheme of its own.
bool Camouflaged(int grade) { return grade >= 1 && grade < 3; }

float MaxX(const Poly& p) {
    float m = 0;
    for (Vec2 v : p) m = std::max(m, v.x);
    return m;
}
float MaxY(const Poly& p) {
    float m = -1e9f;
    for (Vec2 v : p) m = std::max(m, v.y);
    return m;
}
float MinY(const Poly& p) {
    float m = 1e9f;
    for (Vec2 v : p) m = std::min(m, v.y);
    return m;
}

// Both halves of a mirrored piece.
std::array<Poly, 2> Halves(const Poly& right) { return {right, MirrorX(right)}; }

// The whole piece from its right half (root points on the centreline), for edges that must not
// show a seam down the middle.
Poly WholeOf(const Poly& right) {
    Poly whole = right;
    for (size_t i = right.size(); i-- > 0;) {
        Vec2 p = right[i];
        if (std::abs(p.x) < 1e-4f) continue;
        whole.push_back({-p.x, p.y});
    }
    return whole;
}

void FillClipped(VectorCanvas& c, const Poly& piece, const Poly& region, const Paint& paint) {
    Fill(c, ClipConvex(piece, region), paint);
}

// Irregular blotches of the second camouflage colour over a convex piece.
void Camouflage(VectorCanvas& c, const Poly& piece, Color mottle, uint32_t seed) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (Vec2 v : piece) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    const int blobs = 2 + int((x1 - x0) * (y1 - y0) / 180.0f);
    for (int i = 0; i < blobs; ++i) {
        Vec2 center{engine::lerp(x0, x1, Hash01(i, 1, seed)), engine::lerp(y0, y1, Hash01(i, 2, seed))};
        float r = 3.5f + 4.5f * Hash01(i, 3, seed);
        Poly knots;
        for (int k = 0; k < 7; ++k) {
            float a = (float(k) / 7.0f) * 2 * engine::kPi;
            float rr = r * (0.6f + 0.6f * Hash01(i * 7 + k, 4, seed));
            knots.push_back(center + Vec2{std::cos(a) * rr * 1.4f, std::sin(a) * rr * 0.8f});
        }
        FillClipped(c, SmoothClosed(knots, 5), piece, mottle.withAlpha(0.8f));
    }
}

// A thin recessed line (panel joint) across a piece: dark below, a hairline of light above.
void PanelBand(VectorCanvas& c, const Poly& piece, const Poly& band, float alpha = 0.28f) {
    FillClipped(c, piece, band, Color(0, 0, 0, alpha));
}

void Roundel(VectorCanvas& c, Vec2 at, float r, const Livery& l) {
    if (l.user) {
        c.fillCircle(at, r + 0.6f, Color(0.07f, 0.08f, 0.1f, 0.5f));
        c.fillCircle(at, r, Hex(0x1f3a82));
        c.fillCircle(at, r * 0.66f, Hex(0xf1efe6));
        c.fillCircle(at, r * 0.34f, Hex(0xc8202f));
        c.fillCircle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.55f, Color(1, 1, 1, 0.08f));
        return;
    }
    Fill(c, RegularPolygon(at, r * 1.22f, 4), Color(0.07f, 0.08f, 0.1f, 0.5f));
    Fill(c, RegularPolygon(at, r * 1.12f, 4), Hex(0xf1efe6));
    Fill(c, RegularPolygon(at, r * 0.84f, 4), l.trim);
    Fill(c, RegularPolygon(at, r * 0.34f, 4), Hex(0x2a1412));
}

void Propeller(VectorCanvas& c, Vec2 hub, float radius, int blades, const Livery& l, int grade) {
    // The spinning disc is seen edge-on from above: a flat, blurred band across the nose.
    c.fillEllipse(hub, {radius, radius * 0.2f}, 0,
                  Paint::radial(hub, radius, {{0, Color(0.15f, 0.16f, 0.17f, 0.42f)},
                                              {0.7f, Color(0.2f, 0.21f, 0.22f, 0.3f)},
                                              {1, Color(0.25f, 0.25f, 0.25f, 0.05f)}}));
    for (int i = 0; i < blades; ++i) {
        float x = radius * (0.35f + 0.6f * float(i) / float(std::max(1, blades - 1)));
        for (float side : {1.0f, -1.0f})
            c.fillEllipse(hub + Vec2{side * x * (i % 2 ? 0.8f : 1.0f), 0.4f}, {2.2f, 0.7f}, 0,
                          Color(0.08f, 0.08f, 0.09f, 0.22f));
    }
    if (grade >= 2) {  // painted blade tips
        c.fillEllipse(hub + Vec2{radius * 0.92f, 0}, {1.6f, 0.9f}, 0, l.trim.withAlpha(0.55f));
        c.fillEllipse(hub + Vec2{-radius * 0.92f, 0}, {1.6f, 0.9f}, 0, l.trim.withAlpha(0.55f));
    }
    const Vec2 cone = hub + Vec2{0, -1.6f};
    c.fillEllipse(cone, {3.3f, 4.2f}, 0, l.line);
    c.fillEllipse(cone, {2.7f, 3.6f}, 0, Dome(cone, 3.4f, l.spinner));
}

void Canopy(VectorCanvas& c, Vec2 center, Vec2 radii, const Livery& l) {
    Poly glass = Ellipse(center, radii, 0, 48);
    Halo(c, glass, 0.7f, Darker(l.skin, 0.6f));
    Fill(c, glass, Paint::linear(center + Vec2{-radii.x, radii.y}, center + Vec2{radii.x, -radii.y},
                                 {{0, Lighter(l.glass, 0.55f)}, {0.35f, l.glass}, {1, Darker(l.glass, 0.55f)}}));
    for (float t : {0.28f, -0.25f})  // frame bars
        FillClipped(c, glass, BandY(center.y + radii.y * t - 0.35f, center.y + radii.y * t + 0.35f),
                    Darker(l.skin, 0.35f));
    c.fillEllipse(center + Vec2{-radii.x * 0.35f, radii.y * 0.3f}, {radii.x * 0.28f, radii.y * 0.4f}, 0,
                  Color(1, 1, 1, 0.55f));
}

void Checker(VectorCanvas& c, const Poly& piece, float y0, float y1, float cell, Color a, Color b) {
    FillClipped(c, piece, BandY(y0, y1), a);
    for (int row = 0; float(row) * cell + y0 < y1; ++row) {
        for (int col = -8; col < 8; ++col) {
            if ((row + col) % 2 == 0) continue;
            engine::Rect r{float(col) * cell, y0 + float(row) * cell, cell, cell};
            FillClipped(c, piece, Rect(r), b);
        }
    }
}

void PaintBody(VectorCanvas& c, const Body& b, const Livery& l, int grade, uint32_t seed) {
    Fill(c, b.shape, CylinderAcross(b.cx - b.halfWidth, b.cx + b.halfWidth, l.skin));
    if (Camouflaged(grade)) {
        Poly camo = ClipConvex(b.shape, BandY(b.tailY, b.cowlY));
        Camouflage(c, camo, l.mottle, seed);
    }
    // Anti-glare or glass at the nose, then the coloured cowling of the grade.
    if (b.glazedNose) {
        Poly nose = ClipConvex(b.shape, BandY(b.cowlY, 1000));
        Fill(c, nose, Paint::linear({b.cx - b.halfWidth, b.noseY}, {b.cx + b.halfWidth, b.cowlY},
                                    {{0, Lighter(l.glass, 0.6f)}, {0.4f, l.glass}, {1, Darker(l.glass, 0.5f)}}));
        for (float y = b.cowlY + 2.2f; y < b.noseY; y += 2.6f)
            FillClipped(c, nose, BandY(y, y + 0.45f), Darker(l.skin, 0.45f));
        FillClipped(c, nose, BandX(b.cx - 0.3f, b.cx + 0.3f), Darker(l.skin, 0.45f));
        if (grade >= 1) FillClipped(c, b.shape, BandY(b.cowlY - 2.4f, b.cowlY), l.trim);
    } else if (grade == 3) {
        Checker(c, b.shape, b.cowlY, b.noseY + 2, 2.4f, l.edge, Hex(0x1b1b1d));
    } else if (grade >= 1) {
        FillClipped(c, b.shape, BandY(b.cowlY, 1000), Paint::linear({b.cx - b.halfWidth, 0}, {b.cx + b.halfWidth, 0},
                    {{0, Darker(l.trim, 0.35f)}, {0.35f, Lighter(l.trim, 0.25f)}, {1, Darker(l.trim, 0.4f)}}));
    } else {
        FillClipped(c, b.shape, BandY(b.cowlY + 0.2f, b.cowlY + 0.9f), Color(0, 0, 0, 0.3f));
    }
    if (b.radialCowl) {
        FillClipped(c, b.shape, BandY(b.noseY - 3.4f, b.noseY - 2.2f), Color(1, 1, 1, 0.3f));
        FillClipped(c, b.shape, BandY(b.cowlY - 0.8f, b.cowlY + 0.4f), Color(0, 0, 0, 0.45f));
        Poly gills = ClipConvex(b.shape, BandY(b.cowlY - 3.6f, b.cowlY - 0.8f));
        for (float x = -b.halfWidth + 1.2f; x < b.halfWidth; x += 1.7f)
            FillClipped(c, gills, BandX(b.cx + x, b.cx + x + 0.5f), Color(0, 0, 0, 0.35f));
    }
    // Racing or ace stripe down the spine.
    if (grade >= 2 && b.fin) FillClipped(c, ClipConvex(b.shape, BandY(b.tailY + 4, b.cowlY)), BandX(b.cx - 1.4f, b.cx + 1.4f),
                                         grade == 3 ? l.edge.withAlpha(0.9f) : l.trim2.withAlpha(0.85f));
    // Panel joints across the body.
    for (float t : {0.3f, 0.62f}) {
        float y = engine::lerp(b.tailY, b.cowlY, t);
        PanelBand(c, b.shape, BandY(y, y + 0.35f), 0.22f);
    }
    if (b.tailBand && grade >= 1) {
        float y = std::max(b.tailY + 14, -30.0f);
        FillClipped(c, b.shape, BandY(y, y + 3.2f), l.trim2);
        if (grade >= 2) FillClipped(c, b.shape, BandY(y + 3.2f, y + 4.6f), l.trim);
    }
    if (b.exhaustY1 > b.exhaustY0) {
        for (float y = b.exhaustY0; y <= b.exhaustY1; y += 3.0f) {
            for (float side : {1.0f, -1.0f}) {
                Vec2 at{b.cx + side * (b.halfWidth - 0.9f), y};
                c.fillEllipse(at, {0.9f, 1.2f}, 0, Hex(0x1d1e20));
                if (grade >= 2) c.fillEllipse(at + Vec2{0, -0.6f}, {0.5f, 0.6f}, 0, Hex(0xff9a3c, 0.8f));
            }
        }
    }
    // A long soft sheen along the lit side.
    c.fillEllipse({b.cx - b.halfWidth * 0.38f, engine::lerp(b.tailY, b.noseY, 0.55f)},
                  {b.halfWidth * 0.22f, (b.noseY - b.tailY) * 0.28f}, 0, Color(1, 1, 1, 0.12f));
    if (b.fin) {
        Poly fin = Ellipse({b.cx, b.tailY + 8.5f}, {1.25f, 9}, 0, 32);
        Halo(c, fin, 0.4f, Darker(l.skin, 0.6f));
        // The rivals paint their rudders red from the start; the player's get colour with grade.
        const bool painted = grade >= 1 || !l.user;
        Fill(c, fin, CylinderAcross(b.cx - 1.25f, b.cx + 1.25f, painted ? l.trim : Darker(l.skin, 0.1f)));
    }
}

void PaintWingHalf(VectorCanvas& c, const Poly& wing, const Airframe& a, const Livery& l, int grade, bool right) {
    const float top = MaxY(wing), bottom = MinY(wing), span = MaxX(right ? wing : MirrorX(wing));
    const float sx = right ? 1.0f : -1.0f;
    // A lit sliver along the leading edge: the wing in a light tone, then the surface shifted back.
    Fill(c, wing, Lighter(l.skin, 0.38f));
    Fill(c, ClipConvex(Translate(wing, {0, -1.1f}), wing), SheenAlong({0, top}, {0, bottom}, l.skin));
    if (Camouflaged(grade)) Camouflage(c, wing, l.mottle, a.seed + (right ? 0 : 101));
    if (grade >= 1) {  // a broad band across the wing inboard of the marking
        const float outer = a.marking.x - a.markingRadius - 1.5f, inner = std::max(outer - span * 0.14f, 6.0f);
        FillClipped(c, wing, right ? BandX(inner, outer) : BandX(-outer, -inner), grade >= 2 ? l.trim2 : l.trim);
    }
    if (grade >= 2) {  // coloured tips, and two stripes beside the marking where they fit
        const float tip = span * 0.8f, width = span * 0.06f;
        FillClipped(c, wing, right ? BandX(tip, 1000) : BandX(-1000, -tip), l.trim);
        float s0 = a.marking.x + a.markingRadius + 1.2f;
        if (s0 + 2 * width > tip) s0 = a.marking.x - a.markingRadius - 1.2f - 2 * width;
        const float s1 = s0 + width, s2 = s1 + width;
        FillClipped(c, wing, right ? BandX(s0, s1) : BandX(-s1, -s0), l.trim2);
        FillClipped(c, wing, right ? BandX(s1, s2) : BandX(-s2, -s1), l.trim);
    }
    // Spar and flap joints, the aileron.
    PanelBand(c, wing, BandY(a.flapY, a.flapY + 0.4f, a.flapSlope * sx));
    PanelBand(c, wing, BandY(top - (top - bottom) * 0.28f, top - (top - bottom) * 0.28f + 0.3f, a.flapSlope * sx), 0.14f);
    Poly aileronZone = ClipConvex(wing, BandY(-1000, a.flapY + 0.4f, a.flapSlope * sx));
    PanelBand(c, aileronZone, right ? BandX(span * 0.55f, span * 0.55f + 0.4f) : BandX(-span * 0.55f - 0.4f, -span * 0.55f));
}

void Guns(VectorCanvas& c, const Airframe& a) {
    for (Vec2 g : a.guns) {
        for (float side : {1.0f, -1.0f}) {
            Vec2 at{g.x * side, g.y};
            c.fillRoundedRect({at.x - 0.55f, at.y - 1, 1.1f, 4.2f}, 0.5f, Hex(0x222427));
            c.fillRoundedRect({at.x - 0.25f, at.y - 0.6f, 0.4f, 3.6f}, 0.2f, Lighter(Hex(0x5a5f66), 0.2f));
        }
    }
}

void PaintFighter(VectorCanvas& c, const Airframe& a, const Livery& l, int grade) {
    const auto wings = Halves(a.wingHalf);
    const auto tails = Halves(a.tailHalf);
    // The ace's glow, then the outline pass under every piece.
    if (grade == 3) {
        for (const Poly& p : wings) Glow(c, p, 9, l.glow);
        for (const Poly& p : tails) Glow(c, p, 9, l.glow);
        for (const Body& b : a.bodies) Glow(c, b.shape, 9, l.glow);
    }
    for (const Poly& p : wings) Halo(c, p, 1.3f, l.line);
    for (const Poly& p : tails) Halo(c, p, 1.3f, l.line);
    for (const Body& b : a.nacelles) Halo(c, b.shape, 1.3f, l.line);
    for (const Body& b : a.bodies) Halo(c, b.shape, 1.3f, l.line);

    for (int i = 0; i < 2; ++i) {
        Fill(c, tails[i], SheenAlong({0, MaxY(tails[i])}, {0, MinY(tails[i])}, l.skin));
        PanelBand(c, tails[i], BandY(MinY(tails[i]) + 2.2f, MinY(tails[i]) + 2.6f), 0.3f);
        // Tailplane tips from the first grade, most of the tailplane from the second.
        const float from = MaxX(tails[0]) * (grade >= 2 ? 0.4f : 0.78f);
        if (grade >= 1) FillClipped(c, tails[i], i == 0 ? BandX(from, 1000) : BandX(-1000, -from), l.trim);
    }
    if (grade == 3) Rim(c, Offset(WholeOf(a.tailHalf), -0.45f), 0.9f, l.edge);
    for (int i = 0; i < 2; ++i) PaintWingHalf(c, wings[i], a, l, grade, i == 0);
    if (grade == 3) Rim(c, Offset(WholeOf(a.wingHalf), -0.55f), 1.1f, l.edge);
    for (int i = 0; i < 2; ++i) {
        Vec2 at{i == 0 ? a.marking.x : -a.marking.x, a.marking.y};
        Roundel(c, at, a.markingRadius, l);
    }
    if (grade >= 2) Guns(c, a);
    for (const Body& b : a.nacelles) PaintBody(c, b, l, grade, a.seed + 7);
    for (size_t i = 0; i < a.bodies.size(); ++i) PaintBody(c, a.bodies[i], l, grade, a.seed + 13 + uint32_t(i));
    Canopy(c, a.canopyCenter, a.canopyRadii, l);
    if (grade == 3) {  // victory stars beside the cockpit
        for (int i = 0; i < 3; ++i)
            Fill(c, Star({a.canopyCenter.x + 7.5f + float(i) * 3.4f, a.canopyCenter.y - 10}, 1.5f, 0.65f, 5), l.edge);
    }
    for (const Body& b : a.nacelles) Propeller(c, {b.cx, b.noseY}, b.propRadius, b.blades, l, grade);
    for (const Body& b : a.bodies) {
        if (b.propRadius <= 0) continue;
        if (b.contraProp) Propeller(c, {b.cx, b.noseY - 3.2f}, b.propRadius * 0.96f, b.blades, l, grade);
        Propeller(c, {b.cx, b.noseY}, b.propRadius, b.blades, l, grade);
    }
}

engine::RgbaImage DrawFighter(const Airframe& a, bool user, int grade) {
    VectorCanvas c = MakeCanvas(kFighterPixels, kFighterPixels, kFighterUnits);
    PaintFighter(c, a, LiveryOf(user, grade), grade);
    return c.image();
}

void PaintSilhouette(VectorCanvas& c, const Airframe& a, const Paint& paint) {
    for (const Poly& p : Halves(a.wingHalf)) Fill(c, Offset(p, 1), paint);
    for (const Poly& p : Halves(a.tailHalf)) Fill(c, Offset(p, 1), paint);
    for (const Body& b : a.nacelles) Fill(c, Offset(b.shape, 1), paint);
    for (const Body& b : a.bodies) Fill(c, Offset(b.shape, 1), paint);
}

// The bare silhouette: every piece in one colour.
engine::RgbaImage DrawSilhouette(const Airframe& a) {
    VectorCanvas c = MakeCanvas(kFighterPixels, kFighterPixels, kFighterUnits);
    PaintSilhouette(c, a, engine::colors::black);
    return c.image();
}

}  // namespace

void PaintFighterPicture(VectorCanvas& c, int tType, bool tIsUser, int tGrade) {
    PaintFighter(c, AirframeOf(tType), LiveryOf(tIsUser, tGrade), tGrade);
}

void PaintFighterSilhouette(VectorCanvas& c, int tType, const Paint& tPaint) { PaintSilhouette(c, AirframeOf(tType), tPaint); }

void DrawFighters(Sheet& tSheet, int tType) {
    const Airframe a = AirframeOf(tType);
    for (bool user : {true, false})
        for (int grade = 0; grade < 4; ++grade)
            tSheet.Add(FlightSpriteName(user, tType, grade), DrawFighter(a, user, grade), kFighterPixelsPerUnit);
    tSheet.Add("flight/shadow/" + std::to_string(tType), BlurredSilhouette(DrawSilhouette(a), 3, Color(0, 0.05f, 0.1f, 0.35f)),
               kFighterPixelsPerUnit);
}

// The escort: the interceptor's airframe, small and plain, in each side's colours.
void DrawWingmen(Sheet& tSheet) {
    const Airframe a = Interceptor();
    for (bool user : {true, false}) {
        VectorCanvas c = MakeCanvas(96, 96, kFighterUnits);
        PaintFighter(c, a, LiveryOf(user, 1), 1);
        tSheet.Add(user ? "wingman/user" : "wingman/ai", c.image(), 40);
    }
}

}  // namespace art
