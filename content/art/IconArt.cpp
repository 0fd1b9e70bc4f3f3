// Small pictograms: rank marks, menu and option icons, the eight stat icons. Each is drawn in
// full colour with a dark outline and a drop shadow, so it reads on any button or panel.
#include <cmath>
#include <functional>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

// Paints small pictograms, each on a fresh square canvas, and adds them to a sheet by name.
// DrawIcons pairs names with drawing functions, and Icon supplies the canvas, runs one function
// and hands back the pixels. The drawing functions share a coordinate box of 100 units centred on
// the origin with y up, and keep no state between calls. Within an icon, parts that overlap rely
// on being painted back to front. The stat icons go through one function that switches on the stat
// number.
const Color kWhite = Hex(0xf7f7f2);
const Color kGold = Hex(0xf5c242);
const Color kGoldDeep = Hex(0xb07a12);

// The caller passes the top and bottom of the shape being filled, since the gradient uses drawing
// coordinates. Plain gold sits at 45 percent of the way down, pale above it and deep below.
Paint GoldPaint(float top, float bottom) {
    return Paint::linear({0, top}, {0, bottom}, {{0, Hex(0xfff0a6)}, {0.45f, kGold}, {1, kGoldDeep}});
}

// A plane seen from above, nose up, for the icons that need one.
Poly PlaneGlyph(Vec2 at, float s) {
    // Only the right half is listed, from the nose at y 40 to the tail at -38, and Mirrored
    // supplies the left. At scale 1 the wings reach 40 to each side.
    Poly p = Mirrored({{0, 40}, {5, 32}, {6, 10}, {40, 2}, {40, -8}, {6, -6}, {4, -26}, {16, -32}, {16, -40}, {0, -38}});
    return Transform(p, at, 0, {s, s});
}

// The outline has three points with valleys between them at x -20 and 20. The band and its jewels
// are painted over the foot of the crown, and the balls sit exactly on the three points, so their
// coordinates must follow the outline's.
void Crown(VectorCanvas& c) {
    Poly crown{{-36, -22}, {36, -22}, {40, 20}, {20, 2}, {0, 30}, {-20, 2}, {-40, 20}};
    Inked(c, crown, GoldPaint(30, -22));
    Fill(c, Rect({-36, -22, 72, 10}), Hex(0xd89a1e));
    for (Vec2 j : {Vec2{-20, -17}, Vec2{0, -17}, Vec2{20, -17}}) c.fillCircle(j, 4, Dome(j, 4, Hex(0xd8283a)));
    for (Vec2 tip : {Vec2{-40, 20}, Vec2{0, 30}, Vec2{40, 20}}) c.fillCircle(tip, 5, Dome(tip, 5, Hex(0xfff3b8)));
}

void Skull(VectorCanvas& c) {
    Poly head = MirroredSmooth({{0, 38}, {22, 34}, {32, 14}, {28, -8}, {18, -16}, {16, -30}, {0, -32}});
    Inked(c, head, Paint::linear({0, 38}, {0, -32}, {{0, kWhite}, {1, Hex(0xc9c6bc)}}));
    // Multiplying both the position and the tilt by side makes the eye sockets lean in mirrored
    // directions.
    for (float side : {-1.0f, 1.0f}) c.fillEllipse({side * 12, 4}, {8, 9}, side * 10, kInk);
    Fill(c, {{0, -4}, {4, -12}, {-4, -12}}, kInk);
    for (float x : {-8.0f, 0.0f, 8.0f}) c.fillRoundedRect({x - 1.5f, -30, 3, 10}, 1.5f, kInk);
}

// Draws the shackle before the box because its legs run down to y 0 while the box reaches up to 8,
// so the box hides the open ends. The body colour is lightened at the top and darkened at the
// bottom, so one argument sets the whole gradient.
void Padlock(VectorCanvas& c, Color body) {
    engine::Path shackle = engine::Path().moveTo({-18, 0}).lineTo({-18, 18}).cubicTo({-18, 42}, {18, 42}, {18, 18}).lineTo({18, 0});
    c.stroke(shackle, 15, kInk);
    c.stroke(shackle, 8, Paint::linear({-18, 0}, {18, 0}, {{0, Hex(0xe9edf0)}, {1, Hex(0x8a949c)}}));
    Poly box = RoundedRect({-30, -36, 60, 44}, 8);
    Inked(c, box, Paint::linear({0, 8}, {0, -36}, {{0, Lighter(body, 0.35f)}, {1, Darker(body, 0.35f)}}));
    c.fillCircle({0, -10}, 6, kInk);
    Fill(c, {{-3, -12}, {3, -12}, {4, -26}, {-4, -26}}, kInk);
}

