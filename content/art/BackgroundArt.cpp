// The sea under the arena (a seamless tile), wave crests and clouds to scatter over it, and the
// hazard stripes along the arena's edge.
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

constexpr int kSeaTile = 256;

uint32_t Pack(Color c) { return c.toRGBA8(); }

// Sums of waves whose periods divide the tile, so the tile repeats without a seam.
float SeaSwell(float x, float y) {
    const float k = 2 * engine::kPi / float(kSeaTile);
    return 0.5f * std::sin(k * (2 * x + 1 * y) + 0.7f) + 0.35f * std::sin(k * (-1 * x + 3 * y) + 2.1f) +
           0.25f * std::sin(k * (4 * x - 2 * y) + 4.0f) + 0.15f * std::sin(k * (5 * x + 6 * y) + 1.3f);
}

// Bright threads where two ripple fields cross: the sun's caustics seen from high up.
float Caustic(float x, float y) {
    const float k = 2 * engine::kPi / float(kSeaTile);
    float a = std::abs(std::sin(k * (6 * x + 3 * y) + 1.7f * std::sin(k * (2 * y - x))));
    float b = std::abs(std::sin(k * (-4 * x + 7 * y) + 1.3f * std::sin(k * (3 * x + y))));
    float v = 1 - std::min(a, b);
    return std::pow(v, 10.0f);
}

engine::RgbaImage DrawSea() {
    engine::RgbaImage img(kSeaTile, kSeaTile);
    const Color deep = Hex(0x17557f), mid = Hex(0x1e6594), light = Hex(0x2c7cab), glint = Hex(0x6fb8dc);
    for (int y = 0; y < kSeaTile; ++y) {
        for (int x = 0; x < kSeaTile; ++x) {
            float s = SeaSwell(float(x), float(y)) * 0.5f + 0.5f;
            Color c = s < 0.5f ? Mix(deep, mid, s * 2) : Mix(mid, light, (s - 0.5f) * 2);
            c = Mix(c, glint, 0.35f * Caustic(float(x), float(y)));
            float grain = (Hash01(x, y, 5) - 0.5f) * 0.025f;
            c = Color(c.r + grain, c.g + grain, c.b + grain, 1);
            img.at(x, y) = Pack(c);
        }
    }
    return img;
}

engine::RgbaImage DrawWave(int n) {
    VectorCanvas c = MakeCanvas(96, 32, 32);  // a 96 x 32 box
    const float lift = float(n) * 1.5f;
    engine::Path crest = engine::Path().moveTo({-42, -4 + lift}).cubicTo({-24, 10}, {-10, 9 - lift}, {0, 0}).cubicTo({10, -8}, {26, -6}, {42, 4 - lift});
    c.stroke(crest, 4.2f, Color(1, 1, 1, 0.1f));
    c.stroke(crest, 2.2f, Color(1, 1, 1, 0.28f));
    for (int i = 0; i < 3; ++i)
        SoftDot(c, {-20.0f + 18.0f * float(i + n % 2), 4.0f - float(i) * 2}, 2.5f, Color(1, 1, 1, 0.25f));
    return c.image();
}

engine::RgbaImage DrawCloud(int n) {
    VectorCanvas c = MakeCanvas(256, 160, 100);  // a 160 x 100 box
    const uint32_t seed = 400 + uint32_t(n);
    const int puffs = 7 + n;
    std::vector<std::pair<Vec2, float>> blobs;
    for (int i = 0; i < puffs; ++i) {
        float t = float(i) / float(puffs - 1);
        Vec2 at{engine::lerp(-50, 50, t) + (Hash01(i, 1, seed) - 0.5f) * 14, (Hash01(i, 2, seed) - 0.5f) * 22};
        float r = 18 + 14 * std::sin(t * engine::kPi) + 6 * Hash01(i, 3, seed);
        blobs.push_back({at, r});
    }
    for (auto [at, r] : blobs) SoftDot(c, at + Vec2{6, -8}, r * 1.15f, Color(0.2f, 0.3f, 0.45f, 0.28f));
    for (auto [at, r] : blobs)
        c.fillCircle(at, r, Paint::radial(at + Vec2{-r * 0.3f, r * 0.35f}, r * 1.35f,
                                          {{0, Color(1, 1, 1, 0.95f)}, {0.55f, Color(0.93f, 0.96f, 1, 0.85f)},
                                           {0.85f, Color(0.8f, 0.87f, 0.95f, 0.55f)}, {1, Color(0.8f, 0.87f, 0.95f, 0)}}));
    return c.image();
}

// Yellow and black stripes at 45 degrees; a 32-pixel period repeats seamlessly over 64.
engine::RgbaImage DrawBorder() {
    constexpr int kSize = 64, kSamples = 4;
    engine::RgbaImage img(kSize, kSize);
    const Color yellow = Hex(0xf2c230), black = Hex(0x1b1d20);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float yellowShare = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    float u = float(x) + (float(sx) + 0.5f) / kSamples, v = float(y) + (float(sy) + 0.5f) / kSamples;
                    if (std::fmod(u + v, 32.0f) < 16.0f) yellowShare += 1;
                }
            Color c = Mix(black, yellow, yellowShare / (kSamples * kSamples));
            float grime = (Hash01(x, y, 9) - 0.5f) * 0.06f;
            img.at(x, y) = Pack(Color(c.r + grime, c.g + grime, c.b + grime, 1));
        }
    }
    return img;
}

}  // namespace

void DrawBackground(Sheet& tSheet) {
    tSheet.add("bg/sea", DrawSea(), 8);
    for (int i = 0; i < 3; ++i) tSheet.add(FrameSpriteName("bg/wave", i), DrawWave(i), 32);
    for (int i = 0; i < 4; ++i) tSheet.add(FrameSpriteName("bg/cloud", i), DrawCloud(i), 16);
    tSheet.add("bg/border", DrawBorder(), 16);
}

}  // namespace art
