// The studio's three other games, for the house advertisement: a key art card for each (its
// scene and its title lettering) and a small app tile with its mascot.
//   0 Pebble Pop: a match-three puzzle of shiny pebbles in a tide pool, kept by a crab;
//   1 Canyon Karts: kart racing down a desert canyon at sunset;
//   2 Lucky Lure: fishing in a lagoon, a big fish chasing a four-leaf-clover lure.
// The cards are drawn in pixels round their centre (x -256..256, y -144..144), the tiles in a
// 100-unit box.
#include <cmath>

#include "content/art/ArtGroups.h"
#include "content/art/Lettering.h"

namespace art {
namespace {

using engine::VectorCanvas;

// Paints one game's advertisement as two sprites, a wide card and a square tile, and adds both to
// a sheet. DrawHouseAd picks the card painter from a table by game number, and DrawTile reuses the
// same mascot routines at a smaller scale. Each painter works back to front on its own canvas, so
// the order of calls decides what hides what. The mascots draw in their own units between a pushed
// and a popped transform, with y pointing up. The card painters cut the rounded corners from the
// finished pixels, after the last title is drawn.
constexpr int kCardWidth = 512, kCardHeight = 288;
constexpr int kTileSize = 128;

const Color kWhite = Hex(0xffffff);

// Colour a sits at the top and b at the bottom. The coordinates are those of the drawing, not
// fractions of the shape, so callers pass the span they are about to fill.
Paint Vertical(float top, float bottom, Color a, Color b) { return Paint::linear({0, top}, {0, bottom}, {{0, a}, {1, b}}); }

// A soft disc at 0.4 of the given alpha lies under a four-pointed star whose inner radius is a
// fifth of the outer, so one alpha fades both together.
void Sparkle(VectorCanvas& c, Vec2 at, float r, float alpha = 1) {
    SoftDot(c, at, r, Color(1, 1, 1, 0.4f * alpha));
    Fill(c, Star(at, r, r * 0.2f, 4, 0), Color(1, 1, 1, alpha));
}

void Bubble(VectorCanvas& c, Vec2 at, float r) {
    // The rim scales with the bubble but stops at 1.2, so small bubbles keep a visible edge: r 4
    // would give 0.64 and gets 1.2, while r 10 gets 1.6.
    Ring(c, at, r, std::max(1.2f, r * 0.16f), Color(1, 1, 1, 0.55f));
    c.fillCircle(at, r, Color(1, 1, 1, 0.12f));
    c.fillEllipse(at + Vec2{-r * 0.35f, r * 0.35f}, {r * 0.3f, r * 0.18f}, 35, Color(1, 1, 1, 0.8f));
}

// Title lettering in the studio's style: ink outline, a dark side and a glossy face.
void Title(VectorCanvas& c, std::string_view text, Vec2 at, float cap, float slant, Color top, Color bottom, Color side) {
    // Outline, depth and weight all follow the cap height, so titles of different sizes keep the
    // same look. A cap of 50 gives an outline 6 wide and a side face pushed 2.5 right and 6.5
    // down.
    const LetterStyle style{.capHeight = cap, .weight = 0.3f, .slant = slant, .tracking = 0.06f};
    DrawLetters(c, text, at, style,
                {.face = LetterGloss(at.y, cap, top, bottom), .outline = kInk, .outlineWidth = cap * 0.12f, .depth = side,
                 .depthOffset = Vec2{0.05f, -0.13f} * cap, .depthSteps = 3, .shine = Color(1, 1, 1, 0.5f)});
}

// --- Pebble Pop -----------------------------------------------------------------------------

constexpr uint32_t kPebbleColors[5] = {0xff5a6a, 0xffc83a, 0x5ad86a, 0x4aa8ff, 0xb070f0};

// A glossy pebble of kind 0..4 (round, cushion, drop, hexagon, star), radius r.
void Pebble(VectorCanvas& c, Vec2 at, float r, int kind) {
    Poly shape;
    switch (kind) {
        case 0: shape = Ellipse(at, {r, r * 0.9f}, 0, 40); break;
        case 1: shape = RoundedRect({at.x - r * 0.88f, at.y - r * 0.88f, r * 1.76f, r * 1.76f}, r * 0.45f, 6); break;
        // MirroredSmooth takes the right half of an outline and reflects it about x = 0, so the
        // drop has to be built at the origin and moved to its place afterwards.
        case 2: shape = Translate(MirroredSmooth({{0, r * 1.05f}, {r * 0.55f, r * 0.1f}, {r * 0.8f, -r * 0.45f}, {0, -r * 0.95f}}, 8), at); break;
        case 3: shape = RegularPolygon(at, r, 6, 0); break;
        default: shape = Star(at, r * 1.08f, r * 0.62f, 5); break;
    }
    // The kind indexes the colour table directly, so it must be 0 to 4, even though the switch
    // above has a default branch.
    const Color base = Hex(kPebbleColors[kind]);
    // Shadow, ink rim and face go down in that order, each covering the middle of the one before.
    // The shadow is shifted right and down, away from the highlight at the upper left.
    Fill(c, Translate(shape, {r * 0.1f, -r * 0.14f}), Color(0, 0.1f, 0.15f, 0.3f));
    Halo(c, shape, r * 0.1f, kInk);
    Fill(c, shape, Paint::radial(at + Vec2{-r * 0.3f, r * 0.35f}, r * 1.5f,
                                 {{0, Lighter(base, 0.55f)}, {0.35f, base}, {1, Darker(base, 0.45f)}}));
    c.fillEllipse(at + Vec2{-r * 0.32f, r * 0.38f}, {r * 0.32f, r * 0.18f}, 35, Color(1, 1, 1, 0.75f));
}

// The crab that keeps the pool, holding a pebble up in one claw; about 120 x 110 at scale 1.
void Crab(VectorCanvas& c, Vec2 at, float s, bool withPebble) {
    // From here to the pop, coordinates are the crab's own, with its body centred on the origin.
    // The pop matters because the card goes on drawing in card coordinates after the crab.
    c.pushTransform(engine::Affine2::trs(at, 0, {s, s}));
    const Paint shell = Paint::radial({-12, 14}, 60, {{0, Hex(0xff9a6a)}, {0.5f, Hex(0xf0502a)}, {1, Hex(0xa82418)}});
    for (float side : {-1.0f, 1.0f}) {  // legs
        for (int i = 0; i < 3; ++i) {
            const float y = -6 - 9.0f * float(i);
            // Limbs are drawn twice along the same points, wide in ink and then narrow in colour.
            // Widths 9 and 4.5 leave an ink edge of 2.25 on either side.
            Line(c, {{side * 30, y}, {side * 52, y - 4}, {side * 58, y - 16}}, 9, kInk);
            Line(c, {{side * 30, y}, {side * 52, y - 4}, {side * 58, y - 16}}, 4.5f, Hex(0xd8402a));
        }
    }
    // Arms and claws: the right one raised.
    const Vec2 claws[2] = {{-50, 8}, {44, 50}};
    // The arms start inside the body ellipse, which is painted later and hides their roots. They
    // end at the claw positions, so moving an entry of claws carries the arm, the claw and the
    // held pebble along.
    Line(c, {{-26, 0}, {-44, 2}, claws[0]}, 11, kInk);
    Line(c, {{-26, 0}, {-44, 2}, claws[0]}, 5, Hex(0xe8462a));
    Line(c, {{26, 6}, {40, 22}, claws[1]}, 11, kInk);
    Line(c, {{26, 6}, {40, 22}, claws[1]}, 5, Hex(0xe8462a));
    for (int i = 0; i < 2; ++i) {
        const Vec2 p = claws[i];
        const float turn = i == 0 ? 150.0f : 40.0f;
        // Both halves of a claw are modelled at the origin, then rotated and moved to the end of
        // the arm. The two halves differ by 70 degrees, which opens the pincer: the raised one
        // uses -50 and 20.
        const Poly lower = Transform(MirroredSmooth({{0, 12}, {10, 8}, {12, -4}, {0, -10}}, 6), p, turn - 90);
        const Poly upper = Transform(Poly{{0, 0}, {22, 8}, {18, 16}, {2, 12}}, p, turn - 20);
        Inked(c, lower, shell, 4);
        Inked(c, upper, shell, 4);
    }
    // The held pebble is placed relative to the raised claw, at (54, 72) in crab units. That makes
    // it the highest point of the figure, 85 with its radius of 13, which limits the scale in
    // tight frames.
    if (withPebble) Pebble(c, claws[1] + Vec2{10, 22}, 13, 3);
    const Poly body = Ellipse({0, 0}, {38, 27}, 0, 48);
    Inked(c, body, shell, 5);
    c.fillEllipse({-12, 12}, {14, 6}, 20, Color(1, 1, 1, 0.35f));
    // Eyes on stalks, a smile.
    for (float side : {-1.0f, 1.0f}) {
        // The pupils shift outward with side, but the glint is then moved 1.5 left for both eyes,
        // so the light seems to come from one direction instead of being mirrored.
        const Vec2 eye{side * 13, 38};
        Line(c, {{side * 9, 18}, eye}, 8, kInk);
        Line(c, {{side * 9, 18}, eye}, 3.5f, Hex(0xe8462a));
        c.fillCircle(eye, 11, kInk);
        c.fillCircle(eye, 8.5f, kWhite);
        c.fillCircle(eye + Vec2{side * 1.5f, -1}, 4.5f, kInk);
        c.fillCircle(eye + Vec2{side * 1.5f - 1.5f, 0.5f}, 1.6f, kWhite);
    }
    c.stroke(engine::Path().moveTo({-12, 2}).quadTo({0, -10}, {12, 2}), 4, kInk);
    for (float side : {-1.0f, 1.0f}) c.fillEllipse({side * 22, -2}, {6, 4}, 0, Hex(0xff8a9a, 0.7f));
    c.popTransform();
}

// Paints water, light shafts, sand, board, crab, bubbles and title in that order. The unit height
// given to the canvas equals its pixel height, so one drawing unit is one pixel here.
engine::RgbaImage DrawPebblePop() {
    VectorCanvas c = MakeCanvas(kCardWidth, kCardHeight, kCardHeight);
    Fill(c, Rect({-256, -144, 512, 288}), Paint::radial({-120, 160}, 520, {{0, Hex(0x9ff4f4)}, {0.45f, Hex(0x3cc4d8)}, {1, Hex(0x126a94)}}));
    for (int i = 0; i < 5; ++i) {  // light from above
        const float x = -200 + 110.0f * float(i);
        // The shafts run from y 150 to -150, past both card edges, so their ends stay out of
        // sight. They widen from 40 to 70 on the way down.
        Fill(c, {{x, 150}, {x + 40, 150}, {x + 150, -150}, {x + 80, -150}}, Color(1, 1, 1, 0.07f));
    }
    Poly sand{{-256, -144}, {256, -144}};
    // The two bottom corners are already listed left to right, so the wavy top must be walked back
    // from right to left. Counting up instead would make the outline cross itself.
    for (int i = 12; i >= 0; --i) sand.push_back({-256 + 512.0f * float(i) / 12, -96 + 10 * std::sin(float(i) * 0.9f)});
    Fill(c, sand, Vertical(-86, -144, Hex(0xffe6a8), Hex(0xe0a860)));
    for (int i = 0; i < 14; ++i) c.fillCircle({-240 + 37.0f * float(i), -128 + 14 * Hash01(i, 1, 3)}, 2 + 2 * Hash01(i, 2, 3), Hex(0xc08a48, 0.6f));
    // The board: a tray of pebbles, one of them popping.
    const engine::Rect tray{-28, -112, 268, 176};
    c.fillRoundedRect({tray.x + 4, tray.y - 6, tray.w, tray.h}, 22, Color(0, 0.1f, 0.15f, 0.35f));
    c.fillRoundedRect(tray, 22, kInk);
    // The insets nest: 5 pixels of ink show around the wooden rim, and the sunken panel at inset
    // 13 leaves 8 pixels of that rim visible.
    c.fillRoundedRect({tray.x + 5, tray.y + 5, tray.w - 10, tray.h - 10}, 18, Vertical(tray.y + tray.h, tray.y, Hex(0xfff2d0), Hex(0xe8c890)));
    c.fillRoundedRect({tray.x + 13, tray.y + 13, tray.w - 26, tray.h - 26}, 12, Hex(0x1a6a8a, 0.55f));
    // Entries are pebble kinds, so they must stay within 0 to 4. Row 0 is the bottom row, because
    // y grows with the row number.
    const int layout[4][6] = {{0, 1, 3, 3, 4, 2}, {2, 0, 1, 4, 0, 3}, {4, 2, 2, 1, 3, 1}, {1, 3, 0, 0, 2, 4}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            // The grid just fits the sunken panel. The last pebble, column 5 and row 3, sits at
            // (202, 31) and reaches 217 and 46 with its radius of 15, while the panel ends at 227
            // and 51.
            const Vec2 at{tray.x + 38 + 38.4f * float(col), tray.y + 32 + 37.0f * float(row)};
            if (row == 2 && col == 2) continue;  // the popped one
            Pebble(c, at, 15, layout[row][col]);
        }
    }
    // This repeats the cell formula for the column and row skipped above, giving (86.8, -6). A
    // change to the skipped cell or to the spacing has to be made here too, or the burst misses
    // the gap.
    const Vec2 pop{tray.x + 38 + 38.4f * 2, tray.y + 32 + 37.0f * 2};
    Fill(c, Star(pop, 26, 12, 8, 10), Hex(0xfff3a6, 0.9f));
    Fill(c, Star(pop, 14, 6, 8, 30), kWhite);
    for (int i = 0; i < 6; ++i) Sparkle(c, pop + Polar(60.0f * float(i) + 15, 30 + 6 * Hash01(i, 0, 9)), 5);
    Crab(c, {-150, -58}, 1.05f, true);
    for (int i = 0; i < 7; ++i) Bubble(c, {-230 + 70.0f * float(i) + 20 * Hash01(i, 4, 2), -20 + 80 * Hash01(i, 5, 2)}, 4 + 6 * Hash01(i, 6, 2));
    Title(c, "PEBBLE POP", {0, 100}, 46, 0.08f, Hex(0xfff27a), Hex(0xff6a9a), Hex(0x5a1a6a));
    Sparkle(c, {200, 126}, 12);
    engine::RgbaImage image = c.image();
    // The backdrop fills the full rectangle, so the corners are cut from the image at the end,
    // where the cut applies to all the layers at once.
    RoundCorners(image, 18);
    return image;
}

// --- Canyon Karts ---------------------------------------------------------------------------

constexpr float kHorizon = -18;

// A kart seen from behind, flames from its pipes; about 190 x 120 at scale 1.
void Kart(VectorCanvas& c, Vec2 at, float s) {
    c.pushTransform(engine::Affine2::trs(at, 0, {s, s}));
    c.fillEllipse({0, -50}, {96, 14}, 0, Color(0.2f, 0.05f, 0, 0.35f));
    for (float side : {-1.0f, 1.0f}) {  // exhaust flames
        // The flames start at the pipe mouths, y -22, inside the body outline. The body is painted
        // later and covers their upper part down to its lower edge, and the pipes themselves are
        // drawn on top of the body after that.
        const Vec2 pipe{side * 22, -22};
        Fill(c, {pipe + Vec2{-7, 0}, pipe + Vec2{7, 0}, pipe + Vec2{side * 4, -34}}, Hex(0xff6a1a, 0.85f));
        Fill(c, {pipe + Vec2{-4, 0}, pipe + Vec2{4, 0}, pipe + Vec2{side * 2, -20}}, Hex(0xffe27a));
    }
    for (float side : {-1.0f, 1.0f}) {  // rear tyres
        // The right tyre spans x 56 to 100, so its inner 8 units lie behind the body, whose half
        // width is 64. The tyres therefore have to be painted first.
        const Poly tyre = RoundedRect({side * 78 - 22, -52, 44, 60}, 14);
        Inked(c, tyre, Vertical(8, -52, Hex(0x3a3a44), Hex(0x14141a)), 5);
        for (int i = 0; i < 4; ++i) Fill(c, Rect({side * 78 - 20, -44 + 14.0f * float(i), 40, 4}), Hex(0x55555f));
    }
    const Poly body = Mirrored({{0, 22}, {52, 18}, {64, 0}, {60, -26}, {0, -30}});
    Inked(c, body, Paint::linear({0, 22}, {0, -30}, {{0, Hex(0xff6a4a)}, {0.5f, Hex(0xe8302a)}, {1, Hex(0x9a1a1a)}}), 5);
    Fill(c, Mirrored({{0, 4}, {40, 2}, {44, -8}, {0, -10}}), Hex(0xffffff, 0.9f));
    Fill(c, RoundedRect({-16, -24, 32, 12}, 3), Hex(0xffe27a));
    for (float side : {-1.0f, 1.0f}) {
        c.fillCircle({side * 22, -22}, 7, kInk);
        c.fillCircle({side * 22, -22}, 4.5f, Hex(0x8a949c));
    }
    // The spoiler on its struts.
    for (float side : {-1.0f, 1.0f}) Inked(c, Rect({side * 34 - 3, 18, 6, 22}), Hex(0x3a3a44), 4);
    // The wing starts at y 36 and the struts end at 40, so painting it after them hides their
    // tops.
    Inked(c, RoundedRect({-70, 36, 140, 16}, 5), Paint::linear({0, 52}, {0, 36}, {{0, Hex(0x4a4a56)}, {1, Hex(0x1e1e26)}}), 5);
    Fill(c, Rect({-62, 44, 124, 3}), Hex(0xffe27a));
    // The driver's helmet.
    const Poly helmet = Ellipse({0, 40}, {26, 24}, 0, 40);
    Inked(c, helmet, Dome({0, 40}, 26, Hex(0xf4f6f8)), 5);
    // Clipping a vertical band against the helmet's outline gives the stripe curved ends that
    // match the helmet's edge.
    Fill(c, ClipConvex(helmet, BandX(-6, 6)), Hex(0x2f8ee0));
    Fill(c, Translate(Star({0, 0}, 7, 3, 5), {0, 46}), Hex(0xffc83a));
    c.popTransform();
}

// Draws a flat-topped hill that narrows unevenly, to 0.34 of its width on the left and 0.38 on the
// right, with a lighter strip 6 high along the top. Its foot reaches 4 below the horizon, so the
// ground must be painted afterwards to hide it.
void Mesa(VectorCanvas& c, float x, float w, float h, Color color) {
    Fill(c, Poly{{x - w * 0.5f, kHorizon - 4}, {x + w * 0.5f, kHorizon - 4}, {x + w * 0.38f, kHorizon + h}, {x - w * 0.34f, kHorizon + h}}, color);
    Fill(c, Poly{{x - w * 0.34f, kHorizon + h}, {x + w * 0.38f, kHorizon + h}, {x + w * 0.36f, kHorizon + h - 6}, {x - w * 0.32f, kHorizon + h - 6}},
         Lighter(color, 0.15f));
}

engine::RgbaImage DrawCanyonKarts() {
    VectorCanvas c = MakeCanvas(kCardWidth, kCardHeight, kCardHeight);
    Fill(c, Rect({-256, kHorizon, 512, 162}), Paint::linear({0, 144}, {0, kHorizon}, {{0, Hex(0x6a4ab8)}, {0.45f, Hex(0xf07a5a)}, {1, Hex(0xffd27a)}}));
    // The sun is centred 30 above the horizon with radius 44, so its lowest 14 units fall below
    // the horizon. The ground fill covers them and the sun appears to be setting.
    c.fillCircle({120, kHorizon + 30}, 44, Paint::radial({120, kHorizon + 30}, 44, {{0, Hex(0xfffbe0)}, {0.7f, Hex(0xffe27a)}, {1, Hex(0xffb24a)}}));
    SoftDot(c, {120, kHorizon + 30}, 110, Hex(0xfff0a0, 0.35f));
    Mesa(c, -190, 130, 74, Hex(0xb8482e));
    Mesa(c, -70, 90, 46, Hex(0xc8583a));
    Mesa(c, 210, 150, 96, Hex(0xa83e2a));
    Mesa(c, 60, 70, 30, Hex(0xd06a44));
    Fill(c, Rect({-256, -144, 512, kHorizon + 144}), Vertical(kHorizon, -144, Hex(0xf0a050), Hex(0xc8602a)));
    // The road runs to the vanishing point, kerbs striped red and white, dashes down the middle.
    const Vec2 vanish{-10, kHorizon};
    // Maps a depth u and a sideways position to the card. At u = 0 the road is 12 to each side of
    // the vanishing point and it widens by 260 per unit while dropping 150. Side 0 is the middle,
    // 1 and -1 are the edges; road(0.5, 1) gives (132, -93).
    auto road = [&](float u, float side) { return Vec2{vanish.x + side * (12 + 260 * u), kHorizon - 150 * u}; };
    Fill(c, Poly{road(0, -1), road(0, 1), road(1.1f, 1), road(1.1f, -1)}, Vertical(kHorizon, -144, Hex(0x8a6a7a), Hex(0x4a3a4e)));
    for (int i = 0; i < 10; ++i) {
        // The power of 1.6 bunches the segments towards the horizon, which gives the sense of
        // distance. The first covers about 0.025 of the depth, under 4 pixels high, and the tenth
        // about 0.155, some 23 pixels.
        const float u0 = std::pow(float(i) / 10, 1.6f), u1 = std::pow(float(i + 1) / 10, 1.6f);
        for (float side : {-1.0f, 1.0f}) {
            const Color kerb = i % 2 ? Hex(0xffffff) : Hex(0xe8302a);
            Fill(c, Poly{road(u0, side), road(u0, side * 1.08f), road(u1, side * 1.08f), road(u1, side)}, kerb);
        }
        if (i % 2 == 0) {
            // Only even segments get a dash, and it stops halfway through the segment's depth,
            // leaving longer gaps than dashes. Its width grows with depth to match the widening
            // road.
            const float um = (u0 + u1) * 0.5f, half = 1 + 5 * um;
            Fill(c, Poly{road(u0, 0) + Vec2{-half, 0}, road(u0, 0) + Vec2{half, 0}, road(um, 0) + Vec2{half, 0}, road(um, 0) + Vec2{-half, 0}},
                 Hex(0xffe27a));
        }
    }
    for (int i = 0; i < 8; ++i) {  // speed lines
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vec2 from = vanish + Vec2{side * (90 + 30.0f * float(i)), -20 - 14.0f * float(i)};
        // Stretching the offset from the vanishing point by 1.9 keeps both ends on one ray, so the
        // streaks converge where the road does. Each is a point at the far end and 6 wide at the
        // near end.
        const Vec2 to = vanish + (from - vanish) * 1.9f;
        Fill(c, {from, to + Vec2{0, 3}, to - Vec2{0, 3}}, Color(1, 1, 1, 0.35f));
    }
    for (int i = 0; i < 9; ++i) {  // dust thrown up by the tyres
        const float side = i % 2 ? 1.0f : -1.0f;
        c.fillCircle({side * (90 + 18 * Hash01(i, 1, 4)) + 4, -118 + 16 * Hash01(i, 2, 4)}, 14 + 10 * Hash01(i, 3, 4), Hex(0xffe0b0, 0.55f));
    }
    Kart(c, {4, -78}, 1.0f);
    Title(c, "CANYON", {-8, 104}, 34, 0.22f, Hex(0xfff27a), Hex(0xffa21e), Hex(0x6a1a10));
    Title(c, "KARTS", {0, 54}, 50, 0.22f, Hex(0xffe27a), Hex(0xf0461e), Hex(0x6a1a10));
    engine::RgbaImage image = c.image();
    RoundCorners(image, 18);
    return image;
}

// --- Lucky Lure -----------------------------------------------------------------------------

constexpr float kWaterline = 6;

// A four-leaf clover cast in gold, the lure; r is a leaf's size.
void CloverLure(VectorCanvas& c, Vec2 at, float r) {
    for (int i = 0; i < 4; ++i) {
        const float a = 45 + 90.0f * float(i);
        // The leaf is modelled pointing up, which is 90 degrees, so 90 is taken off its direction
        // before turning it. Directions of 45, 135, 225 and 315 leave the vertical free for the
        // hook.
        const Poly leaf = Transform(MirroredSmooth({{0, 0}, {r * 0.7f, r * 0.9f}, {r * 0.45f, r * 1.45f}, {0, r * 1.15f}}, 6), at, a - 90);
        // The gradient is given in the coordinates around the lure and does not turn with the
        // leaf, so the light falls from the upper left across the whole clover.
        Inked(c, leaf, Paint::linear(at + Vec2{-r, r}, at + Vec2{r, -r}, {{0, Hex(0xfff6b0)}, {0.5f, Hex(0xf2c230)}, {1, Hex(0xa8700c)}}), r * 0.22f);
    }
    c.fillCircle(at, r * 0.35f, Hex(0xe0443a));
    c.stroke(engine::Path().moveTo(at + Vec2{0, -r * 0.2f}).lineTo(at + Vec2{0, -r * 1.6f}).quadTo(at + Vec2{r * 0.7f, -r * 2.2f}, at + Vec2{r * 0.8f, -r * 1.4f}), r * 0.14f,
             Hex(0x8a949c));
}

// A plump round fish with its mouth open, facing +x; about 150 x 100 at scale 1.
void Fish(VectorCanvas& c, Vec2 at, float s, float turn) {
    c.pushTransform(engine::Affine2::trs(at, turn, {s, s}));
    const Paint scales = Paint::linear({0, 44}, {0, -44}, {{0, Hex(0x9ee06a)}, {0.5f, Hex(0x3aa84a)}, {1, Hex(0xf0e0a0)}});
    const Poly tail = Poly{{-50, 0}, {-80, 30}, {-72, 0}, {-80, -30}};
    // Tail and top fin are painted before the body, which covers their roots; the side fin further
    // down comes after the body because it lies on the flank.
    Inked(c, tail, Hex(0x2f8a3e), 5);
    const Poly fin = Poly{{-20, 34}, {10, 40}, {24, 30}, {-6, 28}};
    Inked(c, fin, Hex(0x2f8a3e), 4);
    // The mouth is the notch in this outline, where the point (46, -2) sits back between the lips
    // at x 58. The dark red patch filled later closes that notch.
    const Poly body = SmoothClosed(std::vector<Vec2>{{-56, 0}, {-20, 38}, {30, 34}, {58, 12}, {46, -2}, {58, -14}, {30, -34}, {-20, -36}}, 8);
    Inked(c, body, scales, 5);
    for (int i = 0; i < 3; ++i) c.stroke(engine::Path().moveTo({-30 + 16.0f * float(i), 20}).quadTo({-22 + 16.0f * float(i), 0}, {-30 + 16.0f * float(i), -20}), 2, Hex(0x1e6a2e, 0.5f));
    Fill(c, Poly{{46, -2}, {58, 12}, {62, -3}, {58, -14}}, Hex(0x7a1a2a));
    c.fillCircle({32, 12}, 10, kInk);
    c.fillCircle({32, 12}, 7.5f, kWhite);
    c.fillCircle({34, 12}, 4, kInk);
    c.fillCircle({32.5f, 13.5f}, 1.4f, kWhite);
    Inked(c, Poly{{6, -8}, {20, -22}, {-2, -20}}, Hex(0x2f8a3e), 3);
    c.fillEllipse({-4, 22}, {18, 6}, 10, Color(1, 1, 1, 0.35f));
    c.popTransform();
}

// Paints sky and shore first, then the water over the shore's foot, then what is under water. The
// crest comes after the line, lure and fish, so the surface lies in front of them.
engine::RgbaImage DrawLuckyLure() {
    VectorCanvas c = MakeCanvas(kCardWidth, kCardHeight, kCardHeight);
    Fill(c, Rect({-256, kWaterline, 512, 144 - kWaterline}), Vertical(144, kWaterline, Hex(0x5ac4f4), Hex(0xd8f6ff)));
    for (Vec2 at : {Vec2{-170, 116}, Vec2{150, 126}, Vec2{60, 100}}) {
        for (int k = 0; k < 3; ++k) c.fillEllipse(at + Vec2{float(k - 1) * 18, k == 1 ? 6.0f : 0.0f}, {20, 12}, 0, Color(1, 1, 1, 0.85f));
    }
    Fill(c, Poly{{120, kWaterline}, {150, kWaterline + 20}, {190, kWaterline + 30}, {240, kWaterline + 12}, {262, kWaterline}}, Hex(0x3a8a6a));
    Fill(c, Rect({-256, -144, 512, kWaterline + 144}), Vertical(kWaterline, -144, Hex(0x2ac0d0), Hex(0x083a5e)));
    for (int i = 0; i < 4; ++i) {  // light under the surface
        const float x = -160 + 120.0f * float(i);
        Fill(c, {{x, kWaterline}, {x + 46, kWaterline}, {x + 90, -144}, {x + 20, -144}}, Color(1, 1, 1, 0.06f));
    }
    // Weed at the bottom corners.
    for (int i = 0; i < 6; ++i) {
        // Three stems stand at each side, at x -236, -216, -196 and 196, 216, 236. Their roots at
        // y -150 lie below the card's edge.
        const float x = i < 3 ? -236 + 20.0f * float(i) : 196 + 20.0f * float(i - 3);
        engine::Path weed = engine::Path().moveTo({x, -150}).cubicTo({x - 16, -110}, {x + 18, -90}, {x + 2, -54 - 20 * Hash01(i, 1, 8)});
        c.stroke(weed, 12, kInk);
        c.stroke(weed, 7, Hex(0x3aa84a));
    }
    // The line from the rod above, the lure, the fish after it.
    const Vec2 lure{92, -62};
    Line(c, {{-40, 150}, {lure.x, lure.y + 20}}, 1.6f, Hex(0x14202b, 0.8f));
    for (int i = 0; i < 3; ++i) {  // rings on the water where the line goes in
        const float r = 9 + 9.0f * float(i);
        // The x of 59 is where the fishing line crosses the surface. From (-40, 150) to (92, -42)
        // the line drops 192, and 144 of that brings it to y 6, three quarters of the way: -40 +
        // 0.75 * 132 = 59. Moving the lure, the line's top or the waterline means working it out
        // again.
        c.stroke(engine::Path().addEllipse({59, kWaterline}, {r, r * 0.28f}), 1.8f, Color(1, 1, 1, 0.6f - 0.15f * float(i)));
    }
    CloverLure(c, lure, 14);
    Sparkle(c, lure + Vec2{18, 18}, 10);
    Fish(c, {-40, -82}, 1.05f, 12);
    for (int i = 0; i < 8; ++i) Bubble(c, {20 + 40 * Hash01(i, 1, 6) - 20, -110 + 24.0f * float(i) * 0.5f + 10 * Hash01(i, 2, 6)}, 3 + 4 * Hash01(i, 3, 6));
    // The surface line with a light crest.
    Poly crest;
    // Thirty-three points spaced 16 apart run from one card edge to the other, so the crest leaves
    // no gap at the sides.
    for (int i = 0; i <= 32; ++i) crest.push_back({-256 + 16.0f * float(i), kWaterline + 2 * std::sin(float(i) * 1.1f)});
    Polyline(c, crest, 3, Color(1, 1, 1, 0.75f));
    Title(c, "LUCKY LURE", {-40, 74}, 46, 0.1f, Hex(0xd8ff7a), Hex(0x2aa84a), Hex(0x0e3a2a));
    engine::RgbaImage image = c.image();
    RoundCorners(image, 18);
    return image;
}

// --- App tiles ------------------------------------------------------------------------------

engine::RgbaImage DrawTile(int game) {
    // The tile is 128 pixels for 100 units, so lengths are enlarged by 1.28, unlike on the cards.
    VectorCanvas c = MakeCanvas(kTileSize, kTileSize, 100);
    const uint32_t backs[3][2] = {{0x7fe8f0, 0x1a8aa8}, {0xffc86a, 0xd8562a}, {0x6ad8f0, 0x0a4a7a}};
    // The plate stops at 47 of the 50 units available on each side. The shadow, shifted 2.5 down,
    // reaches 49.5 and still fits.
    const Poly tile = RoundedRect({-47, -47, 94, 94}, 22, 10);
    Fill(c, Translate(tile, {1.5f, -2.5f}), Color(0, 0, 0, 0.35f));
    Outline(c, tile, 4, kInk);
    Fill(c, tile, Paint::linear({-40, 47}, {40, -47}, {{0, Hex(backs[game][0])}, {1, Hex(backs[game][1])}}));
    switch (game) {
        // The scale is bounded by the raised pebble: its top at 85 crab units becomes 85 * 0.62 -
        // 8, about 44.7, just inside the plate's edge at 47.
        case 0: Crab(c, {-2, -8}, 0.62f, true); break;
        case 1: Kart(c, {0, -4}, 0.42f); break;
        default:
            CloverLure(c, {26, 22}, 8);
            Fish(c, {-6, -10}, 0.52f, 20);
            break;
    }
    // The sheen is clipped to the plate so that it does not spill past the rounded corners, and it
    // is painted last so that it passes over the mascot as well.
    Fill(c, ClipConvex(Ellipse({-6, 50}, {70, 36}, 0, 48), tile), Color(1, 1, 1, 0.16f));
    return c.image();
}

}  // namespace

// Adds the card and the tile under two base names with the same frame number. Only the requested
// game's card is painted, since the table holds function pointers. The number indexes that table
// and the tile colours unchecked, so it must be 0, 1 or 2.
void DrawHouseAd(Sheet& tSheet, int tGame) {
    using Card = engine::RgbaImage (*)();
    constexpr Card kCards[3] = {DrawPebblePop, DrawCanyonKarts, DrawLuckyLure};
    tSheet.Add(FrameSpriteName("ui/housead", tGame), kCards[tGame](), 100);
    tSheet.Add(FrameSpriteName("ui/housead/tile", tGame), DrawTile(tGame), 100);
}

}  // namespace art