void Video(VectorCanvas& c) {
    Poly body = RoundedRect({-40, -28, 58, 56}, 10);
    Inked(c, body, Paint::linear({0, 28}, {0, -28}, {{0, Hex(0xff6a5a)}, {1, Hex(0xb8222a)}}));
    Poly lens{{18, -8}, {40, -24}, {40, 24}, {18, 8}};
    Inked(c, lens, Hex(0xd8343a));
    Fill(c, {{-22, -14}, {-22, 14}, {4, 0}}, kWhite);
}

// Draws the cone for both states, then either two sound waves or a red cross to its right. The on
// state returns early, which is what keeps the cross off it.
void Speaker(VectorCanvas& c, bool on) {
    Poly cone{{-36, -12}, {-20, -12}, {2, -32}, {2, 32}, {-20, 12}, {-36, 12}};
    Inked(c, cone, Paint::linear({0, 32}, {0, -32}, {{0, kWhite}, {1, Hex(0xbfc8cf)}}));
    if (on) {
        for (int k = 0; k < 2; ++k) {
            std::vector<Vec2> arc;
            float r = 16 + 14 * float(k);
            // Thirteen points sweep from -50 to 50 degrees around (6, 0), with radii 16 and 30 for
            // the two waves. Stroking 10 wide in ink and then 5 wide in white leaves a 2.5 border.
            for (int j = 0; j <= 12; ++j) arc.push_back(Vec2{6, 0} + Polar(-50 + 100.0f * float(j) / 12, r));
            Polyline(c, arc, 10, kInk);
            Polyline(c, arc, 5, kWhite);
        }
        return;
    }
    InkedLine(c, {{14, -16}, {40, 16}}, 6, Hex(0xff5a4a));
    InkedLine(c, {{14, 16}, {40, -16}}, 6, Hex(0xff5a4a));
}

void MiniMap(VectorCanvas& c) {
    Poly map = RoundedRect({-38, -38, 76, 76}, 10);
    Inked(c, map, Paint::linear({0, 38}, {0, -38}, {{0, Hex(0x4fa3d8)}, {1, Hex(0x1d5f8a)}}));
    // Lines at -13 and 13 divide the 76-wide map into near thirds of 25, 26 and 25. They stop at
    // 34, short of the map's edge at 38.
    for (float v : {-13.0f, 13.0f}) {
        Line(c, {{v, -34}, {v, 34}}, 1.5f, Color(1, 1, 1, 0.35f));
        Line(c, {{-34, v}, {34, v}}, 1.5f, Color(1, 1, 1, 0.35f));
    }
    c.fillCircle({16, 18}, 5, Hex(0xff5a4a));
    c.fillCircle({-20, -10}, 5, Hex(0xff5a4a));
    // The player arrow is built around the origin so that it turns by 30 degrees about its own
    // middle before being moved into place.
    Fill(c, Transform(Poly{{0, 10}, {8, -8}, {0, -4}, {-8, -8}}, {-2, 4}, -30), Hex(0xfff27a));
}

// Draws a phone on its side with a stick marker on the chosen half; the flag changes nothing but
// the sign of the marker's x.
void ControlSide(VectorCanvas& c, bool right) {
    Poly phone = RoundedRect({-44, -26, 88, 52}, 10);
    Inked(c, phone, Hex(0x2a3a48));
    Fill(c, RoundedRect({-36, -19, 72, 38}, 5), Hex(0x3f87b8));
    const float x = right ? 18.0f : -18.0f;
    c.fillCircle({x, -2}, 12, Color(1, 1, 1, 0.45f));
    c.fillCircle({x, -2}, 6, kWhite);
}

