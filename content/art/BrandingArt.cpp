// The studio logo of the intro, the winged emblem behind the game's title, and the three house
// advertisement cards (two of the studio's other games on each).
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

const Color kInk = Hex(0x14202b);

// A paper plane crossing a sunset disc.
engine::RgbaImage DrawLogo() {
    VectorCanvas c = MakeCanvas(256, 256, 100);
    c.fillCircle({0, 0}, 46, Hex(0xfdf6ea));
    c.fillCircle({0, 0}, 42, Paint::linear({0, 42}, {0, -42}, {{0, Hex(0xffc25a)}, {0.6f, Hex(0xf0602a)}, {1, Hex(0xb8283a)}}));
    for (int i = 0; i < 4; ++i) Fill(c, ClipConvex(Ellipse({0, 0}, {42, 42}), BandY(-30 + 9.0f * float(i), -26 + 9.0f * float(i))), Hex(0xfdf6ea, 0.85f));
    Poly wing{{-34, 2}, {34, 22}, {-6, -8}};
    Poly fold{{-6, -8}, {34, 22}, {-2, -26}};
    Fill(c, Translate(wing, {3, -4}), Color(0, 0, 0, 0.25f));
    Fill(c, wing, Hex(0xffffff));
    Fill(c, fold, Hex(0xd9e2ea));
    Line(c, {{-6, -8}, {34, 22}}, 1.5f, Hex(0x8a98a6));
    return c.image();
}

// Gold wings spread from a starred medallion; the title text sits over the middle.
engine::RgbaImage DrawTitleEmblem() {
    VectorCanvas c = MakeCanvas(512, 192, 100);  // a 267 x 100 box
    const Paint gold = Paint::linear({0, 30}, {0, -30}, {{0, Hex(0xfff0a6)}, {0.5f, Hex(0xf2b632)}, {1, Hex(0x93600c)}});
    for (float side : {-1.0f, 1.0f}) {
        for (int f = 0; f < 5; ++f) {
            float y = 20.0f - 9.0f * float(f);
            float reach = 128.0f - 16.0f * float(f);
            Poly feather{{side * 30, y - 2}, {side * (reach - 10), y + 10}, {side * reach, y + 4}, {side * (reach - 8), y - 6}, {side * 30, y - 10}};
            Outline(c, feather, 4, kInk);
            Fill(c, feather, gold);
        }
    }
    c.fillCircle({0, 0}, 40, kInk);
    c.fillCircle({0, 0}, 36, gold);
    c.fillCircle({0, 0}, 29, Paint::linear({0, 29}, {0, -29}, {{0, Hex(0x2b4a7a)}, {1, Hex(0x142848)}}));
    Fill(c, Star({0, 0}, 22, 9, 5), gold);
    c.fillEllipse({-12, 20}, {12, 5}, 25, Color(1, 1, 1, 0.4f));
    return c.image();
}

// --- House advertisement cards ------------------------------------------------------------

