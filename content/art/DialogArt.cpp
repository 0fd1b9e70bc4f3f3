// The windows' pieces: the dialog frame with its title bar, the video button, the continue
// countdown, the result window's rows and marks, the option toggles, the toast, the cover that
// dims the screen behind a window, and the help page's pictures of the four ways to play.
// Stretchable pieces keep their corners, rims and ends inside their nine-slice borders.
#include <cmath>
#include <string>

#include "content/art/ArtGroups.h"
#include "content/art/Lettering.h"

namespace art {
namespace {

using engine::SliceBorder;
using engine::VectorCanvas;

const Color kWhite = Hex(0xffffff);
const Color kKeyFace = Hex(0xf4f6f8);
const Color kHighlight = Hex(0xffa52a);  // what a help picture points out

Paint Vertical(float top, float bottom, Color a, Color b) { return Paint::linear({0, top}, {0, bottom}, {{0, a}, {1, b}}); }

void Rivet(VectorCanvas& c, Vec2 at) {
    c.fillCircle(at + Vec2{0, -1}, 4.2f, Hex(0x0b1826));
    c.fillCircle(at, 3.6f, Dome(at, 3.6f, Hex(0xaebfce)));
}

// --- Dialog frame -----------------------------------------------------------------------------

// The steel-blue window with an orange title bar across its top. 288 x 288, sliced so the bar
// stays 60 pixels tall: the title's middle sits 45 pixels below the top edge.
engine::RgbaImage DrawDialog() {
    constexpr float S = 288;
    VectorCanvas c{int(S), int(S)};
    c.fillRoundedRect({2, 0, S - 4, S - 6}, 34, Color(0, 0, 0, 0.4f));
    c.fillRoundedRect({2, 4, S - 4, S - 6}, 34, kInk);
    c.fillRoundedRect({6, 8, S - 12, S - 14}, 30, Vertical(S - 6, 8, Hex(0x7592ad), Hex(0x344a60)));
    const engine::Rect body{18, 20, S - 36, 186};
    c.fillRoundedRect({body.x - 2, body.y - 2, body.w + 4, body.h + 4}, 21, Hex(0x0b1826));
    c.fillRoundedRect(body, 19, Vertical(body.y + body.h, body.y, Hex(0x26466a), Hex(0x142a42)));
    c.fillRoundedRect({body.x + 4, body.y + body.h - 30, body.w - 8, 26}, 14,
                      Vertical(body.y + body.h - 4, body.y + body.h - 30, Color(1, 1, 1, 0.08f), Color(1, 1, 1, 0)));
    for (Vec2 at : {Vec2{26, 28}, Vec2{S - 26, 28}, Vec2{26, 198}, Vec2{S - 26, 198}}) Rivet(c, at);
    // The title bar.
    const engine::Rect bar{15, 213, S - 30, 60};
    c.fillRoundedRect({bar.x - 3, bar.y - 5, bar.w + 6, bar.h + 7}, 24, kInk);
    c.fillRoundedRect({bar.x, bar.y - 2, bar.w, bar.h + 2}, 21, Hex(0x7a2410));
    c.fillRoundedRect(bar, 21, Paint::linear({0, bar.y + bar.h}, {0, bar.y}, {{0, Hex(0xffbe6a)}, {0.5f, Hex(0xf27a2e)}, {1, Hex(0xcc4a1a)}}));
    // Behind the title a flat deep orange, on which its white reads; the lit orange stays a rim
    // and a gloss along the top edge, above the text.
    c.fillRoundedRect({bar.x + 4, bar.y + 4, bar.w - 8, bar.h - 11}, 17,
                      Vertical(bar.y + bar.h - 7, bar.y + 4, Hex(0x9c3412), Hex(0x80280c)));
    c.fillRoundedRect({bar.x + 12, bar.y + bar.h - 6, bar.w - 24, 4}, 2, Color(1, 1, 1, 0.3f));
    return c.image();
}

// --- Buttons ----------------------------------------------------------------------------------

// A camera on the wide button, for "watch a video" choices. 240 x 96, sliced with the camera
// in its left 96 pixels; the label goes right of it.
engine::RgbaImage DrawVideoButton(bool pressed) {
    VectorCanvas c{240, 96};
    RaisedBody(c, {0, 0, 240, 96}, 34, Hex(0x9a52e6), pressed);
    const Vec2 at{54, pressed ? 45.0f : 49.0f};
    const Poly box = Translate(RoundedRect({-26, -17, 34, 34}, 7), at);
    const Poly lens = Translate(Poly{{10, -5}, {28, -17}, {28, 17}, {10, 5}}, at);
    for (const Poly* p : {&box, &lens}) Fill(c, Translate(*p, {2, -3}), Color(0, 0, 0, 0.3f));
    for (const Poly* p : {&box, &lens}) Outline(c, *p, 6, kInk);
    for (const Poly* p : {&lens, &box}) Fill(c, *p, Vertical(at.y + 17, at.y - 17, kWhite, Hex(0xdcd4ea)));
    Fill(c, Translate(Poly{{-14, -9}, {-14, 9}, {1, 0}}, at), Hex(0xe0443a));
    return c.image();
}

// --- Continue countdown -----------------------------------------------------------------------

// A stopwatch at the left end of a long dark trough. 560 x 64; the trough is x 76..544,
// y 18..46, where the fill (ui/bar/countdown, 468 x 28) goes.
engine::RgbaImage DrawCountdownFrame() {
    VectorCanvas c{560, 64};
    c.fillRoundedRect({40, 6, 516, 52}, 26, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({40, 9, 516, 50}, 25, kInk);
    c.fillRoundedRect({44, 13, 508, 42}, 21, Vertical(55, 13, Hex(0x6c8aa6), Hex(0x2e4458)));
    c.fillRoundedRect({74, 16, 472, 32}, 16, Hex(0x081320));
    c.fillRoundedRect({76, 18, 468, 28}, 14, Vertical(46, 18, Hex(0x0e1c2a), Hex(0x1e3346)));
    const Vec2 at{34, 30};
    c.fillRoundedRect({at.x - 6, at.y + 26, 12, 9}, 2.5f, kInk);
    c.fillRoundedRect({at.x - 3.5f, at.y + 28.5f, 7, 4.5f}, 1.5f, Hex(0xe0443a));
    c.fillCircle(at + Vec2{2, -3}, 30, Color(0, 0, 0, 0.3f));
    c.fillCircle(at, 30, kInk);
    c.fillCircle(at, 26, Paint::linear(at + Vec2{0, 26}, at - Vec2{0, 26}, {{0, Hex(0xff7a5a)}, {1, Hex(0xb8202a)}}));
    c.fillCircle(at, 20, Dome(at, 20, kWhite));
    for (int i = 0; i < 12; ++i) c.fillCircle(at + Polar(30.0f * float(i), 16), i % 3 ? 1.1f : 1.8f, kInk);
    // A sweep of time already gone.
    Poly gone{at};
    for (int i = 0; i <= 12; ++i) gone.push_back(at + Polar(90 - 10.0f * float(i), 13));
    Fill(c, gone, Hex(0xff7a5a, 0.55f));
    Line(c, {at, at + Polar(-30, 13)}, 3.5f, kInk);
    c.fillCircle(at, 3, kInk);
    return c.image();
}

// The countdown's fill: warm candy stripes that run across it. 468 x 28, its ends round.
engine::RgbaImage DrawCountdownFill() {
    constexpr float W = 468, H = 28;
    VectorCanvas c{int(W), int(H)};
    const Poly bar = RoundedRect({0, 0, W, H}, 14);
    Fill(c, bar, Paint::linear({0, H}, {0, 0}, {{0, Hex(0xffe27a)}, {0.45f, Hex(0xffa52a)}, {1, Hex(0xd8561a)}}));
    for (float x = -20; x < W + 20; x += 28) Fill(c, ClipConvex(BandX(x, x + 12, 0.9f), bar), Color(1, 1, 1, 0.16f));
    Fill(c, ClipConvex(Rect({0, H * 0.58f, W, H * 0.22f}), bar), Color(1, 1, 1, 0.3f));
    return c.image();
}

// --- Result window ----------------------------------------------------------------------------

// A faint plate for one line of the result window. 128 x 64, sliced.
engine::RgbaImage DrawRow() {
    VectorCanvas c{128, 64};
    c.fillRoundedRect({0, 0, 128, 64}, 18, Color(0.02f, 0.06f, 0.1f, 0.45f));
    c.fillRoundedRect({2, 2, 124, 60}, 16, Vertical(62, 2, Color(1, 1, 1, 0.12f), Color(1, 1, 1, 0.04f)));
    c.stroke(engine::Path().addRoundedRect({2.5f, 2.5f, 123, 59}, 15.5f), 1.5f, Color(1, 1, 1, 0.18f));
    return c.image();
}

// The new-best mark: "NEW!" on a red ribbon over a gold burst. 160 x 128.
engine::RgbaImage DrawRecordBadge() {
    VectorCanvas c = MakeCanvas(160, 128, 128);
    const Poly burst = Star({0, 10}, 54, 44, 16, 0);
    Inked(c, burst, Paint::linear({0, 64}, {0, -44}, {{0, Hex(0xfff3a6)}, {0.5f, Hex(0xf2b632)}, {1, Hex(0xb07a12)}}), 4);
    Fill(c, Star({0, 10}, 38, 30, 16, 11), Hex(0xfff3a6, 0.45f));
    // The ribbon's notched tails, behind its ends.
    const Poly tail{{56, -30}, {78, -30}, {68, -16}, {78, -2}, {56, -2}};
    Inked(c, tail, Hex(0x9a1a24), 4);
    Inked(c, MirrorX(tail), Hex(0x9a1a24), 4);
    const Poly band = RoundedRect({-62, -24, 124, 36}, 5);
    Inked(c, band, Paint::linear({0, 12}, {0, -24}, {{0, Hex(0xff6a4a)}, {0.5f, Hex(0xe0303a)}, {1, Hex(0xa81a24)}}), 4);
    Fill(c, Rect({-58, 2, 116, 6}), Color(1, 1, 1, 0.22f));
    LetterStyle style{.capHeight = 24, .weight = 0.3f, .slant = 0.1f, .tracking = 0.12f};
    DrawLetters(c, "NEW!", {0, -6}, style,
                {.face = LetterGloss(-6, 24, Hex(0xffffff), Hex(0xffe27a)), .outline = kInk, .outlineWidth = 3.5f,
                 .depth = Hex(0x5a0a12), .depthOffset = {1.5f, -3}, .depthSteps = 2});
    Fill(c, Star({-44, 40}, 9, 2.2f, 4, 0), kWhite);
    Fill(c, Star({48, 34}, 6, 1.6f, 4, 0), kWhite);
    return c.image();
}

// The bonus mark: "+50" on a green seal with a coin. 112.
engine::RgbaImage DrawBonusBadge() {
    VectorCanvas c = MakeCanvas(112, 112, 112);
    const Poly seal = Star({0, 0}, 52, 47, 18, 0);
    Inked(c, seal, Paint::linear({0, 52}, {0, -52}, {{0, Hex(0x9df26a)}, {0.5f, Hex(0x3cb84a)}, {1, Hex(0x1f7a2e)}}), 4);
    Ring(c, {0, 0}, 40, 2.5f, Color(1, 1, 1, 0.5f));
    c.fillCircle({-26, 28}, 19, kInk);
    PaintCoin(c, {-26, 28}, 16.5f, 0);
    LetterStyle style{.capHeight = 28, .weight = 0.3f, .slant = 0.08f, .tracking = 0.08f};
    DrawLetters(c, "+50", {4, -6}, style,
                {.face = LetterGloss(-6, 28, Hex(0xffffff), Hex(0xfff0b0)), .outline = kInk, .outlineWidth = 3.5f,
                 .depth = Hex(0x14501e), .depthOffset = {1.5f, -3}, .depthSteps = 2});
    return c.image();
}

// --- Options ----------------------------------------------------------------------------------

// A slide switch: green with the knob right when on, grey with the knob left when off. 128 x 64.
engine::RgbaImage DrawToggle(bool on) {
    VectorCanvas c{128, 64};
    c.fillRoundedRect({2, 2, 124, 58}, 29, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({2, 5, 124, 56}, 28, kInk);
    const engine::Rect track{6, 9, 116, 48};
    c.fillRoundedRect(track, 24, on ? Vertical(57, 9, Hex(0x2a9a34), Hex(0x7fe85a)) : Vertical(57, 9, Hex(0x4f5a64), Hex(0x9aa4ae)));
    c.fillRoundedRect({track.x + 4, track.y + 30, track.w - 8, 14}, 7, Color(0, 0, 0, 0.18f));
    if (on) Fill(c, RoundedRect({36, 21, 6, 24}, 3), Color(1, 1, 1, 0.85f));
    else Ring(c, {92, 33}, 9, 5, Color(1, 1, 1, 0.7f));
    const Vec2 knob{on ? 96.0f : 32.0f, 33};
    c.fillCircle(knob + Vec2{1.5f, -3}, 24, Color(0, 0, 0, 0.35f));
    c.fillCircle(knob, 24, kInk);
    c.fillCircle(knob, 21, Dome(knob, 21, Hex(0xf4f7fa)));
    Ring(c, knob, 12, 1.5f, Color(0, 0, 0, 0.1f));
    return c.image();
}

// --- Toast and cover --------------------------------------------------------------------------

engine::RgbaImage DrawToast() {
    VectorCanvas c{128, 64};
    c.fillRoundedRect({0, 0, 128, 64}, 26, Color(0.03f, 0.07f, 0.12f, 0.85f));
    c.stroke(engine::Path().addRoundedRect({1.5f, 1.5f, 125, 61}, 24.5f), 2, Color(1, 1, 1, 0.25f));
    return c.image();
}

// Dims the whole screen behind a window, darker toward the edges; stretched to the screen.
engine::RgbaImage DrawCover() {
    VectorCanvas c{160, 90};
    Fill(c, Rect({0, 0, 160, 90}), Paint::radial({80, 45}, 92, {{0, Color(0.01f, 0.03f, 0.06f, 0.5f)}, {1, Color(0.01f, 0.03f, 0.06f, 0.82f)}}));
    return c.image();
}

// --- Help pictures ----------------------------------------------------------------------------

// A key cap with its letter or sign, lit when it matters.
void Key(VectorCanvas& c, engine::Rect r, std::string_view label, bool lit, int arrow = -1) {
    const Color face = lit ? kHighlight : kKeyFace;
    c.fillRoundedRect({r.x, r.y - 4, r.w, r.h + 4}, 7, kInk);
    c.fillRoundedRect({r.x + 2, r.y - 2, r.w - 4, r.h + 1}, 6, Darker(face, 0.35f));
    c.fillRoundedRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 5, Vertical(r.y + r.h, r.y, Lighter(face, 0.3f), face));
    const Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f + 1};
    if (arrow >= 0) {
        Fill(c, Transform(Poly{{0, 8}, {7, -5}, {-7, -5}}, mid, 90.0f * float(arrow)), kInk);
        return;
    }
    LetterStyle style{.capHeight = std::min(14.0f, r.h * 0.45f), .weight = 0.26f, .tracking = 0.12f};
    DrawLetters(c, label, mid, style, {.face = kInk});
}

// Four yellow arrows round a point, for "steer this way or that".
void SteerArrows(VectorCanvas& c, Vec2 at, float r) {
    for (int i = 0; i < 4; ++i) {
        const Poly arrow = Transform(Poly{{0, 9}, {8, 0}, {3, 0}, {3, -6}, {-3, -6}, {-3, 0}, {-8, 0}}, at + Polar(90.0f * float(i), r), 90.0f * float(i) - 90);
        Inked(c, arrow, Hex(0xffe27a), 3.5f);
    }
}

engine::RgbaImage DrawHelpKeyboard() {
    VectorCanvas c{256, 160};
    const float k = 32, gap = 4;
    for (int cluster = 0; cluster < 2; ++cluster) {
        const float x0 = cluster == 0 ? 14.0f : 140.0f;
        const char* labels[4] = {"W", "A", "S", "D"};
        Key(c, {x0 + k + gap, 98, k, k}, labels[0], false, cluster ? 0 : -1);
        for (int i = 0; i < 3; ++i) {
            const int arrow = cluster ? (i == 0 ? 1 : i == 1 ? 2 : 3) : -1;
            Key(c, {x0 + float(i) * (k + gap), 60, k, k}, labels[i + 1], false, arrow);
        }
    }
    Key(c, {58, 14, 140, 30}, "SPACE", true);
    Key(c, {8, 134, 40, 22}, "ESC", false);
    return c.image();
}

engine::RgbaImage DrawHelpMouse() {
    VectorCanvas c{256, 160};
    // The mouse, tilted a little, its left button lit.
    c.pushTransform(engine::Affine2::trs({70, 78}, 12, {1, 1}));
    const Poly body = RoundedRect({-30, -50, 60, 100}, 28, 10);
    Inked(c, body, Vertical(50, -50, kKeyFace, Hex(0xb9c3cc)), 5);
    const Poly left = ClipConvex(Offset(body, -5), Rect({-40, 10, 38.5f, 60}));
    Fill(c, left, Vertical(50, 10, Lighter(kHighlight, 0.3f), kHighlight));
    Line(c, {{0, 10}, {0, 46}}, 3, kInk);
    Line(c, {{-26, 10}, {26, 10}}, 3, kInk);
    c.fillRoundedRect({-4, 20, 8, 16}, 4, Hex(0x5b6a77));
    c.popTransform();
    // Press, then drag: the joystick follows.
    const Vec2 base{186, 82};
    Ring(c, base, 44, 4, Hex(0xffffff, 0.8f));
    c.fillCircle(base, 42, Color(1, 1, 1, 0.12f));
    const Vec2 knob = base + Polar(40, 26);
    Line(c, {base, knob}, 4, Hex(0xffe27a, 0.8f));
    c.fillCircle(knob + Vec2{2, -3}, 17, Color(0, 0, 0, 0.3f));
    c.fillCircle(knob, 17, kInk);
    c.fillCircle(knob, 14, Dome(knob, 14, Hex(0xdfe6ec)));
    engine::Path trail = engine::Path().moveTo({104, 122}).quadTo({130, 150}, {160, 130});
    c.stroke(trail, 9, kInk);
    c.stroke(trail, 4, Hex(0xffe27a));
    Inked(c, Transform(Poly{{0, 8}, {9, -6}, {-9, -6}}, {164, 126}, -118), Hex(0xffe27a), 3.5f);
    return c.image();
}

engine::RgbaImage DrawHelpGamepad() {
    VectorCanvas c{256, 160};
    const Poly pad = SmoothClosed(std::vector<Vec2>{{30, 40}, {44, 118}, {128, 112}, {212, 118}, {226, 40}, {196, 14}, {160, 56}, {96, 56}, {60, 14}}, 10);
    Inked(c, pad, Vertical(118, 14, Hex(0x6e7f8e), Hex(0x2c3a46)), 6);
    // The left stick, lit, with the ways it steers.
    const Vec2 stick{76, 86};
    c.fillCircle(stick, 24, Hex(0x1b2630));
    c.fillCircle(stick, 19, Dome(stick, 19, kHighlight));
    Ring(c, stick, 11, 2, Color(0, 0, 0, 0.2f));
    SteerArrows(c, stick, 36);
    // The d-pad, and the A (skill) and B (back) buttons.
    Fill(c, RoundedRect({104, 66, 26, 9}, 2), Hex(0x1b2630));
    Fill(c, RoundedRect({112.5f, 57.5f, 9, 26}, 2), Hex(0x1b2630));
    const struct {
        Vec2 at;
        uint32_t color;
        const char* label;
        bool lit;
    } buttons[] = {{{186, 66}, 0x3cc44a, "A", true}, {{206, 86}, 0xe0443a, "B", false}, {{166, 86}, 0x2f8ee0, "X", false},
                   {{186, 104}, 0xf2c230, "Y", false}};
    for (const auto& b : buttons) {
        c.fillCircle(b.at, b.lit ? 14.0f : 11.0f, kInk);
        c.fillCircle(b.at, b.lit ? 11.5f : 8.5f, Dome(b.at, b.lit ? 11.5f : 8.5f, Hex(b.color)));
        if (b.lit) SoftDot(c, b.at, 26, Hex(0xffe27a, 0.35f));
        LetterStyle style{.capHeight = b.lit ? 10.0f : 7.0f, .weight = 0.28f};
        DrawLetters(c, b.label, b.at, style, {.face = kWhite});
    }
    return c.image();
}

// A hand with its index finger up, the tip at `tip`.
void PointingHand(VectorCanvas& c, Vec2 tip, float s) {
    c.pushTransform(engine::Affine2::trs(tip, -18, {s, s}));
    const Poly finger = RoundedRect({-8, -46, 16, 50}, 8);
    const Poly fist = RoundedRect({-12, -84, 46, 46}, 14);
    const Poly thumb = Transform(RoundedRect({-10, -7, 20, 14}, 7), {-14, -62}, 35);
    const Paint skin = Vertical(4, -84, Hex(0xfff4ea), Hex(0xe8c8b0));
    for (const Poly* p : {&fist, &finger, &thumb}) Fill(c, Translate(*p, {3, -4}), Color(0, 0, 0, 0.3f));
    for (const Poly* p : {&fist, &finger, &thumb}) Outline(c, *p, 6, kInk);
    for (const Poly* p : {&fist, &finger, &thumb}) Fill(c, *p, skin);
    for (float y : {-50.0f, -62.0f, -74.0f}) Line(c, {{12, y}, {30, y}}, 2, Hex(0xc8a088));
    c.fillEllipse({0, -2}, {4.5f, 3}, 0, Hex(0xffffff, 0.8f));
    c.popTransform();
}

engine::RgbaImage DrawHelpTouch() {
    VectorCanvas c{256, 160};
    // The joystick with the finger dragging its knob, and the skill button beside it.
    const Vec2 base{84, 86};
    c.fillCircle(base, 50, Color(0.05f, 0.1f, 0.16f, 0.35f));
    Ring(c, base, 48, 4, Hex(0xffffff, 0.8f));
    SteerArrows(c, base, 36);
    const Vec2 knob = base + Polar(30, 14);
    c.fillCircle(knob, 19, kInk);
    c.fillCircle(knob, 16, Dome(knob, 16, Hex(0xdfe6ec)));
    for (float r : {22.0f, 30.0f}) Ring(c, knob, r, 2.5f, Hex(0xffe27a, r < 25 ? 0.8f : 0.45f));
    PointingHand(c, knob + Vec2{2, -2}, 0.9f);
    const Vec2 skill{206, 70};
    c.fillCircle(skill, 30, kInk);
    c.fillCircle(skill, 27, Dome(skill, 27, kHighlight));
    Fill(c, Star(skill, 14, 6, 5), kWhite);
    for (float r : {36.0f, 44.0f}) Ring(c, skill, r, 2.5f, Hex(0xffe27a, r < 40 ? 0.8f : 0.45f));
    return c.image();
}

}  // namespace

void DrawDialogs(Sheet& tSheet) {
    tSheet.AddSliced("ui/panel/dialog", DrawDialog(), SliceBorder{44, 44, 44, 104});
    for (bool pressed : {false, true}) {
        const std::string name = "ui/button/video";
        tSheet.AddSliced(pressed ? PressedSpriteName(name) : name, DrawVideoButton(pressed), SliceBorder{96, 40, 40, 40});
    }
    tSheet.Add("ui/bar/countdown_frame", DrawCountdownFrame(), 100);
    tSheet.Add("ui/bar/countdown", DrawCountdownFill(), 100);
    tSheet.AddSliced("ui/panel/row", DrawRow(), SliceBorder{20, 20, 20, 20});
    tSheet.Add("ui/badge/record", DrawRecordBadge(), 100);
    tSheet.Add("ui/badge/bonus", DrawBonusBadge(), 100);
    tSheet.Add("ui/toggle/on", DrawToggle(true), 100);
    tSheet.Add("ui/toggle/off", DrawToggle(false), 100);
    tSheet.AddSliced("ui/panel/toast", DrawToast(), SliceBorder{28, 28, 28, 28});
    tSheet.Add("ui/cover", DrawCover(), 100);
}

void DrawHelpPictures(Sheet& tSheet) {
    tSheet.Add("ui/help/keyboard", DrawHelpKeyboard(), 100);
    tSheet.Add("ui/help/mouse", DrawHelpMouse(), 100);
    tSheet.Add("ui/help/gamepad", DrawHelpGamepad(), 100);
    tSheet.Add("ui/help/touch", DrawHelpTouch(), 100);
}

}  // namespace art