void Gear(VectorCanvas& c) {
    Poly teeth;
    for (int i = 0; i < 32; ++i) {
        float a = 360.0f * float(i) / 32 + 5.6f;
        // Integer division groups the 32 points in pairs that alternate between the outer and the
        // inner radius: points 0 and 1 lie at 38, 2 and 3 at 28, and so on. Four points make one
        // tooth and its gap, so the gear has 8 teeth.
        teeth.push_back(Polar(a, (i / 2) % 2 ? 28.0f : 38.0f));
    }
    Inked(c, teeth, Paint::linear({0, 38}, {0, -38}, {{0, Hex(0xe6ebef)}, {1, Hex(0x8e99a3)}}));
    c.fillCircle({0, 0}, 12, kInk);
    c.fillCircle({0, 0}, 8, Hex(0x5b6a77));
}

// The two links are drawn from centre to centre, and the discs painted afterwards cover their
// ends.
void Share(VectorCanvas& c) {
    const Vec2 a{-24, 0}, b{22, 24}, d{22, -24};
    InkedLine(c, {a, b}, 6, kWhite);
    InkedLine(c, {a, d}, 6, kWhite);
    for (Vec2 p : {a, b, d}) {
        Inked(c, Ellipse(p, {13, 13}, 0, 32), Dome(p, 13, Hex(0x4fb3ff)));
    }
}

void Trophy(VectorCanvas& c) {
    for (float side : {-1.0f, 1.0f}) {
        // Both ends of a handle lie inside the cup's outline, so the cup has to be painted after
        // the handles to hide the joins.
        engine::Path handle = engine::Path().moveTo({side * 22, 26}).cubicTo({side * 44, 26}, {side * 40, 0}, {side * 16, -2});
        c.stroke(handle, 12, kInk);
        c.stroke(handle, 6, kGold);
    }
    Poly cup = MirroredSmooth({{0, 32}, {28, 32}, {26, 10}, {14, -8}, {0, -12}});
    Inked(c, cup, GoldPaint(32, -12));
    Poly stem{{-5, -10}, {5, -10}, {7, -24}, {-7, -24}};
    Inked(c, stem, kGoldDeep, 4);
    Inked(c, RoundedRect({-22, -38, 44, 14}, 4), Hex(0x8a4f1c));
    Fill(c, Star({0, 14}, 9, 4, 5), Hex(0xfff6c8));
}

void Leaderboard(VectorCanvas& c) {
    const struct {
        float x, h;
        uint32_t color;
    } bars[3] = {{-26, 34, 0xc0c7cf}, {0, 56, 0xf5c242}, {26, 22, 0xd48a4a}};
    for (const auto& b : bars) {
        Poly bar = RoundedRect({b.x - 11, -36, 22, b.h}, 3);
        // The bars share a base at y -36 and differ in height, so the gradient is computed for
        // each one. The middle bar tops out at 20, which leaves room for the star, whose lowest
        // reach is 22.
        Inked(c, bar, Paint::linear({0, -36 + b.h}, {0, -36}, {{0, Lighter(Hex(b.color), 0.3f)}, {1, Darker(Hex(b.color), 0.3f)}}), 4);
    }
    Fill(c, Star({0, 32}, 10, 4.5f, 5), kGold);
}

void Question(VectorCanvas& c) {
    Inked(c, Ellipse({0, 0}, {38, 38}), Dome({0, 0}, 38, Hex(0x3f9be0)));
    engine::Path hook = engine::Path().moveTo({-12, 12}).cubicTo({-12, 28}, {14, 28}, {14, 12}).cubicTo({14, 2}, {0, 2}, {0, -8});
    c.stroke(hook, 10, kWhite);
    c.fillCircle({0, -22}, 6, kWhite);
}

// The centre is lowered to y -2 because a five-pointed star reaches its full radius only at the
// top: here 38 above, but about -34 below.
void StarIcon(VectorCanvas& c) { Inked(c, Star({0, -2}, 40, 17, 5), GoldPaint(38, -36)); }

void ExitIcon(VectorCanvas& c) {
    Inked(c, Poly{{-34, -36}, {6, -36}, {6, 36}, {-34, 36}}, Hex(0x8a5a32));
    // The dark opening is inset 6 from the frame. The arrow is drawn last, starting inside the
    // opening and crossing the right-hand post.
    Fill(c, Poly{{-28, -30}, {0, -30}, {0, 30}, {-28, 30}}, Hex(0x5e3a1e));
    c.fillCircle({-6, 0}, 3.5f, kGold);
    InkedLine(c, {{4, 0}, {36, 0}}, 7, Hex(0xff6a4a));
    InkedLine(c, {{24, 12}, {37, 0}, {24, -12}}, 7, Hex(0xff6a4a));
}

