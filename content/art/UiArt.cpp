// The HUD and window pieces: grade badges, skill-button icons, the joystick, buttons, panels,
// gauges, check boxes and the mini-map frame. Stretchable pieces keep their rounded corners and
// rims inside the nine-slice border they are registered with.
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::SliceBorder;
using engine::VectorCanvas;

// The wide buttons' corners and rims, pressed or not.
constexpr engine::SliceBorder kButtonBorder{40, 40, 40, 40};

// A canvas in plain pixels: origin at the lower-left corner, one unit per pixel.
VectorCanvas PixelCanvas(int w, int h) { return VectorCanvas(w, h); }

// --- Grade badges -------------------------------------------------------------------------

struct Metal {
    // MetalPaint uses these as the top, middle and bottom of its gradient.
    uint32_t light, mid, dark;
};
// Indexed by grade, so the order of the rows is the order of the ranks.
constexpr Metal kMetals[4] = {{0xf3c08a, 0xc07a3c, 0x6e3c16},   // bronze
                              {0xffffff, 0xb9c3cc, 0x5f6b76},   // silver
                              {0xfff2a6, 0xf2b632, 0x93600c},   // gold
                              {0xe6fbff, 0x8fdcef, 0x2f6f8a}};  // platinum

// top and bottom are heights in the canvas, not sizes, so each caller passes the span of its own
// piece. The shield's 36 and -42 put the mid tone at -3.
Paint MetalPaint(const Metal& m, float top, float bottom) {
    return Paint::linear({0, top}, {0, bottom}, {{0, Hex(m.light)}, {0.5f, Hex(m.mid)}, {1, Hex(m.dark)}});
}

// Chevrons stacked under a star, one more per grade; wings from grade 2, a crown of rays at 3.
// Shown about 20 pixels tall beside a name over the sea: bold metal on a bright enamel field,
// ringed in white, so it reads against dark water and light whitecaps alike.
engine::RgbaImage DrawBadge(int grade) {
    VectorCanvas c = MakeCanvas(96, 96, 100);
    // grade must be 0 to 3. Wings and rays are painted before the shield, which then covers their
    // inner ends.
    const Metal& m = kMetals[grade];
    if (grade >= 2) {  // wings
        for (float side : {-1.0f, 1.0f}) {
            for (int f = 0; f < 3; ++f) {
                // Multiplying x by side mirrors the feather. Each lower one is shorter, with tips
                // at 47, 43 and 39, and the roots at 20 end up behind the shield.
                Poly feather{{side * 20, 10.0f - 9 * float(f)}, {side * (47 - 4 * float(f)), 19.0f - 10 * float(f)},
                             {side * (41 - 5 * float(f)), 8.0f - 10 * float(f)}, {side * 20, 2.0f - 9 * float(f)}};
                Outline(c, feather, 5, kInk);
                // All the feathers share one span, so the shading runs down the whole wing instead
                // of starting afresh on each feather.
                Fill(c, feather, MetalPaint(m, 18, -20));
            }
        }
    }
    if (grade == 3) {
        for (int i = 0; i < 9; ++i) {
            // Nine rays from 30 to 150 degrees, evenly spread about straight up.
            float a = 30.0f + 15.0f * float(i);
            Poly ray{Polar(a - 5, 30), Polar(a, 48), Polar(a + 5, 30)};
            Outline(c, ray, 3, kInk);
            Fill(c, ray, Hex(0xfff3b0));
        }
    }
    Poly shield = MirroredSmooth({{0, 36}, {25, 31}, {27, 4}, {19, -23}, {0, -42}}, 8);
    // The wider white outline must come before the ink one: the ink then covers its inner part and
    // leaves a white ring outside.
    Outline(c, shield, 10, Hex(0xffffff, 0.9f));
    Outline(c, shield, 6, kInk);
    Fill(c, shield, MetalPaint(m, 36, -42));
    // Shrinking the shield by 5 leaves a band of the metal showing round the enamel.
    Fill(c, Offset(shield, -5), Paint::linear({0, 30}, {0, -36}, {{0, Hex(0x3f7fd0)}, {1, Hex(0x22559e)}}));
    for (int i = 0; i <= grade; ++i) {
        // Grade 0 gives one chevron at -25; grade 3 gives four, at -25, -14.5, -4 and 6.5. The
        // highest peaks at 17.5, where the star drawn afterwards overlaps it.
        float y = -25.0f + 10.5f * float(i);
        Poly chevron{{-17, y + 2}, {0, y + 11}, {17, y + 2}, {17, y - 4}, {0, y + 4.5f}, {-17, y - 4}};
        Outline(c, chevron, 2.5f, kInk);
        Fill(c, chevron, MetalPaint(m, y + 11, y - 4));
    }
    Poly star = Star({0, 20}, 10.5f, 4.6f, 5);
    Outline(c, star, 2.5f, kInk);
    Fill(c, star, MetalPaint(m, 30, 10));
    c.fillEllipse({-11, 24}, {6, 3}, 30, Color(1, 1, 1, 0.45f));
    return c.image();
}

