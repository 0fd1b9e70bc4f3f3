// The main menu's pieces: the stage the selected fighter is shown on, the start and trial
// buttons, the lock laid over a locked fighter with its condition panels, the coin counter, the
// nickname field and its dice, and the row of round icon buttons. Pictures are drawn at the size
// they have on the 1280 x 720 reference screen; texts are the game's labels, laid over them.
//
// Sections: shared paints; the stage and the lock; start buttons; panels and fields; round icon
// buttons; then the padlock (also drawn by the unlock burst) and the two drawing groups, the
// menu and its buttons.
#include <cmath>
#include <string>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::SliceBorder;
using engine::VectorCanvas;

const Color kWhite = Hex(0xf7f7f2);
const Color kGold = Hex(0xf2b632);

Paint GoldPaint(float top, float bottom) {
    return Paint::linear({0, top}, {0, bottom}, {{0, Hex(0xfff0a6)}, {0.5f, kGold}, {1, Hex(0x93600c)}});
}

// A soft four-pointed glint.
void Glint(VectorCanvas& c, Vec2 at, float r, float alpha = 1) {
    SoftDot(c, at, r * 0.9f, Color(1, 1, 1, 0.35f * alpha));
    Fill(c, Star(at, r, r * 0.22f, 4, 0), Color(1, 1, 1, alpha));
}

// --- The stage --------------------------------------------------------------------------------

// A deep-blue radar scope in a steel frame with a gold trim: the selected fighter sits on its
// centre. 440 x 400.
engine::RgbaImage DrawStage() {
    constexpr float W = 440, H = 400;
    VectorCanvas c{int(W), int(H)};
    c.fillRoundedRect({4, 0, W - 8, H - 6}, 36, Color(0, 0, 0, 0.4f));
    c.fillRoundedRect({4, 6, W - 8, H - 8}, 36, kInk);
    c.fillRoundedRect({8, 10, W - 16, H - 16}, 32, Paint::linear({0, H - 6}, {0, 10}, {{0, Hex(0x7d9bb6)}, {1, Hex(0x344a60)}}));
    const engine::Rect inner{20, 22, W - 40, H - 40};
    const Vec2 mid{W * 0.5f, inner.y + inner.h * 0.5f};
    c.fillRoundedRect({inner.x - 2, inner.y - 2, inner.w + 4, inner.h + 4}, 26, Hex(0x0b1826));
    c.fillRoundedRect(inner, 24, Paint::radial(mid, 250, {{0, Hex(0x3f93cf)}, {0.45f, Hex(0x1f5a8e)}, {1, Hex(0x0c2744)}}));
    SoftDot(c, mid, 150, Color(0.7f, 0.9f, 1, 0.22f));
    const Poly scope = RoundedRect(inner, 24);
    for (float r : {62.0f, 112.0f, 162.0f}) Ring(c, mid, r, 2, Color(0.8f, 0.95f, 1, 0.16f));
    Fill(c, ClipConvex(Rect({mid.x - 1, inner.y, 2, inner.h}), scope), Color(0.8f, 0.95f, 1, 0.1f));
    Fill(c, ClipConvex(Rect({inner.x, mid.y - 1, inner.w, 2}), scope), Color(0.8f, 0.95f, 1, 0.1f));
    for (int i = 0; i < 36; ++i) {
        const float len = i % 3 == 0 ? 12.0f : 6.0f;
        const Vec2 d = Polar(10.0f * float(i), 1);
        Line(c, {mid + d * 162, mid + d * (162 + len)}, 1.6f, Color(0.8f, 0.95f, 1, 0.22f));
    }
    // The scope's sweep, a faint wedge trailing the beam.
    for (int k = 0; k < 6; ++k) {
        const float a0 = 52 + 6.0f * float(k), a1 = a0 + 7;
        Fill(c, {mid, mid + Polar(a0, 160), mid + Polar(a1, 160)}, Color(0.6f, 1, 0.85f, 0.015f + 0.012f * float(k)));
    }
    Line(c, {mid, mid + Polar(94, 160)}, 2, Color(0.7f, 1, 0.9f, 0.35f));
    // Glass: a sheen over the upper part.
    c.fillRoundedRect({inner.x + 8, inner.y + inner.h * 0.62f, inner.w - 16, inner.h * 0.34f}, 18,
                      Paint::linear({0, inner.y + inner.h * 0.96f}, {0, inner.y + inner.h * 0.62f},
                                    {{0, Color(1, 1, 1, 0.14f)}, {1, Color(1, 1, 1, 0)}}));
    c.stroke(engine::Path().addRoundedRect({14, 16, W - 28, H - 28}, 28), 3, kGold);
    // Gold corner brackets.
    const float arm = 30, in = 16;
    for (Vec2 corner : {Vec2{inner.x, inner.y}, Vec2{inner.x + inner.w, inner.y}, Vec2{inner.x, inner.y + inner.h},
                        Vec2{inner.x + inner.w, inner.y + inner.h}}) {
        const Vec2 s{corner.x < mid.x ? 1.0f : -1.0f, corner.y < mid.y ? 1.0f : -1.0f};
        const Vec2 k = corner + Vec2{s.x * in, s.y * in};
        const Vec2 pts[3] = {k + Vec2{0, s.y * arm}, k, k + Vec2{s.x * arm, 0}};
        Polyline(c, pts, 10, kInk);
        Polyline(c, pts, 5, GoldPaint(k.y + 8, k.y - 8));
    }
    for (Vec2 at : {Vec2{W * 0.5f, H - 13}, Vec2{W * 0.5f, 15}, Vec2{14, H * 0.5f}, Vec2{W - 14, H * 0.5f}}) {
        c.fillCircle(at + Vec2{0, -1}, 4.6f, kInk);
        c.fillCircle(at, 4, Dome(at, 4, Hex(0xd8e2ea)));
    }
    return c.image();
}

