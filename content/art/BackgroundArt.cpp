// The sea under the arena (a seamless tile), wave crests and clouds to scatter over it, and the
// hazard stripes along the arena's edge.
#include <algorithm>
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

// Caustics: the bright web where sunlight focuses under ripples. Cellular noise over a grid of
// cells that wraps at the tile's edge: near a border between two cells (the two nearest
// feature points almost equally far) the light gathers.
constexpr int kCells = 7;

Vec2 FeaturePoint(int cx, int cy) {
    const int wx = (cx % kCells + kCells) % kCells, wy = (cy % kCells + kCells) % kCells;
    return {float(cx) + 0.15f + 0.7f * Hash01(wx, wy, 21), float(cy) + 0.15f + 0.7f * Hash01(wx, wy, 22)};
}

float Caustic(float x, float y) {
    // A gentle warp (periodic over the tile) bends the cell walls into ripples.
    const float k = 2 * engine::kPi / float(kSeaTile);
    x += 7 * std::sin(k * (3 * y + x) + 0.4f) + 4 * std::sin(k * 5 * y + 2.2f);
    y += 7 * std::sin(k * (2 * x - 3 * y) + 1.1f) + 4 * std::sin(k * 6 * x + 0.3f);
    const float cell = float(kSeaTile) / kCells;
    const Vec2 p{x / cell, y / cell};
    const int cx = int(std::floor(p.x)), cy = int(std::floor(p.y));
    float f1 = 1e9f, f2 = 1e9f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            float d = (FeaturePoint(cx + dx, cy + dy) - p).length();
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
    }
    float edge = std::clamp(1 - (f2 - f1) * 4.0f, 0.0f, 1.0f);
    return edge * edge;
}

engine::RgbaImage DrawSea() {
    engine::RgbaImage img(kSeaTile, kSeaTile);
    const Color deep = Hex(0x15507a), mid = Hex(0x1c6190), light = Hex(0x2674a3), glint = Hex(0x5fb0d8);
    for (int y = 0; y < kSeaTile; ++y) {
        for (int x = 0; x < kSeaTile; ++x) {
            float s = SeaSwell(float(x), float(y)) * 0.5f + 0.5f;
            Color c = s < 0.5f ? Mix(deep, mid, s * 2) : Mix(mid, light, (s - 0.5f) * 2);
            c = Mix(c, glint, 0.22f * Caustic(float(x), float(y)) * (0.6f + 0.8f * s));
            float grain = (Hash01(x, y, 5) - 0.5f) * 0.02f;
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
                                          {{0, Color(1, 1, 1, 0.9f)}, {0.55f, Color(0.93f, 0.96f, 1, 0.78f)},
                                           {0.85f, Color(0.8f, 0.87f, 0.95f, 0.45f)}, {1, Color(0.8f, 0.87f, 0.95f, 0)}}));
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
