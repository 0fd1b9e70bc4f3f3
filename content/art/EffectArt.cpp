// Bullets, the laser bolt, and the frame sequences of the combat effects: explosion, hit, heal,
// laser charge, shield, dash and bomb; and the two UI bursts (grade-up, coins gained).
//
// A sequence is drawn as one function of its progress t (0 at the first frame, 1 at the last),
// so each frame is the same picture a little further on. Random-looking detail comes from Hash01
// with a fixed seed per effect: the frames agree with each other and every run draws the same.
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

// The last frame stops short of 1 so a fading effect still shows its last traces there.
float Progress(int frame, int count) { return float(frame) / float(count); }
float Smooth(float t) { return t * t * (3 - 2 * t); }
float FadeOut(float t, float from) { return t <= from ? 1.0f : std::max(0.0f, 1 - (t - from) / (1 - from)); }

// A tapered streak from `a` to `b`, wide at a and pointed at b.
void Streak(VectorCanvas& c, Vec2 a, Vec2 b, float width, const Paint& paint) {
    Vec2 d = (b - a).normalized(), side{-d.y * width * 0.5f, d.x * width * 0.5f};
    Fill(c, {a + side, a - d * width * 0.4f, a - side, b}, paint);
}

// The same, fading to nothing toward its point.
void FadingStreak(VectorCanvas& c, Vec2 a, Vec2 b, float width, Color color) {
    Streak(c, a, b, width, Paint::linear(a, b, {{0, color}, {1, color.withAlpha(0)}}));
}

// --- Projectiles ------------------------------------------------------------------------------

engine::RgbaImage DrawBullet(Color glow, Color core) {
    VectorCanvas c = MakeCanvas(32, 48, 40);  // a 40 x 60 box, nose at +y
    c.fillEllipse({0, -2}, {16, 27}, 0, Paint::radial({0, -2}, 26, {{0, glow.withAlpha(0.6f)}, {0.5f, glow.withAlpha(0.25f)}, {1, glow.withAlpha(0)}}));
    Poly body = MirroredSmooth({{0, 20}, {4.6f, 13}, {5.6f, 0}, {4.4f, -14}, {0, -20}});
    Fill(c, body, Paint::linear({0, 20}, {0, -20}, {{0, Hex(0xffffff)}, {0.35f, core}, {1, glow.withAlpha(0.7f)}}));
    c.fillEllipse({-1.6f, 8}, {1.5f, 6}, 0, Color(1, 1, 1, 0.8f));
    return c.image();
}

// The laser beam: a white-hot core in a cyan glow, brightest at its head, where it strikes, and
// trailing a long wake of light that fades behind it. 48 x 288 canvas units, y up from the
// centre; the head's middle, the picture's pivot, is kBeamRoot above the centre.
constexpr float kBeamRoot = 86;
constexpr float kBeamHeadReach = 50, kBeamHeadBack = 44;  // the striking part around the pivot

engine::RgbaImage DrawLaserBody() {
    VectorCanvas c = MakeCanvas(48, 288, 48);
    const float head = kBeamRoot + kBeamHeadReach, back = kBeamRoot - kBeamHeadBack, bottom = -142;
    struct Layer {
        float halfWidth;
        Color color;
    };
    const Layer layers[] = {{23, Hex(0x2a8cff, 0.2f)}, {15, Hex(0x46c8ff, 0.34f)}, {8, Hex(0x8ff0ff, 0.8f)},
                            {3.6f, Hex(0xf4ffff)}};
    for (const Layer& l : layers) {
        const float w = l.halfWidth;
        Poly beam = MirroredSmooth({{0, head + 4 - w * 0.3f}, {w * 0.75f, head - w * 0.9f}, {w, back + 12},
                                    {w * 0.8f, back - 50}, {w * 0.35f, bottom + 24}, {0, bottom}});
        Fill(c, beam, Paint::linear({0, back}, {0, bottom}, {{0, l.color}, {0.55f, l.color.withAlpha(l.color.a * 0.35f)},
                                                            {1, l.color.withAlpha(0)}}));
    }
    // The flare where the beam strikes.
    SoftDot(c, {0, kBeamRoot + 10}, 22, Hex(0xc8fbff, 0.7f));
    SoftDot(c, {0, kBeamRoot + 14}, 10, Hex(0xffffff, 0.9f));
    return c.image();
}