// A dark glass laid over the stage's scope while the fighter is locked; sliced, radius 24.
engine::RgbaImage DrawLockVeil() {
    VectorCanvas c(96, 96);
    c.fillRoundedRect({0, 0, 96, 96}, 24, Paint::linear({0, 96}, {0, 0}, {{0, Hex(0x050b12, 0.5f)}, {1, Hex(0x050b12, 0.72f)}}));
    c.stroke(engine::Path().addRoundedRect({1.5f, 1.5f, 93, 93}, 23), 2, Color(1, 1, 1, 0.12f));
    return c.image();
}

// The big padlock over a locked fighter. 160.
engine::RgbaImage DrawLock() {
    VectorCanvas c = MakeCanvas(160, 160, 100);
    SoftDot(c, {0, -4}, 50, Color(0.02f, 0.04f, 0.08f, 0.55f));
    PaintPadlock(c, 0);
    Glint(c, {26, 2}, 9);
    return c.image();
}

// --- Start buttons ----------------------------------------------------------------------------

// A glossy pill with slanted light bands and a round emblem at its left end; the label goes
// in the rest (x 124..364 of 384). Pressed, the face sinks by 4. Laid out in 384 x 128 units and
// made 360 x 120 pixels, the size the menu shows it at, so that at rest it is drawn texel for pixel.
engine::RgbaImage DrawBigButton(Color face, bool pressed, void (*emblem)(VectorCanvas&, Vec2, Color)) {
    constexpr float W = 384, H = 128, R = 46;
    constexpr float kShown = 360 / W;
    VectorCanvas c{int(W * kShown), int(H * kShown)};
    c.pushTransform(engine::Affine2::trs({0, 0}, 0, {kShown, kShown}));
    const float drop = pressed ? 4 : 0;
    c.fillRoundedRect({0, 0, W, H - 2}, R + 2, kInk);
    RaisedBody(c, {2, 2, W - 4, H - 6}, R, face, pressed);
    const Poly faceShape = RoundedRect({7, 11 - drop, W - 14, H - 20}, R - 4, 10);
    for (int i = 0; i < 4; ++i) {
        const float x = 150 + 60.0f * float(i);
        Fill(c, ClipConvex(BandX(x, x + (i % 2 ? 14.0f : 26.0f), 0.45f), faceShape), Color(1, 1, 1, 0.09f));
    }
    emblem(c, {68, 61 - drop}, face);
    if (!pressed) {
        Glint(c, {W - 44, H - 26}, 11);
        Glint(c, {W - 26, H - 42}, 6, 0.8f);
    }
    return c.image();
}