void Fish(VectorCanvas& c, Vec2 at) {
    Poly body = Transform(MirroredSmooth({{0, 24}, {14, 12}, {16, -8}, {0, -22}}, 8), at, -90);
    Fill(c, body, Hex(0xffa23a));
    Fill(c, {at + Vec2{14, 0}, at + Vec2{30, 14}, at + Vec2{30, -14}}, Hex(0xf0702a));
    c.fillCircle(at + Vec2{-12, 4}, 3, kInk);
}
void Rocket(VectorCanvas& c, Vec2 at) {
    Fill(c, Translate(MirroredSmooth({{0, 30}, {10, 12}, {10, -18}, {0, -18}}, 8), at), Hex(0xf4f6f8));
    c.fillCircle(at + Vec2{0, 6}, 5, Hex(0x3fa9f5));
    for (float s : {-1.0f, 1.0f}) Fill(c, {at + Vec2{s * 10, -6}, at + Vec2{s * 20, -22}, at + Vec2{s * 10, -18}}, Hex(0xe8453c));
    Fill(c, {at + Vec2{-6, -18}, at + Vec2{6, -18}, at + Vec2{0, -34}}, Hex(0xffc83a));
}
void Car(VectorCanvas& c, Vec2 at) {
    Fill(c, RoundedRect({at.x - 28, at.y - 8, 56, 16}, 6), Hex(0xe8453c));
    Fill(c, RoundedRect({at.x - 14, at.y + 4, 26, 12}, 5), Hex(0xc8302a));
    for (float s : {-1.0f, 1.0f}) c.fillCircle(at + Vec2{s * 16, -9}, 7, kInk);
}
void Puzzle(VectorCanvas& c, Vec2 at) {
    Fill(c, RoundedRect({at.x - 20, at.y - 20, 40, 40}, 5), Hex(0x5ac85a));
    c.fillCircle(at + Vec2{0, 22}, 8, Hex(0x5ac85a));
    c.fillCircle(at + Vec2{22, 0}, 8, Hex(0x5ac85a));
}
void Ball(VectorCanvas& c, Vec2 at) {
    c.fillCircle(at, 24, Dome(at, 24, Hex(0xf4f6f8)));
    Fill(c, RegularPolygon(at, 9, 5), kInk);
    for (int i = 0; i < 5; ++i) {
        Vec2 d = engine::rotate({0, 1}, 72.0f * float(i));
        Fill(c, RegularPolygon(at + d * 21, 5, 5, 90.0f + 72.0f * float(i)), kInk);
    }
}
void Tree(VectorCanvas& c, Vec2 at) {
    Fill(c, Rect({at.x - 4, at.y - 28, 8, 18}), Hex(0x8a5a32));
    for (int i = 0; i < 3; ++i) {
        float y = at.y - 14 + 14.0f * float(i);
        Fill(c, {{at.x - 24 + 5.0f * float(i), y}, {at.x + 24 - 5.0f * float(i), y}, {at.x, y + 22}}, Hex(0x2f9a4a));
    }
}

using GlyphFn = void (*)(VectorCanvas&, Vec2);

void AppTile(VectorCanvas& c, Vec2 at, uint32_t top, uint32_t bottom, GlyphFn glyph) {
    Poly tile = RoundedRect({at.x - 37, at.y - 37, 74, 74}, 17);
    Fill(c, Translate(tile, {2, -4}), Color(0, 0, 0, 0.35f));
    Fill(c, tile, Paint::linear({0, at.y + 37}, {0, at.y - 37}, {{0, Hex(top)}, {1, Hex(bottom)}}));
    Outline(c, tile, 3, Color(1, 1, 1, 0.6f));
    c.pushTransform(engine::Affine2::trs(at, 0, {0.9f, 0.9f}));
    glyph(c, {0, 0});
    c.popTransform();
}

engine::RgbaImage DrawHouseAd(int n) {
    VectorCanvas c = MakeCanvas(512, 288, 100);  // a 178 x 100 box
    const uint32_t backs[3][2] = {{0x3a8ad8, 0x1d3f7a}, {0xf08a3a, 0x9a2a3a}, {0x4ac07a, 0x1d5a4a}};
    Fill(c, RoundedRect({-88, -49, 176, 98}, 10), Paint::linear({0, 49}, {0, -49}, {{0, Hex(backs[n][0])}, {1, Hex(backs[n][1])}}));
    for (int i = 0; i < 6; ++i) SoftDot(c, {-70.0f + 28.0f * float(i), 30.0f - 12.0f * float(i % 3)}, 16, Color(1, 1, 1, 0.08f));
    const GlyphFn glyphs[3][2] = {{Fish, Rocket}, {Car, Puzzle}, {Ball, Tree}};
    const uint32_t tiles[3][2][2] = {{{0x7fd0ff, 0x2a7fd0}, {0x3a3f6a, 0x14183a}},
                                     {{0xffe07a, 0xf0a02a}, {0xe6f6ff, 0x9ac6e6}},
                                     {{0x6ad07a, 0x2a8a3a}, {0xbfe8ff, 0x5aa0d8}}};
    AppTile(c, {-44, 0}, tiles[n][0][0], tiles[n][0][1], glyphs[n][0]);
    AppTile(c, {44, 0}, tiles[n][1][0], tiles[n][1][1], glyphs[n][1]);
    return c.image();
}

}  // namespace

void DrawBranding(Sheet& tSheet) {
    tSheet.add("ui/logo", DrawLogo(), 100);
    tSheet.add("ui/title", DrawTitleEmblem(), 100);
    for (int i = 0; i < 3; ++i) tSheet.add(FrameSpriteName("ui/housead", i), DrawHouseAd(i), 100);
}

}  // namespace art