void BackIcon(VectorCanvas& c) {
    Poly arrow{{-38, 0}, {-6, 30}, {-6, 13}, {36, 13}, {36, -13}, {-6, -13}, {-6, -30}};
    Inked(c, arrow, Paint::linear({0, 30}, {0, -30}, {{0, kWhite}, {1, Hex(0xc4ccd2)}}));
}

void PlusIcon(VectorCanvas& c) {
    // The half outline begins and ends on x = 0, so the mirrored halves meet without a gap. The
    // arms come out 22 thick and 72 long.
    Poly plus = Mirrored({{0, 36}, {11, 36}, {11, 11}, {36, 11}, {36, -11}, {11, -11}, {11, -36}, {0, -36}});
    Inked(c, plus, Paint::linear({0, 36}, {0, -36}, {{0, Hex(0x9df26a)}, {1, Hex(0x2f9a32)}}));
}

void Home(VectorCanvas& c) {
    Poly roof{{-40, 4}, {0, 38}, {40, 4}, {30, 4}, {30, -34}, {-30, -34}, {-30, 4}};
    Inked(c, roof, Paint::linear({0, 38}, {0, -34}, {{0, kWhite}, {1, Hex(0xc4ccd2)}}));
    Fill(c, RoundedRect({-9, -34, 18, 26}, 3), Hex(0x3f87b8));
}

void Gamepad(VectorCanvas& c) {
    Poly pad = SmoothClosed(std::vector<Vec2>{{-40, -16}, {-30, 18}, {0, 16}, {30, 18}, {40, -16}, {28, -26}, {12, -8}, {-12, -8}, {-28, -26}}, 8);
    Inked(c, pad, Paint::linear({0, 18}, {0, -26}, {{0, Hex(0x6e7f8e)}, {1, Hex(0x2c3a46)}}));
    // The two bars of the direction pad, 16 by 6 and 6 by 16, share the centre (-19, 4), so moving
    // one means moving the other.
    Fill(c, Rect({-27, 1, 16, 6}), kWhite);
    Fill(c, Rect({-22, -4, 6, 16}), kWhite);
    c.fillCircle({18, 8}, 4.5f, Hex(0xff5a4a));
    c.fillCircle({26, 0}, 4.5f, Hex(0x4fd06a));
}

void Bag(VectorCanvas& c) {
    engine::Path handle = engine::Path().moveTo({-14, 14}).cubicTo({-14, 38}, {14, 38}, {14, 14});
    // The handle's ends at y 14 sit below the bag's top edge at 18 and are hidden once the bag is
    // painted.
    c.stroke(handle, 11, kInk);
    c.stroke(handle, 5, Hex(0xf0d9b0));
    Poly bag{{-34, -36}, {34, -36}, {28, 18}, {-28, 18}};
    Inked(c, bag, Paint::linear({0, 18}, {0, -36}, {{0, Hex(0xffa64a)}, {1, Hex(0xd0551e)}}));
    Fill(c, Star({0, -10}, 12, 5, 5), Hex(0xfff3c0));
}

void Review(VectorCanvas& c) {
    Poly bubble = RoundedRect({-38, -20, 76, 54}, 14);
    // Both inserts go to index 1, so the second lands in front of the first: the outline runs from
    // its first vertex to the tail's tip at (-22, -38), then to (-10, -20), then on. The tail
    // therefore depends on which vertex RoundedRect lists first.
    bubble.insert(bubble.begin() + 1, {-10, -20});
    bubble.insert(bubble.begin() + 1, {-22, -38});
    Inked(c, bubble, Paint::linear({0, 34}, {0, -20}, {{0, kWhite}, {1, Hex(0xc9d3db)}}));
    for (float x : {-20.0f, 0.0f, 20.0f}) Fill(c, Star({x, 7}, 9, 4, 5), kGold);
}