// --- Skill icons --------------------------------------------------------------------------

constexpr uint32_t kSkillColors[6] = {0x39c46a, 0x27aef5, 0x8c6cf0, 0x1fb9b0, 0xff8a25, 0xe8453c};

// Draws about the origin at a larger scale than the button has room for; DrawSkill shrinks it with
// a transform. ink is the dark edge and face the fill, so one glyph serves both the ready and the
// greyed icon.
void SkillGlyph(VectorCanvas& c, int type, Color ink, Color face) {
    switch (type) {
        case 0: {  // heal: a cross with a heart
            // Just the right half is listed, from top to bottom along the axis x = 0; Mirrored
            // supplies the left half.
            Poly plus = Mirrored({{0, 34}, {12, 34}, {12, 12}, {34, 12}, {34, -12}, {12, -12}, {12, -34}, {0, -34}});
            Outline(c, plus, 6, ink);
            Fill(c, plus, face);
            break;
        }
        case 1: {  // laser: a lance of light from an emitter, flaring at its head
            // The beam is laid out along x and then turned 45 degrees, so its tail lands near the
            // emitter at 225 degrees and its head near the flare at 45.
            Poly beam = Transform(Poly{{-30, -10}, {24, -6}, {38, 0}, {24, 6}, {-30, 10}}, {2, 2}, 45);
            Halo(c, beam, 3, ink);
            Fill(c, beam, face);
            // Three discs, each smaller than the last and alternating in colour, leave an ink
            // edge, a bright ring and a dark centre.
            c.fillCircle(Polar(225, 28), 13, ink);
            c.fillCircle(Polar(225, 28), 9, face);
            c.fillCircle(Polar(225, 28), 4, ink);
            // Two four-pointed stars an eighth of a turn apart make a flare of four long and four
            // short rays.
            Fill(c, Star(Polar(45, 32), 22, 5, 4, 0), face);
            Fill(c, Star(Polar(45, 32), 13, 4, 4, 45), face);
            break;
        }
        case 2:  // wingmen: three planes in formation
            for (Vec2 at : {Vec2{0, 14}, Vec2{-24, -16}, Vec2{24, -16}}) {
                // The leader is the one plane above the middle, and is drawn larger than the two
                // behind it.
                Poly p = IconPlane(at, at.y > 0 ? 0.5f : 0.4f);
                Outline(c, p, 5, ink);
                Fill(c, p, face);
            }
            break;
        case 3: {  // shield
            Poly shield = MirroredSmooth({{0, 36}, {30, 28}, {28, 0}, {18, -24}, {0, -38}}, 8);
            Outline(c, shield, 6, ink);
            Fill(c, shield, face);
            // Shades the right half of the inset face to give it a fold. The 100 just has to lie
            // beyond the shield's edge, at about 30.
            Fill(c, ClipConvex(Offset(shield, -7), BandX(0, 100)), ink.withAlpha(0.35f));
            break;
        }
        case 4:  // dash: a plane with speed lines
            // The streaks at x = -22, 0 and 22 go down before the plane, so its outline covers
            // them where they meet.
            for (int i = 0; i < 3; ++i) {
                float x = -22.0f + 22.0f * float(i);
                Line(c, {{x, -10}, {x, -38}}, 5, face);
            }
            {
                // The inner braces end this variable's scope before the next label; C++ does not
                // allow a switch to jump past an initialised variable that is still in scope.
                Poly p = IconPlane({0, 10}, 0.65f);
                Outline(c, p, 5, ink);
                Fill(c, p, face);
            }
            break;
        // Type 5, and also any value outside 0 to 4. The body sits left of and below the centre to
        // make room for the fuse and its spark.
        default: {  // bomb: a round bomb with a lit fuse
            c.fillCircle({-4, -6}, 30, ink);
            c.fillCircle({-4, -6}, 26, face);
            Fill(c, Rect({8, 14, 12, 10}), ink);
            c.stroke(engine::Path().moveTo({16, 22}).quadTo({24, 36}, {34, 30}), 4, ink);
            Fill(c, Star({34, 30}, 11, 4, 6), Hex(0xffe27a));
            c.fillEllipse({-14, 4}, {7, 4}, 30, Color(1, 1, 1, 0.45f));
            break;
        }
    }
}