// White disc with an ink rim, as the emblem of both big buttons.
void EmblemDisc(VectorCanvas& c, Vec2 at) {
    c.fillCircle(at + Vec2{2, -3}, 42, Color(0, 0, 0, 0.3f));
    c.fillCircle(at, 42, kInk);
    c.fillCircle(at, 37.5f, Dome(at, 37.5f, Hex(0xffffff)));
}

void PlayEmblem(VectorCanvas& c, Vec2 at, Color face) {
    EmblemDisc(c, at);
    const Poly play = Translate(Poly{{-12, -20}, {22, 0}, {-12, 20}}, at + Vec2{2, 0});
    Outline(c, play, 7, Darker(face, 0.5f));  // round joins: a triangle with soft corners
    Fill(c, play, Paint::linear(at + Vec2{0, 20}, at - Vec2{0, 20}, {{0, Lighter(face, 0.2f)}, {1, Darker(face, 0.25f)}}));
}

void CameraGlyph(VectorCanvas& c, Vec2 at, float s, const Paint& body, Color ink) {
    const Poly box = Translate(RoundedRect({-24 * s, -16 * s, 32 * s, 32 * s}, 6 * s), at + Vec2{-2 * s, 0});
    const Poly lens = Translate(Poly{{10 * s, -4 * s}, {26 * s, -15 * s}, {26 * s, 15 * s}, {10 * s, 4 * s}}, at);
    Outline(c, box, 6 * s, ink);
    Outline(c, lens, 6 * s, ink);
    Fill(c, lens, body);
    Fill(c, box, body);
    c.fillCircle(at + Vec2{-14 * s, 6 * s}, 4 * s, ink);
}

void VideoEmblem(VectorCanvas& c, Vec2 at, Color face) {
    EmblemDisc(c, at);
    CameraGlyph(c, at + Vec2{-1, 0}, 1, Paint::linear(at + Vec2{0, 16}, at - Vec2{0, 16}, {{0, Lighter(face, 0.2f)}, {1, Darker(face, 0.25f)}}),
                Darker(face, 0.5f));
}

// The video mark laid on the start button while the fighter is locked: a red burst, a camera.
engine::RgbaImage DrawTrialBadge() {
    VectorCanvas c = MakeCanvas(96, 96, 100);
    const Poly burst = Star({0, 0}, 46, 39, 14, 0);
    Inked(c, burst, Paint::linear({0, 46}, {0, -46}, {{0, Hex(0xff7a5a)}, {1, Hex(0xc8202f)}}), 5);
    Ring(c, {0, 0}, 32, 2.5f, Color(1, 1, 1, 0.5f));
    CameraGlyph(c, {0, -1}, 0.95f, Paint::linear({0, 16}, {0, -16}, {{0, Hex(0xffffff)}, {1, Hex(0xdfe6ec)}}), kInk);
    c.fillEllipse({-16, 26}, {12, 6}, 30, Color(1, 1, 1, 0.35f));
    return c.image();
}

// --- Panels and fields ------------------------------------------------------------------------