void HintArrow(VectorCanvas& c) {
    // The arrow points down as drawn, with its tip at y -38.
    Poly arrow{{0, -38}, {34, 0}, {14, 0}, {14, 36}, {-14, 36}, {-14, 0}, {-34, 0}};
    Inked(c, arrow, Paint::linear({0, 36}, {0, -38}, {{0, Hex(0xfff27a)}, {1, Hex(0xf0a020)}}));
}

void NewBurst(VectorCanvas& c) {
    Inked(c, Star({0, 0}, 42, 32, 14, 0), Paint::linear({0, 42}, {0, -42}, {{0, Hex(0xff7a5a)}, {1, Hex(0xc8202f)}}), 4);
    Fill(c, Star({0, 0}, 18, 8, 5), kWhite);
}

// --- The eight stats, in skill order ------------------------------------------------------

void Bullet(VectorCanvas& c, Vec2 at, float s) {
    Poly b = Transform(MirroredSmooth({{0, 30}, {9, 16}, {10, -24}, {0, -24}}, 6), at, 0, {s, s});
    // Transform moves and scales only the polygon, so the gradient and the casing band must repeat
    // the same arithmetic. At the origin with scale 1.2 the bullet spans 36 to -28.8, and the band
    // is 24 wide and 9.6 high.
    Inked(c, b, GoldPaint(at.y + 30 * s, at.y - 24 * s), 4);
    Fill(c, Rect({at.x - 10 * s, at.y - 24 * s, 20 * s, 8 * s}), Hex(0xb8651a));
}

// The number chooses the picture and is also the frame number in the sprite name, so reordering
// the cases changes which stat shows which icon. Seven, like any number not listed, falls to the
// default.
void StatIcon(VectorCanvas& c, int stat) {
    switch (stat) {
        case 0:  // bullet damage
            Bullet(c, {0, 0}, 1.2f);
            Fill(c, Star({22, 22}, 14, 6, 6), Hex(0xff5a3a));
            break;
        case 1: {  // crash damage: a nose ramming into a burst
            Inked(c, Star({0, 18}, 30, 14, 8), Hex(0xff8a3a), 4);
            // At scale 0.7 the nose reaches 28 above the plane's position of -10, which is y 18,
            // exactly the burst's centre. The plane is painted second so that its nose shows
            // against the burst.
            Inked(c, PlaneGlyph({0, -10}, 0.7f), Paint::linear({0, 18}, {0, -38}, {{0, kWhite}, {1, Hex(0xaab4bc)}}));
            break;
        }
        case 2: {  // maximum HP
            Poly heart = MirroredSmooth({{0, 22}, {18, 36}, {36, 22}, {30, -4}, {0, -34}}, 8);
            Inked(c, heart, Paint::linear({0, 36}, {0, -34}, {{0, Hex(0xff7a8a)}, {1, Hex(0xc81e3a)}}));
            c.fillEllipse({-16, 20}, {7, 5}, 30, Color(1, 1, 1, 0.6f));
            break;
        }
        case 3: {  // regeneration
            Poly heart = MirroredSmooth({{0, 18}, {15, 30}, {30, 18}, {25, -4}, {0, -30}}, 8);
            // The heart is smaller than the one for maximum HP and shifted left, making room for
            // the plus at the lower right, which overlaps it and so comes last.
            Inked(c, Translate(heart, {-6, -2}), Paint::linear({0, 30}, {0, -30}, {{0, Hex(0xff7a8a)}, {1, Hex(0xc81e3a)}}));
            Poly plus = Mirrored({{0, 16}, {5, 16}, {5, 5}, {16, 5}, {16, -5}, {5, -5}, {5, -16}, {0, -16}});
            Inked(c, Translate(plus, {22, -20}), Hex(0x6ae86a), 4);
            break;
        }
        case 4:  // fire rate
            // The bullets climb from left to right, at (-22, -6), (0, 0) and (22, 6).
            for (int i = 0; i < 3; ++i) Bullet(c, {-22.0f + 22.0f * float(i), float(i) * 6 - 6}, 0.8f);
            break;
        case 5: {  // move speed
            for (int i = 0; i < 2; ++i) {
                // Each chevron is a bent bar 14 wide with its point on the right. The second
                // repeats the first 26 further along, so the points fall at x 10 and 36.
                Poly chevron{{-30 + 26.0f * float(i), 30}, {-4 + 26.0f * float(i), 0}, {-30 + 26.0f * float(i), -30},
                             {-16 + 26.0f * float(i), -30}, {10 + 26.0f * float(i), 0}, {-16 + 26.0f * float(i), 30}};
                Inked(c, chevron, Paint::linear({0, 30}, {0, -30}, {{0, Hex(0x9fe8ff)}, {1, Hex(0x2a8ad8)}}));
            }
            break;
        }
        case 6: {  // critical chance: a crosshair
            engine::Path ring = engine::Path().addCircle({0, 0}, 26);
            c.stroke(ring, 13, kInk);
            c.stroke(ring, 7, Hex(0xff4a3a));
            for (int i = 0; i < 4; ++i) {
                Vec2 d = Polar(90.0f * float(i), 1);
                // Scaling a unit direction by 14 and 40 makes each tick cross the ring, whose ink
                // covers radii 19.5 to 32.5, and stand out on both sides of it.
                InkedLine(c, {d * 14, d * 40}, 6, kWhite);
            }
            c.fillCircle({0, 0}, 5, Hex(0xff4a3a));
            break;
        }
        default: {  // special recharge: a clock with a bolt
            Inked(c, Ellipse({0, 0}, {36, 36}), Paint::linear({0, 36}, {0, -36}, {{0, kWhite}, {1, Hex(0xbcc6ce)}}));
            for (int i = 0; i < 12; ++i) c.fillCircle(Polar(30.0f * float(i), 29), 2, kInk);
            Line(c, {{0, 0}, {0, 22}}, 5, kInk);
            Line(c, {{0, 0}, {14, -8}}, 5, kInk);
            // The bolt is painted after the hands because it covers part of the dial's right side.
            Inked(c, Poly{{22, 30}, {8, 2}, {18, 2}, {10, -24}, {34, 8}, {22, 8}}, Hex(0xffd23a), 3);
            break;
        }
    }
}