// type must be 0 to 5, as it indexes kSkillColors. An icon that is not ready swaps the gold rim,
// the colour and the white glyph for greys but keeps the same shapes, so the two can replace each
// other in place.
engine::RgbaImage DrawSkill(int type, bool ready) {
    VectorCanvas c = MakeCanvas(160, 160, 100);
    const Color base = ready ? Hex(kSkillColors[type]) : Hex(0x59616a);
    c.fillCircle({2, -3}, 48, Color(0, 0, 0, 0.35f));
    c.fillCircle({0, 0}, 48, kInk);
    c.fillCircle({0, 0}, 45, ready ? Paint::linear({0, 45}, {0, -45}, {{0, Hex(0xfff0a6)}, {1, Hex(0xb07a12)}})
                                   : Paint::linear({0, 45}, {0, -45}, {{0, Hex(0xb6bdc4)}, {1, Hex(0x4a525a)}}));
    // The gradient starts up and left of the centre, which makes the flat disc look domed. Its
    // radius of 39 leaves 6 units of the metal rim visible.
    c.fillCircle({0, 0}, 39, Paint::radial({-12, 14}, 56, {{0, Lighter(base, 0.35f)}, {0.6f, base}, {1, Darker(base, 0.45f)}}));
    // Fits the glyph to the face: the laser's flare, at most 32 + 22 = 54 units out, comes to 38.9
    // and stays within 39.
    c.pushTransform(engine::Affine2::trs({0, 0}, 0, {0.72f, 0.72f}));
    SkillGlyph(c, type, Darker(base, 0.65f), ready ? Hex(0xffffff) : Hex(0xc4c9ce));
    c.popTransform();
    // Painted after the glyph and outside its transform, so the gloss lies over face and glyph
    // alike, in the disc's own units.
    c.fillEllipse({-14, 22}, {18, 9}, 25, Color(1, 1, 1, ready ? 0.3f : 0.15f));
    return c.image();
}

// --- Joystick -----------------------------------------------------------------------------

engine::RgbaImage DrawJoystickBase() {
    VectorCanvas c = MakeCanvas(256, 256, 100);
    // The tint deepens from the middle to 0.85 of the radius and then fades to nothing at 49, so
    // the base has no hard outer edge.
    c.fillCircle({0, 0}, 49, Paint::radial({0, 0}, 49, {{0, Color(0.05f, 0.1f, 0.16f, 0.18f)}, {0.85f, Color(0.05f, 0.1f, 0.16f, 0.38f)},
                                                         {1, Color(0.05f, 0.1f, 0.16f, 0.0f)}}));
    Ring(c, {0, 0}, 44, 2.4f, Color(1, 1, 1, 0.55f));
    Ring(c, {0, 0}, 30, 1.2f, Color(1, 1, 1, 0.22f));
    for (int i = 0; i < 4; ++i) {
        // One arrow pointing up, turned in quarter steps. It spans 33 to 40 from the centre and so
        // sits between the two rings at 30 and 44.
        Poly arrow = Transform(Poly{{0, 40}, {6, 33}, {-6, 33}}, {}, 90.0f * float(i));
        Fill(c, arrow, Color(1, 1, 1, 0.6f));
    }
    return c.image();
}