// A navy plate with a gold inner rim; the emblem sits in its left 96 pixels, the text to the
// right of them. 320 x 88, sliced.
engine::RgbaImage DrawConditionPanel(bool price) {
    constexpr float W = 320, H = 88;
    VectorCanvas c{int(W), int(H)};
    c.fillRoundedRect({2, 0, W - 4, H - 4}, 24, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({2, 3, W - 4, H - 5}, 24, kInk);
    c.fillRoundedRect({5, 6, W - 10, H - 11}, 21, Paint::linear({0, H - 5}, {0, 6}, {{0, Hex(0x2e5478)}, {1, Hex(0x12263c)}}));
    c.fillRoundedRect({10, H * 0.55f, W - 20, H * 0.3f}, 14, Paint::linear({0, H * 0.85f}, {0, H * 0.55f}, {{0, Color(1, 1, 1, 0.12f)}, {1, Color(1, 1, 1, 0)}}));
    c.stroke(engine::Path().addRoundedRect({9, 10, W - 18, H - 19}, 17), 2, Hex(0xf2b632, 0.85f));
    const Vec2 at{46, H * 0.5f + 1};
    if (price) {
        c.fillCircle(at, 33, kInk);
        PaintCoin(c, at, 30, 0);
        return c.image();
    }
    c.fillCircle(at, 34, kInk);
    c.fillCircle(at, 31, GoldPaint(at.y + 31, at.y - 31));
    c.fillCircle(at, 24, Paint::linear(at + Vec2{0, 24}, at - Vec2{0, 24}, {{0, Hex(0x2b5a8a)}, {1, Hex(0x142848)}}));
    Fill(c, Translate(Star({0, 0}, 18, 7.5f, 5), at + Vec2{1.5f, -2}), Color(0, 0, 0, 0.35f));
    Fill(c, Translate(Star({0, 0}, 18, 7.5f, 5), at), GoldPaint(at.y + 18, at.y - 16));
    c.fillEllipse(at + Vec2{-10, 14}, {9, 4}, 25, Color(1, 1, 1, 0.4f));
    return c.image();
}

// The menu's coin count: a dark pill with a coin at its left end. 240 x 64, sliced.
engine::RgbaImage DrawCoinCounter() {
    constexpr float W = 240, H = 64;
    VectorCanvas c{int(W), int(H)};
    c.fillRoundedRect({14, 6, W - 16, H - 14}, 25, kInk);
    c.fillRoundedRect({17, 9, W - 22, H - 20}, 22, Paint::linear({0, H - 11}, {0, 9}, {{0, Hex(0x1c3550, 0.9f)}, {1, Hex(0x0a1624, 0.9f)}}));
    c.stroke(engine::Path().addRoundedRect({18, 10, W - 24, H - 22}, 21), 1.5f, Color(1, 1, 1, 0.22f));
    const Vec2 at{32, H * 0.5f};
    c.fillCircle(at + Vec2{2, -3}, 30, Color(0, 0, 0, 0.35f));
    c.fillCircle(at, 30, kInk);
    PaintCoin(c, at, 27, 0);
    return c.image();
}

// The dark pill the time until the next free coin shows on. 112 x 44, the menu's size for it.
engine::RgbaImage DrawFreeCoinWait() {
    constexpr float W = 112, H = 44;
    VectorCanvas c{int(W), int(H)};
    c.fillRoundedRect({0, 0, W, H}, H / 2, Color(0.03f, 0.07f, 0.12f, 0.85f));
    c.stroke(engine::Path().addRoundedRect({1.5f, 1.5f, W - 3, H - 3}, H / 2 - 1.5f), 2, Color(1, 1, 1, 0.25f));
    return c.image();
}

// A pencil lying at 40 degrees, point down-left.
void Pencil(VectorCanvas& c, Vec2 at, float s) {
    c.pushTransform(engine::Affine2::trs(at, 40, {s, s}));
    const Poly body{{-10, -4.5f}, {12, -4.5f}, {12, 4.5f}, {-10, 4.5f}};
    const Poly tip{{-10, -4.5f}, {-10, 4.5f}, {-19, 0}};
    const Poly eraser = RoundedRect({12, -4.5f, 6, 9}, 2);
    Halo(c, body, 2.2f, kInk);
    Halo(c, tip, 2.2f, kInk);
    Halo(c, eraser, 2.2f, kInk);
    Fill(c, body, Paint::linear({0, 4.5f}, {0, -4.5f}, {{0, Hex(0xffe27a)}, {0.5f, Hex(0xf7b928)}, {1, Hex(0xd08a10)}}));
    Fill(c, tip, Hex(0xf3d9b0));
    Fill(c, {{-15.5f, -1.8f}, {-15.5f, 1.8f}, {-19, 0}}, kInk);
    Fill(c, eraser, Hex(0xf08aa0));
    Fill(c, Rect({10.5f, -4.5f, 2, 9}), Hex(0xaab4bc));
    c.popTransform();
}

// The nickname field: a cream inset in a light steel frame, a pencil at its left. 280 x 66, sliced:
// the menu's own size for it, so it is drawn texel for pixel.
engine::RgbaImage DrawNameField() {
    constexpr float W = 280, H = 66;
    VectorCanvas c{int(W), int(H)};
    c.fillRoundedRect({2, 1, W - 4, H - 4}, 22, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({2, 4, W - 4, H - 6}, 22, kInk);
    c.fillRoundedRect({5, 7, W - 10, H - 12}, 19, Paint::linear({0, H - 5}, {0, 7}, {{0, Hex(0xeef3f7)}, {1, Hex(0x9aaab8)}}));
    const engine::Rect well{11, 13, W - 22, H - 24};
    c.fillRoundedRect(well, 14, Hex(0x5a6a78));
    c.fillRoundedRect({well.x, well.y, well.w, well.h - 3}, 14, Paint::linear({0, well.y + well.h}, {0, well.y}, {{0, Hex(0xe6e4d8)}, {0.3f, Hex(0xfffdf4)}, {1, Hex(0xfffef9)}}));
    Pencil(c, {40, H * 0.5f}, 1.25f);
    return c.image();
}

// A white die on a teal square button, 100 units across, made 66 pixels square as the menu shows it.
engine::RgbaImage DrawDiceButton(bool pressed) {
    VectorCanvas c = MakeCanvas(66, 66, 100);
    const float drop = pressed ? 4 : 0;
    c.fillRoundedRect({-48, -48, 96, 94}, 24, kInk);
    RaisedBody(c, {-46, -46, 92, 90}, 22, Hex(0x1fb0c8), pressed);
    c.pushTransform(engine::Affine2::trs({0, 2 - drop}, -12, {1, 1}));
    const Poly die = RoundedRect({-23, -23, 46, 46}, 10);
    Inked(c, die, Paint::linear({-20, 23}, {20, -23}, {{0, Hex(0xffffff)}, {1, Hex(0xcdd6de)}}), 6);
    for (Vec2 p : {Vec2{-11, 11}, Vec2{11, 11}, Vec2{0, 0}, Vec2{-11, -11}, Vec2{11, -11}})
        c.fillCircle(p, 5, p.x == 0 ? Hex(0xe0443a) : kInk);
    c.popTransform();
    return c.image();
}

// --- Round icon buttons -----------------------------------------------------------------------

// White glyphs with an ink outline, about 68 units across, on a coloured disc of radius 46.
using Glyph = void (*)(VectorCanvas&, Color);

const Paint& WhitePaint() {
    static const Paint paint = Paint::linear({0, 34}, {0, -34}, {{0, Hex(0xffffff)}, {1, Hex(0xd8e0e6)}});
    return paint;
}

void GearGlyph(VectorCanvas& c, Color face) {
    Poly teeth;
    for (int i = 0; i < 32; ++i) teeth.push_back(Polar(360.0f * float(i) / 32 + 5.6f, (i / 2) % 2 ? 25.0f : 34.0f));
    Inked(c, teeth, WhitePaint(), 6);
    c.fillCircle({0, 0}, 12, kInk);
    c.fillCircle({0, 0}, 8.5f, Darker(face, 0.15f));
}

void HelpGlyph(VectorCanvas& c, Color) {
    engine::Path hook = engine::Path().moveTo({-14, 14}).cubicTo({-14, 36}, {16, 36}, {16, 16}).cubicTo({16, 2}, {0, 4}, {0, -8});
    c.pushTransform(engine::Affine2::trs({2.5f, -3}, 0, {1, 1}));
    c.stroke(hook, 12, Color(0, 0, 0, 0.3f));
    c.fillCircle({0, -25}, 7, Color(0, 0, 0, 0.3f));
    c.popTransform();
    c.stroke(hook, 18, kInk);
    c.fillCircle({0, -25}, 10, kInk);
    c.stroke(hook, 11, WhitePaint());
    c.fillCircle({0, -25}, 6.5f, WhitePaint());
}

void FreeCoinGlyph(VectorCanvas& c, Color) {
    for (Vec2 at : {Vec2{8, 6}, Vec2{-6, -6}}) {
        c.fillCircle(at + Vec2{2.5f, -3}, 25, Color(0, 0, 0, 0.3f));
        c.fillCircle(at, 25, kInk);
        PaintCoin(c, at, 22, 0);
    }
    const Poly plus = Translate(Mirrored({{0, 12}, {4.5f, 12}, {4.5f, 4.5f}, {12, 4.5f}, {12, -4.5f}, {4.5f, -4.5f}, {4.5f, -12}, {0, -12}}), {22, 22});
    Inked(c, plus, WhitePaint(), 5);
}

void HouseAdGlyph(VectorCanvas& c, Color face) {
    const Vec2 cells[4] = {{-15, 15}, {15, 15}, {-15, -15}, {15, -15}};
    for (int i = 0; i < 4; ++i) {
        const Poly tile = RoundedRect({cells[i].x - 12, cells[i].y - 12, 24, 24}, 6);
        Inked(c, tile, i == 1 ? GoldPaint(cells[i].y + 12, cells[i].y - 12) : WhitePaint(), 5);
    }
    Fill(c, Star(cells[1], 8, 3.5f, 5), kWhite);
    c.fillCircle(cells[2], 5, Darker(face, 0.1f));
    Fill(c, RegularPolygon(cells[0], 6, 3, 90), Darker(face, 0.1f));
    Fill(c, RoundedRect({cells[3].x - 5, cells[3].y - 5, 10, 10}, 2), Darker(face, 0.1f));
}

void TrophyGlyph(VectorCanvas& c, Color face) {
    for (float side : {-1.0f, 1.0f}) {
        engine::Path handle = engine::Path().moveTo({side * 20, 24}).cubicTo({side * 40, 24}, {side * 36, 0}, {side * 14, -2});
        c.stroke(handle, 13, kInk);
        c.stroke(handle, 6, WhitePaint());
    }
    Inked(c, MirroredSmooth({{0, 30}, {26, 30}, {24, 8}, {13, -8}, {0, -11}}), WhitePaint(), 6);
    Inked(c, Poly{{-5, -9}, {5, -9}, {7, -22}, {-7, -22}}, WhitePaint(), 5);
    Inked(c, RoundedRect({-20, -34, 40, 12}, 4), WhitePaint(), 5);
    Fill(c, Star({0, 12}, 10, 4.2f, 5), Darker(face, 0.1f));
}

void LeaderboardGlyph(VectorCanvas& c, Color face) {
    const struct {
        float x, h;
    } bars[3] = {{-23, 32}, {0, 50}, {23, 22}};
    for (const auto& b : bars) Inked(c, RoundedRect({b.x - 10, -32, 20, b.h}, 3), WhitePaint(), 5);
    Fill(c, RoundedRect({-3, 6, 6, 8}, 1.5f), Darker(face, 0.1f));
    Inked(c, Poly{{-12, 24}, {12, 24}, {14, 38}, {6, 31}, {0, 40}, {-6, 31}, {-14, 38}}, GoldPaint(40, 24), 4);
}

void ShareGlyph(VectorCanvas& c, Color) {
    const Vec2 a{-20, 0}, b{18, 22}, d{18, -22};
    InkedLine(c, {a, b}, 7, Hex(0xffffff));
    InkedLine(c, {a, d}, 7, Hex(0xffffff));
    for (Vec2 p : {a, b, d}) Inked(c, Ellipse(p, {12, 12}, 0, 32), WhitePaint(), 5);
}

void GamepadGlyph(VectorCanvas& c, Color face) {
    const Poly pad = SmoothClosed(std::vector<Vec2>{{-36, -14}, {-28, 16}, {0, 14}, {28, 16}, {36, -14}, {26, -24}, {11, -8}, {-11, -8}, {-26, -24}}, 8);
    Inked(c, pad, WhitePaint(), 6);
    const Color ink = Darker(face, 0.1f);
    Fill(c, RoundedRect({-26, 0, 15, 5}, 1.5f), ink);
    Fill(c, RoundedRect({-21, -5, 5, 15}, 1.5f), ink);
    c.fillCircle({16, 7}, 4.2f, ink);
    c.fillCircle({24, 0}, 4.2f, ink);
}

engine::RgbaImage DrawRoundIconButton(Color face, Glyph glyph, bool pressed) {
    VectorCanvas c = MakeCanvas(84, 84, 100);  // the size the menu shows them at
    c.fillCircle({0, -1}, 49, kInk);
    RaisedDisc(c, {0, 0}, 46, face, pressed);
    c.pushTransform(engine::Affine2::trs({0, pressed ? -1.0f : 2.0f}, 0, {0.82f, 0.82f}));
    glyph(c, face);
    c.popTransform();
    return c.image();
}

}  // namespace

void PaintPadlock(VectorCanvas& c, float tOpen) {
    c.pushTransform(engine::Affine2::trs({0, -4}, 0, {1, 1}));  // the shut lock's middle on the origin
    // Opening, the shackle rises out of the body and swings round its right leg.
    c.pushTransform(engine::Affine2::trs({21, -6 + 12 * tOpen}, -24 * tOpen, {1, 1}));
    engine::Path shackle = engine::Path().moveTo({-42, 0}).lineTo({-42, 22}).cubicTo({-42, 50}, {0, 50}, {0, 22}).lineTo({0, 0});
    c.pushTransform(engine::Affine2::trs({2.5f, -3}, 0, {1, 1}));
    c.stroke(shackle, 17, Color(0, 0, 0, 0.3f));
    c.popTransform();
    c.stroke(shackle, 17, kInk);
    c.stroke(shackle, 10, Paint::linear({-47, 0}, {5, 0}, {{0, Hex(0xf4f7f9)}, {0.45f, Hex(0xaab4bc)}, {1, Hex(0x5a646c)}}));
    c.stroke(engine::Path().moveTo({-44, 10}).lineTo({-44, 22}).cubicTo({-44, 36}, {-35, 42}, {-27, 43.5f}), 2.5f, Color(1, 1, 1, 0.6f));
    c.popTransform();
    const Poly body = RoundedRect({-34, -40, 68, 50}, 10);
    Inked(c, body, Paint::linear({0, 10}, {0, -40}, {{0, Hex(0xffe07a)}, {0.5f, Hex(0xf2b632)}, {1, Hex(0xa8650c)}}), 6);
    Fill(c, RoundedRect({-28, -34, 56, 38}, 7), Paint::linear({0, 4}, {0, -34}, {{0, Hex(0xf6c445)}, {1, Hex(0xc8861a)}}));
    for (float y : {-4.0f, -26.0f}) Fill(c, Rect({-28, y, 56, 2}), Hex(0x93600c, 0.45f));
    c.fillCircle({0, -12}, 7.5f, kInk);
    Fill(c, {{-3.5f, -14}, {3.5f, -14}, {5, -28}, {-5, -28}}, kInk);
    c.fillEllipse({-18, 2}, {9, 4}, 0, Color(1, 1, 1, 0.55f));
    c.popTransform();
}

void DrawMenu(Sheet& tSheet) {
    tSheet.Add("ui/menu/stage", DrawStage(), 100);
    tSheet.AddSliced("ui/menu/lock_veil", DrawLockVeil(), SliceBorder{32, 32, 32, 32});
    tSheet.Add("ui/lock", DrawLock(), 100);
    for (bool pressed : {false, true}) {
        auto named = [pressed](const char* name) { return pressed ? PressedSpriteName(name) : std::string(name); };
        tSheet.Add(named("ui/button/start"), DrawBigButton(Hex(0xff8c1a), pressed, PlayEmblem), 100);
        tSheet.Add(named("ui/button/trial"), DrawBigButton(Hex(0x9a52e6), pressed, VideoEmblem), 100);
        tSheet.Add(named("ui/button/dice"), DrawDiceButton(pressed), 100);
    }
    tSheet.Add("ui/menu/trial_badge", DrawTrialBadge(), 100);
    const SliceBorder plate{96, 28, 28, 28};
    tSheet.AddSliced("ui/menu/score_panel", DrawConditionPanel(false), plate);
    tSheet.AddSliced("ui/menu/price_panel", DrawConditionPanel(true), plate);
    tSheet.AddSliced("ui/menu/coin_counter", DrawCoinCounter(), SliceBorder{72, 26, 32, 26});
    tSheet.Add("ui/menu/free_coin_wait", DrawFreeCoinWait(), 100);
    tSheet.AddSliced("ui/menu/name_field", DrawNameField(), SliceBorder{72, 28, 28, 28});
}

void DrawMenuButtons(Sheet& tSheet) {
    const struct {
        const char* name;
        uint32_t face;
        Glyph glyph;
    } buttons[] = {
        {"ui/button/options", 0x6a8299, GearGlyph},        {"ui/button/help", 0x2f8ee0, HelpGlyph},
        {"ui/button/free_coin", 0x3cb84a, FreeCoinGlyph},  {"ui/button/house_ad", 0xe0457a, HouseAdGlyph},
        {"ui/button/achievements", 0xf09a1a, TrophyGlyph}, {"ui/button/leaderboard", 0x1fb0a8, LeaderboardGlyph},
        {"ui/button/share", 0x8c5ae0, ShareGlyph},         {"ui/button/more_games", 0xf0602a, GamepadGlyph},
    };
    for (const auto& b : buttons) {
        tSheet.Add(b.name, DrawRoundIconButton(Hex(b.face), b.glyph, false), 100);
        tSheet.Add(PressedSpriteName(b.name), DrawRoundIconButton(Hex(b.face), b.glyph, true), 100);
    }
}

}  // namespace art