// The picture's pivot as a fraction of its height from the bottom.
constexpr engine::Vec2 kBeamPivot{0.5f, (144 + kBeamRoot) / 288};

// Crackle over the bolt: a few jagged arcs and sparks that change from frame to frame.
engine::RgbaImage DrawLaserFrame(int frame) {
    VectorCanvas c = MakeCanvas(40, 96, 40);
    const uint32_t seed = 900 + uint32_t(frame);
    for (int arc = 0; arc < 3; ++arc) {
        std::vector<Vec2> pts;
        float y = 40 - 6 * Hash01(arc, 0, seed);
        for (int k = 0; k < 8; ++k) {
            float side = (k % 2 ? 1.0f : -1.0f) * (3 + 9 * Hash01(arc, k + 1, seed));
            pts.push_back({side * (1 - float(k) / 10.0f), y});
            y -= 9 + 3 * Hash01(arc, k + 20, seed);
        }
        Polyline(c, pts, 1.8f, Hex(0xc8fbff, 0.9f));
        Polyline(c, pts, 4.5f, Hex(0x52d6ff, 0.28f));
    }
    for (int s = 0; s < 6; ++s) {
        Vec2 at{(Hash01(s, 1, seed) - 0.5f) * 28, (Hash01(s, 2, seed) - 0.5f) * 84};
        SoftDot(c, at, 3.2f, Hex(0xe8fdff, 0.9f));
    }
    return c.image();
}

// --- Combat effects ---------------------------------------------------------------------------

// Fire and smoke of a fighter or score object blowing up.
engine::RgbaImage DrawExplosion(float t) {
    VectorCanvas c = MakeCanvas(192, 192, 100);
    const uint32_t seed = 77;
    // Smoke: dark puffs that rise out of the fire and thin away.
    if (t > 0.25f) {
        float s = (t - 0.25f) / 0.75f;
        for (int i = 0; i < 7; ++i) {
            Vec2 at = Polar(360.0f * Hash01(i, 1, seed), 8 + 22 * s * Hash01(i, 2, seed)) + Vec2{0, 6 * s};
            float r = 9 + 11 * s + 5 * Hash01(i, 3, seed);
            float grey = 0.18f + 0.22f * Hash01(i, 4, seed);
            SoftDot(c, at, r, Color(grey, grey, grey * 1.05f, 0.75f * FadeOut(s, 0.35f)));
        }
    }
    // Shock ring.
    if (t < 0.6f) {
        float r = 16 + 60 * t;
        Ring(c, {0, 0}, r, 3 + 6 * (1 - t), Hex(0xfff2c4, 0.7f * (1 - t / 0.6f)));
    }
    // Fireball: white core, yellow, orange, red edge, shrinking and darkening toward the end.
    const float fire = FadeOut(t, 0.45f);
    if (fire > 0) {
        for (int i = 0; i < 6; ++i) {
            Vec2 at = Polar(60.0f * float(i) + 40 * Hash01(i, 5, seed), 6 + 14 * Smooth(std::min(1.0f, t * 1.6f)));
            float r = (14 + 16 * Smooth(std::min(1.0f, t * 2.0f))) * (0.7f + 0.4f * Hash01(i, 6, seed));
            c.fillCircle(at, r, Paint::radial(at, r, {{0, Hex(0xffd24a, 0.9f * fire)}, {0.6f, Hex(0xff7a1c, 0.8f * fire)}, {1, Hex(0xb3260f, 0)}}));
        }
        float core = (20 + 10 * t) * (1 - 0.6f * t);
        c.fillCircle({0, 0}, core, Paint::radial({0, 0}, core, {{0, Color(1, 1, 0.94f, fire)}, {0.5f, Hex(0xffe07a, 0.85f * fire)}, {1, Hex(0xff9a2c, 0)}}));
    }
    // Sparks and debris flying out.
    for (int i = 0; i < 12; ++i) {
        float dir = 360.0f * Hash01(i, 7, seed);
        float speed = 0.6f + 0.4f * Hash01(i, 8, seed);
        Vec2 head = Polar(dir, (10 + 38 * speed) * Smooth(std::min(1.0f, t * 1.3f)) + 8);
        Vec2 tail = Polar(dir, std::max(4.0f, head.length() - 10 * (1 - t) - 2));
        float a = FadeOut(t, 0.6f);
        if (i % 3 == 0 && t < 0.2f) continue;  // chunks only once they clear the fireball
        if (i % 3 == 0) c.fillCircle(head, 2.2f, Hex(0x3a3431, a));
        else Streak(c, tail, head, 2.6f, Hex(0xffd872, a));
    }
    return c.image();
}