engine::RgbaImage DrawJoystickKnob() {
    VectorCanvas c = MakeCanvas(128, 128, 100);
    // The shadow is 5 units off centre (3 across, 4 down), so it reaches 49 at its farthest.
    c.fillCircle({3, -4}, 44, Color(0, 0, 0, 0.3f));
    c.fillCircle({0, 0}, 44, Hex(0x1b2630, 0.9f));
    c.fillCircle({0, 0}, 40, Dome({0, 0}, 40, Hex(0xdfe6ec)));
    Ring(c, {0, 0}, 26, 2, Color(0, 0, 0, 0.12f));
    c.fillEllipse({-12, 16}, {14, 8}, 30, Color(1, 1, 1, 0.55f));
    return c.image();
}

// --- Buttons and panels -------------------------------------------------------------------

engine::RgbaImage DrawButton(int w, int h, float radius, Color face, bool pressed) {
    // Drawn in plain pixels so that the corner radius can be compared directly with the slice
    // border it must fit inside.
    VectorCanvas c = PixelCanvas(w, h);
    RaisedBody(c, {0, 0, float(w), float(h)}, radius, face, pressed);
    return c.image();
}

engine::RgbaImage DrawRoundButton(int size, Color face) {
    VectorCanvas c = MakeCanvas(size, size, 100);
    RaisedDisc(c, {0, 0}, 46, face, false);
    return c.image();
}

// A white rim round a red disc with a white cross; pressed, the disc sinks and darkens.
engine::RgbaImage DrawCloseButton(bool pressed) {
    VectorCanvas c = MakeCanvas(72, 72, 100);
    // Just the disc, gloss and cross follow this point; the ink ring and white rim stay put, so
    // the disc seems to sink into them. At -3 the disc reaches down to -40, still inside the rim's
    // 44.
    const Vec2 at{0, pressed ? -3.0f : 0.0f};
    if (!pressed) c.fillCircle({2, -4}, 46, Color(0, 0, 0, 0.35f));
    c.fillCircle({0, 0}, 47, kInk);
    c.fillCircle({0, 0}, 44, Hex(0xf7f3ea));
    c.fillCircle(at, 37, Paint::linear(at + Vec2{0, 37}, at - Vec2{0, 37},
                                       {{0, Hex(pressed ? 0xe0583e : 0xff7a5a)}, {1, Hex(pressed ? 0x92141e : 0xb8202a)}}));
    c.fillEllipse(at + Vec2{0, 18}, {24, 12}, 0, Color(1, 1, 1, pressed ? 0.12f : 0.25f));
    // d flips the vertical direction, giving the rising stroke first and then the falling one.
    for (float d : {1.0f, -1.0f}) {
        const Vec2 a = at - Vec2{15, 15 * d}, b = at + Vec2{15, 15 * d};
        Line(c, {a + Vec2{1.5f, -2}, b + Vec2{1.5f, -2}}, 11, Color(0, 0, 0, 0.25f));
        Line(c, {a, b}, 11, Hex(0xffffff));
    }
    return c.image();
}