engine::RgbaImage Icon(const std::function<void(VectorCanvas&)>& draw) {
    VectorCanvas c = MakeCanvas(64, 64, 100);
    draw(c);
    return c.image();
}

}  // namespace

// A plane glyph for other groups (skill icons, mini-map).
Poly IconPlane(Vec2 tAt, float tScale) { return PlaneGlyph(tAt, tScale); }

// Adds the named icons first and then the eight stat icons, numbered 0 to 7. Functions that take
// only a canvas are listed directly, while those with a further argument, such as the padlock's
// colour or the speaker's state, are wrapped in a lambda that fixes it. A new icon needs a drawing
// function and an entry here.
void DrawIcons(Sheet& tSheet) {
    const std::pair<const char*, std::function<void(VectorCanvas&)>> icons[] = {
        {"icon/crown", Crown},
        {"icon/skull", Skull},
        {"icon/lock", [](VectorCanvas& c) { Padlock(c, Hex(0xf0b83a)); }},
        {"icon/video", Video},
        {"icon/sound_on", [](VectorCanvas& c) { Speaker(c, true); }},
        {"icon/sound_off", [](VectorCanvas& c) { Speaker(c, false); }},
        {"icon/minimap", MiniMap},
        {"icon/control_left", [](VectorCanvas& c) { ControlSide(c, false); }},
        {"icon/control_right", [](VectorCanvas& c) { ControlSide(c, true); }},
        {"icon/gear", Gear},
        {"icon/share", Share},
        {"icon/trophy", Trophy},
        {"icon/leaderboard", Leaderboard},
        {"icon/help", Question},
        {"icon/star", StarIcon},
        {"icon/exit", ExitIcon},
        {"icon/back", BackIcon},
        {"icon/plus", PlusIcon},
        {"icon/home", Home},
        {"icon/games", Gamepad},
        {"icon/store", Bag},
        {"icon/review", Review},
        {"icon/arrow", HintArrow},
        {"icon/new", NewBurst},
    };
    for (const auto& [name, draw] : icons) tSheet.Add(name, Icon(draw), 100);
    // The lambda captures stat by value and Icon calls it before returning, so each picture
    // matches the number in its sprite name.
    for (int stat = 0; stat < 8; ++stat)
        tSheet.Add(FrameSpriteName("icon/stat", stat), Icon([stat](VectorCanvas& c) { StatIcon(c, stat); }), 100);
}

}  // namespace art