engine::RgbaImage DrawHit(float t) {
    VectorCanvas c = MakeCanvas(64, 64, 100);
    const float a = 1 - t * 0.85f;
    SoftDot(c, {0, 0}, 30 + 14 * t, Hex(0xfff0b0, 0.55f * a));
    Fill(c, Star({0, 0}, 34 * (1 - 0.5f * t), 8 * (1 - 0.4f * t), 4, 45.0f + 20 * t), Hex(0xffffff, a));
    Fill(c, Star({0, 0}, 22 * (1 - 0.5f * t), 5, 4, 0), Hex(0xffe27a, a));
    for (int i = 0; i < 6; ++i) {
        float dir = 60.0f * float(i) + 17;
        Streak(c, Polar(dir, 14 + 22 * t), Polar(dir, 24 + 24 * t), 3, Hex(0xffcf5a, a));
    }
    return c.image();
}

void Plus(VectorCanvas& c, Vec2 at, float size, Color col) {
    float w = size * 0.36f;
    c.fillRoundedRect({at.x - w / 2, at.y - size / 2, w, size}, w * 0.3f, col);
    c.fillRoundedRect({at.x - size / 2, at.y - w / 2, size, w}, w * 0.3f, col);
}

// Green light rising round the fighter, crosses floating up.
engine::RgbaImage DrawHeal(float t) {
    VectorCanvas c = MakeCanvas(192, 192, 100);
    const float a = FadeOut(t, 0.6f);
    const float r = 22 + 22 * Smooth(t);
    SoftDot(c, {0, 0}, r + 8, Hex(0x4dff8a, 0.28f * a));
    Ring(c, {0, 0}, r, 4, Hex(0x9dffb8, 0.85f * a));
    Ring(c, {0, 0}, r, 10, Hex(0x3ee07a, 0.25f * a));
    for (int i = 0; i < 7; ++i) {
        float start = Hash01(i, 1, 55) * 0.5f;
        float s = std::clamp((t - start) / 0.5f, 0.0f, 1.0f);
        if (s <= 0) continue;
        Vec2 at{(Hash01(i, 2, 55) - 0.5f) * 64, -18 + 54 * s};
        float alpha = std::sin(s * engine::kPi);
        Plus(c, at + Vec2{0.8f, -0.8f}, 10, Hex(0x0f5a2a, 0.5f * alpha));
        Plus(c, at, 10, Hex(0xb9ffc9, alpha));
    }
    for (int i = 0; i < 10; ++i) {
        Vec2 at = Polar(36.0f * float(i) + 200 * t, r * (0.7f + 0.3f * Hash01(i, 3, 55)));
        SoftDot(c, at, 3.2f, Hex(0xeaffef, 0.9f * a));
    }
    return c.image();
}