// The carousel's arrows: a glossy amber disc with a white chevron.
engine::RgbaImage DrawArrowButton(bool right, bool pressed) {
    VectorCanvas c = MakeCanvas(96, 96, 100);
    // Mirrors the chevron alone. Shadow, face and gloss are the same for both directions, so the
    // light does not change sides.
    const float s = right ? 1.0f : -1.0f;
    const Vec2 at{0, pressed ? -3.0f : 0.0f};
    if (!pressed) c.fillCircle({2, -4}, 46, Color(0, 0, 0, 0.35f));
    c.fillCircle({0, 0}, 46, kInk);
    c.fillCircle({0, -1}, 43, Hex(0xa8560c));
    const Color top = Hex(pressed ? 0xf2d860 : 0xfff27a), bottom = Hex(pressed ? 0xd07a10 : 0xf09a1a);
    // The darker disc beneath shows as a lip along the bottom: it ends at -44 and the face at -38,
    // which leaves 6 units. Pressed, the face ends at -41 and the lip shrinks to 3.
    c.fillCircle(at + Vec2{0, 2}, 40, Paint::linear(at + Vec2{0, 42}, at - Vec2{0, 38}, {{0, top}, {1, bottom}}));
    // The gradient reaches zero at the ellipse's lower edge, 20 - 14 = 6 above the centre, so the
    // gloss ends without a visible line.
    c.fillEllipse(at + Vec2{0, 20}, {27, 14}, 0, Paint::linear(at + Vec2{0, 34}, at + Vec2{0, 6}, {{0, Color(1, 1, 1, pressed ? 0.3f : 0.55f)}, {1, Color(1, 1, 1, 0)}}));
    Poly chevron = Translate(Poly{{s * -8, 26}, {s * 22, 0}, {s * -8, -26}, {s * -8, -12}, {s * 6, 0}, {s * -8, 12}}, at);
    Outline(c, chevron, 7, kInk);
    Fill(c, chevron, Paint::linear(at + Vec2{0, 26}, at - Vec2{0, 26}, {{0, Hex(0xffffff)}, {1, Hex(0xdfe6ec)}}));
    return c.image();
}

// A riveted steel-blue window.
engine::RgbaImage DrawWindowPanel() {
    const int s = 256;
    VectorCanvas c = PixelCanvas(s, s);
    // The body that follows starts 4 pixels higher, which leaves a strip of this shadow along the
    // bottom.
    c.fillRoundedRect({2, 0, 252, 252}, 30, Color(0, 0, 0, 0.4f));
    c.fillRoundedRect({2, 4, 252, 250}, 30, Hex(0x0e1e2e));
    c.fillRoundedRect({6, 8, 244, 242}, 26, Paint::linear({0, 250}, {0, 8}, {{0, Hex(0x6c8aa6)}, {1, Hex(0x3a526a)}}));
    c.fillRoundedRect({16, 18, 224, 222}, 18, Paint::linear({0, 240}, {0, 18}, {{0, Hex(0x23405e)}, {1, Hex(0x152a40)}}));
    c.stroke(engine::Path().addRoundedRect({16, 18, 224, 222}, 18), 2, Hex(0x0b1826));
    // The rivets lie within 27 pixels of the edges, well inside the 64-pixel slice border, so
    // stretching the window does not distort them.
    for (Vec2 at : {Vec2{22, 24}, Vec2{234, 24}, Vec2{22, 234}, Vec2{234, 234}}) {
        c.fillCircle(at + Vec2{0, -1}, 4.2f, Hex(0x0b1826));
        c.fillCircle(at, 3.6f, Dome(at, 3.6f, Hex(0xaebfce)));
    }
    // Kept at y 200 to 236, within the top border that begins at 256 - 64 = 192: a taller window
    // does not stretch the gloss downwards.
    c.fillRoundedRect({20, 200, 216, 36}, 14, Paint::linear({0, 236}, {0, 200}, {{0, Color(1, 1, 1, 0.1f)}, {1, Color(1, 1, 1, 0)}}));
    return c.image();
}

