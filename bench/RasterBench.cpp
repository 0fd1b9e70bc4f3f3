// The software rasteriser's kernels on a 1280 x 720 frame: a picture copied texel for pixel
// (opaque, half-transparent with clear margins as UI art is), copied tinted, drawn at a
// fractional offset, scaled up, turned, a solid rectangle, and the frame's clear. Each reports
// pixels per second drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Raster.h"

using namespace engine;

namespace {

constexpr int kFrameWidth = 1280, kFrameHeight = 720;
constexpr int kPicture = 256;
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

struct Frame {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kFrameWidth) * kFrameHeight, 0xff204060u);
    RasterPicture picture() { return {pixels.data(), kFrameWidth, kFrameHeight, kFrameWidth}; }
};

// An atlas page holding one picture with a clear texel round it: a round badge, opaque inside
// with a soft edge and clear corners (about a fifth of its texels), or all opaque.
constexpr int kPage = kPicture + 2;
std::vector<uint32_t> badge(bool opaque) {
    std::vector<uint32_t> texels(size_t(kPage) * kPage);
    const float r = kPicture / 2.0f;
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            const uint32_t a = opaque ? 255u : uint32_t(std::clamp((r - d) * 64.0f, 0.0f, 255.0f));
            texels[size_t(y + 1) * kPage + size_t(x + 1)] = premultipliedPixel(0xd0804000u | a);
        }
    return texels;
}

// A quad with corners turned by `angle` round its centre (cx, cy), half size h, the picture on it.
void quadAt(RasterVertex (&v)[4], float cx, float cy, float h, float angle, uint32_t color) {
    const float c = std::cos(angle) * h, s = std::sin(angle) * h;
    const float corners[4][4] = {{-1, 1, 0, 1}, {1, 1, 1, 1}, {1, -1, 1, 0}, {-1, -1, 0, 0}};
    const float inset = 1.0f / kPage, span = float(kPicture) / kPage;
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1];
        v[i] = {cx + x * c - y * s, cy + x * s + y * c, inset + corners[i][2] * span, inset + corners[i][3] * span,
                color};
    }
}

void drawCase(benchmark::State& state, bool opaque, float offset, float scale, float angle, uint32_t color,
              bool textured = true) {
    Frame frame;
    const std::vector<uint32_t> texels = badge(opaque);
    const RasterTexture texture{texels.data(), kPage, kPage, kPage, false};
    RasterVertex v[4];
    const float half = kPicture * scale / 2;
    quadAt(v, 400 + half + offset, 200 + half + offset, half, angle, color);
    RasterQueue queue;
    for (auto _ : state) {
        queue.add(textured ? &texture : nullptr, v, kQuad, 6);
        queue.drawInto(frame.picture());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(half * half * 4));
}

void BM_CopyOpaque(benchmark::State& s) { drawCase(s, true, 0, 1, 0, 0xffffffffu); }
void BM_CopyWithClearMargins(benchmark::State& s) { drawCase(s, false, 0, 1, 0, 0xffffffffu); }
void BM_CopyTinted(benchmark::State& s) { drawCase(s, false, 0, 1, 0, 0x80808080u); }
void BM_FractionalOffset(benchmark::State& s) { drawCase(s, false, 0.37f, 1, 0, 0xffffffffu); }
void BM_ScaledUp(benchmark::State& s) { drawCase(s, false, 0, 1.6f, 0, 0xffffffffu); }
void BM_Turned(benchmark::State& s) { drawCase(s, false, 0, 1, 0.5f, 0xffffffffu); }
void BM_SolidHalfTransparent(benchmark::State& s) { drawCase(s, true, 0, 1, 0, 0x80402010u, false); }

void BM_Clear(benchmark::State& state) {
    Frame frame;
    RasterQueue queue;
    for (auto _ : state) {
        queue.fill(0xff204060u);
        queue.drawInto(frame.picture());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kFrameWidth * kFrameHeight);
}

}  // namespace

BENCHMARK(BM_CopyOpaque);
BENCHMARK(BM_CopyWithClearMargins);
BENCHMARK(BM_CopyTinted);
BENCHMARK(BM_FractionalOffset);
BENCHMARK(BM_ScaledUp);
BENCHMARK(BM_Turned);
BENCHMARK(BM_SolidHalfTransparent);
BENCHMARK(BM_Clear);