// Light gathering at the nose before the laser fires.
engine::RgbaImage DrawLaserCharge(float t) {
    VectorCanvas c = MakeCanvas(128, 128, 100);
    const float core = 6 + 18 * Smooth(t);
    SoftDot(c, {0, 0}, core * 2.2f, Hex(0x3cc8ff, 0.35f + 0.3f * t));
    for (int i = 0; i < 12; ++i) {
        float phase = std::fmod(t * 1.6f + Hash01(i, 1, 31), 1.0f);
        float dir = 30.0f * float(i) + 12 * Hash01(i, 2, 31);
        Vec2 from = Polar(dir, 46 * (1 - phase) + 6), to = Polar(dir, 46 * (1 - phase) + 16);
        Streak(c, to, from, 2.4f, Hex(0xbdf6ff, 0.35f + 0.6f * phase));
    }
    c.fillCircle({0, 0}, core, Paint::radial({0, 0}, core, {{0, Hex(0xffffff)}, {0.5f, Hex(0xa8f0ff)}, {1, Hex(0x3cc8ff, 0.2f)}}));
    Fill(c, Star({0, 0}, core * 1.7f, core * 0.25f, 4, 45 * t), Hex(0xe4fbff, 0.7f));
    return c.image();
}

// The shield bubble: clear in the middle, bright at the rim, with a few arcs that show its spin.
engine::RgbaImage DrawShield(bool hit) {
    VectorCanvas c = MakeCanvas(224, 224, 100);
    const Color rim = hit ? Hex(0xffffff) : Hex(0x62d8ff);
    const Color mid = hit ? Hex(0xbff4ff) : Hex(0x2a9dff);
    c.fillCircle({0, 0}, 48, Paint::radial({0, 0}, 48, {{0, mid.withAlpha(hit ? 0.25f : 0.06f)}, {0.72f, mid.withAlpha(hit ? 0.35f : 0.14f)},
                                                        {0.93f, rim.withAlpha(hit ? 0.85f : 0.55f)}, {1, rim.withAlpha(0)}}));
    // Hexagon cells faintly over the bubble.
    for (int q = -4; q <= 4; ++q) {
        for (int r = -4; r <= 4; ++r) {
            Vec2 at{11.5f * (float(q) + float(r) * 0.5f), 10.0f * float(r)};
            if (at.length() > 38) continue;
            Outline(c, RegularPolygon(at, 5.6f, 6, 30), 0.7f, rim.withAlpha(hit ? 0.5f : 0.14f * (0.4f + at.length() / 40)));
        }
    }
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> arc;
        for (int k = 0; k <= 16; ++k) arc.push_back(Polar(120.0f * float(i) + 50.0f * float(k) / 16.0f, 43));
        Polyline(c, arc, 2.6f, rim.withAlpha(hit ? 1.0f : 0.8f));
    }
    c.fillEllipse({-17, 22}, {13, 6}, 40, Color(1, 1, 1, hit ? 0.5f : 0.3f));
    return c.image();
}