// tAlpha: how much of what lies under it shows through; the HUD's panels are nearly opaque so
// their texts read over anything the arena puts behind them (hazard stripes, islands, sun glare).
engine::RgbaImage DrawDarkPanel(float tAlpha) {
    VectorCanvas c = PixelCanvas(128, 128);
    // tAlpha is the opacity of the fill: 0.95 hides nearly everything beneath, while 0.62 lets 38
    // percent through. The light edge line keeps its own opacity whatever is passed.
    c.fillRoundedRect({2, 2, 124, 124}, 22, Color(0.03f, 0.07f, 0.12f, tAlpha));
    c.stroke(engine::Path().addRoundedRect({3, 3, 122, 122}, 21), 2, Color(1, 1, 1, 0.22f));
    return c.image();
}

// An orange ribbon whose middle, where its white and gold texts sit, is a flat deep red-orange:
// a bright face there would leave gold text unreadable. The lit orange shows as a rim and a
// gloss along the top edge, above the text.
engine::RgbaImage DrawHeaderRibbon() {
    VectorCanvas c = PixelCanvas(256, 80);
    c.fillRoundedRect({2, 2, 252, 72}, 20, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({2, 6, 252, 72}, 20, Hex(0x5e1a0a));
    c.fillRoundedRect({5, 11, 246, 64}, 17, Paint::linear({0, 75}, {0, 11}, {{0, Hex(0xffb25a)}, {0.5f, Hex(0xf0702a)}, {1, Hex(0xc8461a)}}));
    // Leaves the lit orange showing 4 pixels wide at the sides and bottom and 6 at the top.
    c.fillRoundedRect({9, 15, 238, 54}, 14, Paint::linear({0, 69}, {0, 15}, {{0, Hex(0x9c3412)}, {1, Hex(0x80280c)}}));
    c.fillRoundedRect({14, 64, 228, 7}, 3.5f, Color(1, 1, 1, 0.28f));
    return c.image();
}

engine::RgbaImage DrawSlot() {
    VectorCanvas c = PixelCanvas(96, 96);
    c.fillRoundedRect({2, 2, 92, 92}, 16, Hex(0x0b1826));
    // Darkest at the top, the reverse of the window's shading, so the slot looks sunken rather
    // than raised.
    c.fillRoundedRect({4, 4, 88, 86}, 14, Paint::linear({0, 90}, {0, 4}, {{0, Hex(0x0f2336)}, {1, Hex(0x2b4a68)}}));
    return c.image();
}

// --- Gauges -------------------------------------------------------------------------------

engine::RgbaImage DrawBarFrame() {
    VectorCanvas c = PixelCanvas(128, 32);
    c.fillRoundedRect({0, 0, 128, 32}, 14, Hex(0x0b1622, 0.9f));
    // Also dark at the top, as a trough for the fill; the inset leaves 3 pixels of the outer frame
    // all round.
    c.fillRoundedRect({3, 3, 122, 26}, 11, Paint::linear({0, 29}, {0, 3}, {{0, Hex(0x101c28)}, {1, Hex(0x26394c)}}));
    c.stroke(engine::Path().addRoundedRect({1, 1, 126, 30}, 13), 1.5f, Color(1, 1, 1, 0.25f));
    return c.image();
}

// A fill that stretches sideways: colour changes only from top to bottom.
engine::RgbaImage DrawBarFill(Color base, bool segmented) {
    VectorCanvas c = PixelCanvas(128, 32);
    // Runs to every edge of the canvas with no rounded ends or outline, so nothing at the sides is
    // distorted when the bar is stretched.
    Fill(c, Rect({0, 0, 128, 32}), Paint::linear({0, 32}, {0, 0}, {{0, Lighter(base, 0.45f)}, {0.45f, base}, {1, Darker(base, 0.35f)}}));
    Fill(c, Rect({0, 21, 128, 5}), Color(1, 1, 1, 0.28f));
    // Six dividers make seven equal cells of about 18.3 pixels. Each is centred on its boundary,
    // the first from 16.8 to 19.8, and none is drawn at the two ends.
    if (segmented)
        for (int i = 1; i < 7; ++i) Fill(c, Rect({float(i) * 128.0f / 7 - 1.5f, 0, 3, 32}), Color(0.02f, 0.05f, 0.08f, 0.7f));
    return c.image();
}

engine::RgbaImage DrawCooldown() {
    // Same canvas size and radius as the metal rim in DrawSkill, so at equal size it covers that
    // rim and the face but not the ink ring.
    VectorCanvas c = MakeCanvas(160, 160, 100);
    // White, to be tinted where it is used; brighter at the rim, where the sweep's edge reads.
    c.fillCircle({0, 0}, 45, Paint::radial({0, 0}, 45, {{0, Color(1, 1, 1, 0.55f)}, {1, Color(1, 1, 1, 1)}}));
    return c.image();
}

engine::RgbaImage DrawCheck(bool on) {
    VectorCanvas c = PixelCanvas(64, 64);
    c.fillRoundedRect({4, 2, 56, 56}, 12, Color(0, 0, 0, 0.35f));
    c.fillRoundedRect({4, 6, 56, 56}, 12, kInk);
    c.fillRoundedRect({8, 10, 48, 48}, 9, Paint::linear({0, 58}, {0, 10}, {{0, Hex(0xf4f7fa)}, {1, Hex(0xaab6c2)}}));
    // Both states share everything up to here, so toggling the box changes nothing but the tick.
    if (!on) return c.image();
    Poly tick{{14, 34}, {26, 20}, {52, 50}, {46, 56}, {26, 32}, {20, 40}};
    Fill(c, Translate(tick, {1.5f, -2}), Color(0, 0, 0, 0.3f));
    Fill(c, tick, Paint::linear({0, 56}, {0, 20}, {{0, Hex(0x7fe85a)}, {1, Hex(0x22962e)}}));
    return c.image();
}

// --- Mini-map -----------------------------------------------------------------------------

engine::RgbaImage DrawMiniMapFrame() {
    VectorCanvas c = PixelCanvas(128, 128);
    c.fillRoundedRect({0, 0, 128, 128}, 14, Hex(0x0a1622, 0.8f));
    c.fillRoundedRect({4, 4, 120, 120}, 10, Hex(0x1d5f8a, 0.55f));
    for (int i = 1; i < 4; ++i) {
        // The inner area starts at 4 and is 120 wide, so its quarter lines fall at 34, 64 and 94.
        // The lines are 1 pixel wide and centred on these.
        float v = 4 + 120.0f * float(i) / 4;
        Fill(c, Rect({v - 0.5f, 4, 1, 120}), Color(1, 1, 1, 0.12f));
        Fill(c, Rect({4, v - 0.5f, 120, 1}), Color(1, 1, 1, 0.12f));
    }
    c.stroke(engine::Path().addRoundedRect({2, 2, 124, 124}, 12), 2, Color(1, 1, 1, 0.45f));
    return c.image();
}

engine::RgbaImage DrawMiniMapPlayer() {
    VectorCanvas c = MakeCanvas(24, 24, 100);
    Poly arrow{{0, 44}, {36, -36}, {0, -18}, {-36, -36}};
    // The outline is thick in these units because the canvas is just 24 pixels across; a thin one
    // would vanish.
    Outline(c, arrow, 12, kInk);
    Fill(c, arrow, Hex(0x7dff6a));
    return c.image();
}

engine::RgbaImage DrawMiniMapCursor() {
    VectorCanvas c = MakeCanvas(16, 16, 100);
    c.fillCircle({0, 0}, 44, Hex(0x14202b, 0.8f));
    c.fillCircle({0, 0}, 32, Hex(0xffffff));
    return c.image();
}

}  // namespace