// Speed streaks trailing from the fighter's wingtips and tail, the air pushed ahead of its nose.
engine::RgbaImage DrawDash(float t, int frame) {
    VectorCanvas c = MakeCanvas(192, 256, 100);  // 100 x 133 box; the fighter spans y -42..42
    const uint32_t seed = 300 + uint32_t(frame);
    const float a = 1 - 0.5f * t;
    for (float side : {1.0f, -1.0f}) {  // wingtip vapour
        Vec2 from{side * 40, -4};
        FadingStreak(c, from, from + Vec2{0, -56 - 8 * Hash01(0, side > 0 ? 1 : 2, seed)}, 4, Hex(0xdff6ff, 0.8f * a));
    }
    for (int i = 0; i < 9; ++i) {
        float x = (Hash01(i, 1, seed) - 0.5f) * 60;
        float y0 = -20 - 14 * Hash01(i, 2, seed);
        float len = 22 + 34 * Hash01(i, 3, seed);
        FadingStreak(c, {x, y0}, {x * 1.1f, y0 - len}, 2 + 2 * Hash01(i, 4, seed), Hex(0x9fe2ff, (0.45f + 0.4f * Hash01(i, 5, seed)) * a));
    }
    // A slender exhaust flame behind the tail.
    const float flame = 64 + 5 * Hash01(9, 9, seed);
    Fill(c, MirroredSmooth({{0, -38}, {3.2f, -42}, {2.6f, -52}, {0, -flame}}),
         Paint::linear({0, -38}, {0, -flame}, {{0, Hex(0xffffff, 0.9f * a)}, {0.35f, Hex(0x8fdcff, 0.75f * a)}, {1, Hex(0x2a7fff, 0)}}));
    // Bow wave: two arcs ahead of the nose.
    for (int k = 0; k < 2; ++k) {
        std::vector<Vec2> arc;
        float r = 30 + 8 * float(k);
        for (int j = 0; j <= 20; ++j) arc.push_back(Vec2{0, 20} + Polar(30.0f + 120.0f * float(j) / 20.0f, r));
        Polyline(c, arc, 2.6f - float(k), Hex(0xeaf8ff, (0.55f - 0.2f * float(k)) * a));
    }
    return c.image();
}

// The bomb: a flash, a ring of fire racing outward, smoke left behind.
engine::RgbaImage DrawBomb(float t) {
    VectorCanvas c = MakeCanvas(256, 256, 100);
    const float r = 12 + 36 * Smooth(t);
    const uint32_t seed = 140;
    if (t > 0.3f) {
        for (int i = 0; i < 14; ++i) {
            Vec2 at = Polar(360.0f * float(i) / 14 + 9 * Hash01(i, 1, seed), r * (0.75f + 0.2f * Hash01(i, 2, seed)));
            SoftDot(c, at, 7 + 5 * t, Color(0.22f, 0.2f, 0.2f, 0.5f * FadeOut(t, 0.5f)));
        }
    }
    SoftDot(c, {0, 0}, r * 1.05f, Hex(0xff8a2a, 0.35f * FadeOut(t, 0.3f)));
    Ring(c, {0, 0}, r, 7 * (1 - t) + 2, Hex(0xffe6a0, 0.95f * FadeOut(t, 0.55f)));
    Ring(c, {0, 0}, r * 0.94f, 10 * (1 - t) + 3, Hex(0xff6a1a, 0.6f * FadeOut(t, 0.5f)));
    for (int i = 0; i < 16; ++i) {
        float dir = 22.5f * float(i) + 8 * Hash01(i, 3, seed);
        Streak(c, Polar(dir, r * 0.82f), Polar(dir, r * 1.08f + 4), 3.5f, Hex(0xffd36a, 0.9f * FadeOut(t, 0.6f)));
    }
    if (t < 0.45f) {
        float f = 1 - t / 0.45f;
        c.fillCircle({0, 0}, 20 * f + 6, Paint::radial({0, 0}, 20 * f + 6, {{0, Color(1, 1, 1, f)}, {0.5f, Hex(0xfff0a0, 0.8f * f)}, {1, Hex(0xffa040, 0)}}));
    }
    return c.image();
}

// --- UI bursts --------------------------------------------------------------------------------