void DrawBadgesAndSkills(Sheet& tSheet) {
    for (int grade = 0; grade < 4; ++grade) tSheet.Add(FrameSpriteName("badge", grade), DrawBadge(grade), 100);
    for (int type = 0; type < 6; ++type) {
        // Both states are registered for each type, under names that differ by the ready flag.
        tSheet.Add(SkillSpriteName(type, true), DrawSkill(type, true), 100);
        tSheet.Add(SkillSpriteName(type, false), DrawSkill(type, false), 100);
    }
}

void DrawUiFrames(Sheet& tSheet) {
    tSheet.Add("joystick/base", DrawJoystickBase(), 100);
    tSheet.Add("joystick/knob", DrawJoystickKnob(), 100);
    const std::pair<const char*, uint32_t> buttons[] = {
        {"ui/button/orange", 0xf0782a}, {"ui/button/blue", 0x2f8ee0}, {"ui/button/green", 0x3cb84a},
        {"ui/button/red", 0xe0443a},    {"ui/button/grey", 0x7b8794},
    };
    for (const auto& [name, color] : buttons) {
        // The corner radius of 34 must stay below the 40-pixel border. Of the 240 by 96 image,
        // that leaves a middle of 160 by 16 to stretch.
        tSheet.AddSliced(name, DrawButton(240, 96, 34, Hex(color), false), kButtonBorder);
        // name is a plain character pointer, so it is wrapped in a string_view to compare the text
        // and not the addresses.
        if (std::string_view(name) != "ui/button/grey")  // grey stands for a button that cannot be pressed
            tSheet.AddSliced(PressedSpriteName(name), DrawButton(240, 96, 34, Hex(color), true), kButtonBorder);
    }
    tSheet.Add("ui/button/round", DrawRoundButton(128, Hex(0x2f8ee0)), 100);
    for (bool pressed : {false, true}) {
        // Gives the plain name or its pressed form, so each pair is registered by the same lines.
        auto named = [pressed](const char* name) { return pressed ? PressedSpriteName(name) : std::string(name); };
        tSheet.Add(named("ui/button/close"), DrawCloseButton(pressed), 100);
        tSheet.Add(named("ui/button/left"), DrawArrowButton(false, pressed), 100);
        tSheet.Add(named("ui/button/right"), DrawArrowButton(true, pressed), 100);
    }
    // A border has to be at least as wide as the rounded corners of its piece: 64 against 30 here,
    // 32 against 22 for the dark panels and 24 against 16 for the slot.
    tSheet.AddSliced("ui/panel/window", DrawWindowPanel(), SliceBorder{64, 64, 64, 64});
    tSheet.AddSliced("ui/panel/dark", DrawDarkPanel(0.62f), SliceBorder{32, 32, 32, 32});
    tSheet.AddSliced("ui/panel/solid", DrawDarkPanel(0.95f), SliceBorder{32, 32, 32, 32});
    tSheet.AddSliced("ui/panel/header", DrawHeaderRibbon(), SliceBorder{36, 30, 36, 30});
    tSheet.AddSliced("ui/panel/slot", DrawSlot(), SliceBorder{24, 24, 24, 24});
    tSheet.AddSliced("ui/bar/frame", DrawBarFrame(), SliceBorder{14, 14, 14, 14});
    const std::tuple<const char*, uint32_t, bool> fills[] = {
        {"ui/bar/hp", 0x4fd05a, false},   {"ui/bar/hp_lerp", 0xfff0c0, false}, {"ui/bar/enemy", 0xe8443a, false},
        {"ui/bar/exp", 0x3fb6ff, false},  {"ui/bar/stat", 0xffa42a, true},     {"ui/bar/timer", 0xffc83a, false},
    };
    // Added without a slice border, since these fills have no corners or rims to protect.
    for (const auto& [name, color, segmented] : fills) tSheet.Add(name, DrawBarFill(Hex(color), segmented), 100);
    tSheet.Add("ui/cooldown", DrawCooldown(), 100);
    tSheet.Add("ui/check/on", DrawCheck(true), 100);
    tSheet.Add("ui/check/off", DrawCheck(false), 100);
    tSheet.AddSliced("minimap/frame", DrawMiniMapFrame(), SliceBorder{24, 24, 24, 24});
    tSheet.Add("minimap/player", DrawMiniMapPlayer(), 100);
    tSheet.Add("minimap/cursor", DrawMiniMapCursor(), 100);
}

}  // namespace art