engine::RgbaImage DrawUpgrade(float t) {
    VectorCanvas c = MakeCanvas(256, 256, 100);
    const float a = FadeOut(t, 0.55f);
    const float grow = Smooth(std::min(1.0f, t * 1.5f));
    SoftDot(c, {0, 0}, 20 + 26 * grow, Hex(0xfff1a0, 0.55f * a));
    for (int i = 0; i < 12; ++i) {
        float dir = 30.0f * float(i) + 40 * t;
        float len = (i % 2 ? 30.0f : 44.0f) * grow + 6;
        Streak(c, Polar(dir, 8), Polar(dir, len), i % 2 ? 5.0f : 8.0f, Hex(0xffd75a, 0.75f * a));
    }
    Ring(c, {0, 0}, 12 + 34 * grow, 3 * (1 - t) + 1, Hex(0xffffff, 0.8f * a));
    for (int i = 0; i < 8; ++i) {
        Vec2 at = Polar(45.0f * float(i) + 22 - 60 * t, 18 + 26 * grow);
        Fill(c, Star(at, 5.5f * (1 - 0.5f * t), 1.6f, 4, 0), Hex(0xffffff, a));
    }
    Fill(c, Star({0, 0}, 16 * (1 - 0.6f * t), 4, 4, 45 * t), Hex(0xffffff, a));
    return c.image();
}

// Coins gained: a fountain of spinning coins over a warm glow. It loops - the last frame leads
// into the first - so it can play for as many passes as the gain lasts.
engine::RgbaImage DrawCoinGet(float t) {
    VectorCanvas c = MakeCanvas(192, 192, 100);
    SoftDot(c, {0, -26}, 30, Hex(0xffe27a, 0.45f));
    constexpr int kCoins = 9;
    for (int i = 0; i < kCoins; ++i) {
        // Each coin is thrown once a loop, at its own moment; `age` runs 0..1 over its flight.
        const float age = std::fmod(t + float(i) / kCoins, 1.0f);
        const float side = (Hash01(i, 1, 17) - 0.5f) * 2;
        const Vec2 at{side * 36 * age, -40 + 270 * age * (1 - age)};
        const float size = 10 * std::min(1.0f, age * 5) * (age > 0.85f ? (1 - age) / 0.15f : 1.0f);
        if (size > 1) PaintCoin(c, at, size, std::fmod(360.0f * age * 2 + 50.0f * float(i), 180.0f));
    }
    for (int i = 0; i < 8; ++i) {
        const float age = std::fmod(t + float(i) / 8 + 0.06f, 1.0f);
        const Vec2 at = Vec2{0, -20} + Polar(45.0f * float(i) + 20, 12 + 36 * age);
        Fill(c, Star(at, 5 * (1 - age), 1.3f * (1 - age), 4, 0), Hex(0xffffff, 1 - age));
    }
    return c.image();
}

// The unlock: the padlock shakes, springs open in a flash of gold rays and is gone, leaving
// a ring of sparkles. 192 x 192 at 1.6 pixels a unit, so the lock has the size of ui/lock.
engine::RgbaImage DrawUnlock(float t) {
    VectorCanvas c = MakeCanvas(192, 192, 120);
    const float burst = std::clamp((t - 0.2f) / 0.6f, 0.0f, 1.0f);  // 0 until the lock springs
    const float a = FadeOut(t, 0.55f);
    if (t < 0.3f) SoftDot(c, {0, 0}, 40 + 40 * t, Hex(0xfff1a0, 0.3f + t));
    if (burst > 0) {
        const float grow = Smooth(burst);
        SoftDot(c, {0, 0}, 30 + 50 * grow, Hex(0xfff1a0, 0.6f * a));
        for (int i = 0; i < 14; ++i) {
            const float dir = 360.0f * float(i) / 14 + 10 * t, len = (i % 2 ? 34.0f : 48.0f) * grow + 10;
            Streak(c, Polar(dir, 10 + 8 * grow), Polar(dir, len), i % 2 ? 5.0f : 9.0f, Hex(0xffd75a, 0.8f * a));
        }
        Ring(c, {0, 0}, 20 + 36 * grow, 5 * (1 - burst) + 1.5f, Hex(0xffffff, 0.85f * a));
        for (int i = 0; i < 10; ++i) {
            const Vec2 at = Polar(36.0f * float(i) + 18 - 40 * t, 26 + 26 * grow + 4 * Hash01(i, 1, 23));
            Fill(c, Star(at, 6 * (1 - 0.5f * burst), 1.6f, 4, 0), Hex(0xffffff, a));
        }
    }
    // The lock itself, until the flash has taken it.
    if (t < 0.6f) {
        const float shake = t < 0.3f ? (std::fmod(t * 8, 2.0f) < 1 ? -7.0f : 7.0f) * (t / 0.3f) : 0.0f;
        const float open = std::clamp((t - 0.2f) / 0.2f, 0.0f, 1.0f);
        c.pushTransform(engine::Affine2::trs({0, 0}, shake, {1, 1}));
        PaintPadlock(c, open);
        c.popTransform();
    }
    if (burst > 0 && burst < 0.5f) {  // the flash
        const float f = 1 - burst / 0.5f;
        c.fillCircle({0, 0}, 26 + 20 * burst, Paint::radial({0, 0}, 26 + 20 * burst, {{0, Color(1, 1, 1, f)}, {0.5f, Hex(0xfff0a0, 0.7f * f)}, {1, Hex(0xffa040, 0)}}));
    }
    return c.image();
}

}  // namespace

void DrawProjectiles(Sheet& tSheet) {
    tSheet.Add("bullet/ally", DrawBullet(Hex(0xffb52a), Hex(0xfff27a)), 80);
    tSheet.Add("bullet/enemy", DrawBullet(Hex(0xff3b4e), Hex(0xffa0b0)), 80);
    tSheet.Add("laser/body", DrawLaserBody(), 160, kBeamPivot);
    for (int i = 0; i < ArtFrames::kLaser; ++i) tSheet.Add(FrameSpriteName("laser", i), DrawLaserFrame(i), 96);
}

void DrawBlastEffects(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kExplosion; ++i)
        tSheet.Add(FrameSpriteName("fx/explosion", i), DrawExplosion(Progress(i, ArtFrames::kExplosion)), 48);
    for (int i = 0; i < ArtFrames::kHit; ++i) tSheet.Add(FrameSpriteName("fx/hit", i), DrawHit(Progress(i, ArtFrames::kHit)), 64);
}

void DrawSkillEffects(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kHeal; ++i) tSheet.Add(FrameSpriteName("fx/heal", i), DrawHeal(Progress(i, ArtFrames::kHeal)), 40);
    for (int i = 0; i < ArtFrames::kLaserCharge; ++i)
        tSheet.Add(FrameSpriteName("fx/laser_charge", i), DrawLaserCharge(Progress(i, ArtFrames::kLaserCharge)), 40);
    tSheet.Add("fx/shield", DrawShield(false), 40);
    tSheet.Add("fx/shield_hit", DrawShield(true), 40);
}

void DrawMotionEffects(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kDash; ++i) tSheet.Add(FrameSpriteName("fx/dash", i), DrawDash(Progress(i, ArtFrames::kDash), i), 40);
    for (int i = 0; i < ArtFrames::kBomb; ++i) tSheet.Add(FrameSpriteName("fx/bomb", i), DrawBomb(Progress(i, ArtFrames::kBomb)), 32);
}

void DrawUnlockEffect(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kUnlock; ++i)
        tSheet.Add(FrameSpriteName("fx/unlock", i), DrawUnlock(Progress(i, ArtFrames::kUnlock)), 100);
}

void DrawUiEffects(Sheet& tSheet) {
    for (int i = 0; i < ArtFrames::kUpgrade; ++i)
        tSheet.Add(FrameSpriteName("fx/upgrade", i), DrawUpgrade(Progress(i, ArtFrames::kUpgrade)), 100);
    for (int i = 0; i < ArtFrames::kCoinGet; ++i)
        tSheet.Add(FrameSpriteName("fx/coin_get", i), DrawCoinGet(Progress(i, ArtFrames::kCoinGet)), 100);
}

}  // namespace art
