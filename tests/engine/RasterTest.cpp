// The software rasteriser against the rules OpenGL draws by: which pixels a shape covers (centres
// inside, shared edges drawn once), texel-for-pixel copies, bilinear sampling and its clamped
// edges (a picture at any offset, scale and turn matching the clamped blend of four texels),
// tints and premultiplied blending, colours across a shape, clipping at the picture's
// sides, and a quad drawn whole giving the same pixels as its two triangles drawn apart; and the
// handles the renderers give their textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/TextureSlots.h"

using namespace engine;

namespace {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
constexpr uint32_t kBackground = 0xff000000u;  // opaque black
constexpr uint32_t kHalfRed = 0x80800000u;     // premultiplied half-transparent red

struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;
    Picture(int w, int h, uint32_t fill = kBackground) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // The triangles drawn at once, as a queue of their own.
    void draw(const RasterTexture* texture, const RasterVertex* vertices, const int* indices, int indexCount) {
        RasterQueue queue;
        queue.add(texture, vertices, indices, indexCount);
        queue.drawInto({pixels.data(), width, height, width});
    }
};

int channel(uint32_t p, int shift) { return int((p >> shift) & 0xff); }

// Corners of the rectangle [x0, x1) x [y0, y1), y down, with the texture coordinates u0..u1, v0..v1.
void rectangle(RasterVertex (&v)[4], float x0, float y0, float x1, float y1, uint32_t color, float u0 = 0,
               float v0 = 0, float u1 = 1, float v1 = 1) {
    v[0] = {x0, y0, u0, v0, color};
    v[1] = {x1, y0, u1, v0, color};
    v[2] = {x1, y1, u1, v1, color};
    v[3] = {x0, y1, u0, v1, color};
}

TEST(RasterTest, CoversThePixelsWhoseCentresAreInsideAndSharedEdgesOnce) {
    Picture p(16, 8);
    // Two half-transparent quads meeting at x = 5.5, a pixel centre: it goes to the right one
    // only. A pixel blended twice, or missed, shows as another colour.
    RasterVertex left[4], right[4];
    rectangle(left, 1.2f, 1, 5.5f, 7, kHalfRed);
    rectangle(right, 5.5f, 1, 10.7f, 7, kHalfRed);
    p.draw(nullptr, left, kQuad, 6);
    p.draw(nullptr, right, kQuad, 6);
    const uint32_t once = p.at(3, 3);
    EXPECT_EQ(channel(once, 16), 0x80);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 1 && x <= 10 && y >= 1 && y <= 6;  // centres in [1.2, 10.7) x [1, 7)
            EXPECT_EQ(p.at(x, y), inside ? once : kBackground) << x << "," << y;
        }
}

TEST(RasterTest, ATurnedQuadDrawsAsItsTwoTrianglesApart) {
    std::vector<uint32_t> texels(16 * 16);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = premultipliedPixel(uint32_t(i * 2654435761u) | 0xffu);
    const RasterTexture texture{texels.data(), 16, 16, 16, false};
    RasterVertex v[4] = {{10.3f, 4.1f, 0, 0, 0xffffffffu},
                         {30.7f, 12.2f, 1, 0, 0xffffffffu},
                         {22.6f, 32.5f, 1, 1, 0xffffffffu},
                         {2.2f, 24.4f, 0, 1, 0xffffffffu}};
    Picture whole(40, 40), apart(40, 40);
    whole.draw(&texture, v, kQuad, 6);
    const int first[3] = {0, 1, 2}, second[3] = {0, 2, 3};
    apart.draw(&texture, v, first, 3);
    apart.draw(&texture, v, second, 3);
    // The same pixels are covered; texels may round a step apart (each triangle has its own
    // interpolation planes).
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint32_t a = whole.at(x, y), b = apart.at(x, y);
            ASSERT_EQ(a == kBackground, b == kBackground) << x << "," << y;
            for (int shift = 0; shift < 32; shift += 8)
                EXPECT_NEAR(channel(a, shift), channel(b, shift), 2) << x << "," << y;
        }
    EXPECT_NE(whole.at(16, 18), kBackground);
}

TEST(RasterTest, SamplesTexelForPixelBilinearlyBetweenAndClampedAtTheEdges) {
    // One row of two opaque texels, red then blue.
    const uint32_t texels[2] = {0xffff0000u, 0xff0000ffu};
    const RasterTexture texture{texels, 2, 1, 2, false};
    Picture p(8, 1);
    RasterVertex v[4];
    rectangle(v, 0, 0, 2, 1, 0xffffffffu);  // texel for pixel
    p.draw(&texture, v, kQuad, 6);
    EXPECT_EQ(p.at(0, 0), texels[0]);
    EXPECT_EQ(p.at(1, 0), texels[1]);
    rectangle(v, 3, 0, 8, 1, 0xffffffffu);  // stretched over five pixels
    p.draw(&texture, v, kQuad, 6);
    EXPECT_EQ(p.at(3, 0), texels[0]) << "clamped at the left edge";
    EXPECT_EQ(p.at(7, 0), texels[1]) << "clamped at the right edge";
    EXPECT_NEAR(channel(p.at(5, 0), 16), 128, 2) << "halfway between the texels";
    EXPECT_NEAR(channel(p.at(5, 0), 0), 128, 2);
}

// The bilinear blend of the four texels round (u, v), in texels with centres on whole numbers,
// clamped at the edges: what every sample must give, wherever the picture lies.
uint32_t referenceSample(const std::vector<uint32_t>& texels, int w, int h, float u, float v) {
    const int x = int(std::floor(u)), y = int(std::floor(v));
    const float fx = u - float(x), fy = v - float(y);
    auto texel = [&](int tx, int ty) {
        return texels[size_t(std::clamp(ty, 0, h - 1) * w + std::clamp(tx, 0, w - 1))];
    };
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [&](int tx, int ty) { return float(channel(texel(tx, ty), shift)); };
        const float top = c(x, y) * (1 - fx) + c(x + 1, y) * fx, bottom = c(x, y + 1) * (1 - fx) + c(x + 1, y + 1) * fx;
        out |= uint32_t(std::lround(top * (1 - fy) + bottom * fy)) << shift;
    }
    return out;
}

// A picture drawn at fractional offsets, scaled and turned: the samples by its edges reach past
// the texture and are clamped, those inside are blended from four texels, and the two meet.
TEST(RasterTest, BilinearSamplesMatchTheClampedBlendAcrossThePicture) {
    constexpr int w = 9, h = 7;
    std::vector<uint32_t> texels(size_t(w) * h);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint32_t(i * 2654435761u) | 0xff000000u;
    const RasterTexture texture{texels.data(), w, h, w, false};
    const struct {
        const char* what;
        float x, y, scale, angle;
    } cases[] = {
        {"shifted a fraction", 3.37f, 2.81f, 1.0f, 0},    {"enlarged", 2.5f, 1.25f, 2.3f, 0},
        {"shrunk", 4.1f, 3.6f, 0.8f, 0},                  {"turned", 14.2f, 3.3f, 2.0f, 0.4f},
        {"turned the other way", 6.6f, 17.9f, 1.7f, -0.7f},
    };
    for (const auto& c : cases) {
        Picture p(40, 40);
        const float cs = std::cos(c.angle) * c.scale, sn = std::sin(c.angle) * c.scale;
        const float ex[2] = {cs * w, sn * w}, ey[2] = {-sn * h, cs * h};  // the picture's sides
        RasterVertex v[4] = {{c.x, c.y, 0, 0, 0xffffffffu},
                             {c.x + ex[0], c.y + ex[1], 1, 0, 0xffffffffu},
                             {c.x + ex[0] + ey[0], c.y + ex[1] + ey[1], 1, 1, 0xffffffffu},
                             {c.x + ey[0], c.y + ey[1], 0, 1, 0xffffffffu}};
        p.draw(&texture, v, kQuad, 6);
        const float det = ex[0] * ey[1] - ex[1] * ey[0];
        int compared = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Where the pixel centre lies across the picture, 0..1 each way.
                const float px = float(x) + 0.5f - c.x, py = float(y) + 0.5f - c.y;
                const float a = (px * ey[1] - py * ey[0]) / det, b = (py * ex[0] - px * ex[1]) / det;
                if (a < 0.01f || a > 0.99f || b < 0.01f || b > 0.99f) continue;  // edges: coverage decides
                const uint32_t want = referenceSample(texels, w, h, a * w - 0.5f, b * h - 0.5f);
                for (int shift = 0; shift < 32; shift += 8)
                    ASSERT_NEAR(channel(p.at(x, y), shift), channel(want, shift), 2)
                        << c.what << " at " << x << "," << y;
                ++compared;
            }
        EXPECT_GT(compared, w * h / 2) << c.what;
    }
}

// Every width from 1 to 9 pixels, so the four-at-a-time and the one-at-a-time paths meet.
TEST(RasterTest, TintsAndBlendsPremultipliedAlongEveryRunLength) {
    for (int width = 1; width <= 9; ++width) {
        std::vector<uint32_t> texels(size_t(width), kHalfRed);
        texels[0] = 0xffffffffu;  // one opaque white texel
        const RasterTexture texture{texels.data(), width, 1, width, false};
        Picture p(width, 1, 0xff0000ffu);  // over blue
        RasterVertex v[4];
        rectangle(v, 0, 0, float(width), 1, 0x80808080u);  // half of every channel
        p.draw(&texture, v, kQuad, 6);
        EXPECT_EQ(p.at(0, 0), 0xff8080ffu) << "white at half over blue, width " << width;
        for (int x = 1; x < width; ++x) EXPECT_EQ(p.at(x, 0), 0xff4000bfu) << x << " of " << width;
    }
}

TEST(RasterTest, ColoursChangeAcrossAShapeWhoseCornersDiffer) {
    Picture p(11, 1);
    RasterVertex v[4];
    rectangle(v, 0, 0, 11, 1, 0xff000000u);
    v[1].color = v[2].color = 0xffff0000u;  // black on the left to red on the right
    p.draw(nullptr, v, kQuad, 6);
    EXPECT_NEAR(channel(p.at(0, 0), 16), 12, 1);
    EXPECT_NEAR(channel(p.at(5, 0), 16), 128, 1);
    EXPECT_NEAR(channel(p.at(10, 0), 16), 243, 1);
}

TEST(RasterTest, ShapesReachingPastThePictureAreCutAtItsSides) {
    Picture p(8, 8);
    RasterVertex v[4];
    rectangle(v, -100, -50, 4, 200, 0xffffffffu);
    p.draw(nullptr, v, kQuad, 6);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(p.at(x, y), x < 4 ? 0xffffffffu : kBackground);
    rectangle(v, 1e9f, 1e9f, 2e9f, 2e9f, 0xffffffffu);  // nowhere near: nothing drawn, no fault
    p.draw(nullptr, v, kQuad, 6);
    EXPECT_EQ(p.at(7, 7), kBackground);
}

}  // namespace

// A renderer's handles: one to a freed texture finds nothing, even once its slot holds another.
TEST(TextureSlotsTest, AFreedHandleFindsNothingAfterItsSlotIsTakenAgain) {
    engine::TextureSlots<int> slots;
    const engine::TextureHandle first = slots.add(1);
    int removed = 0;
    ASSERT_TRUE(slots.remove(first, removed));
    EXPECT_EQ(removed, 1);
    const engine::TextureHandle second = slots.add(2);
    EXPECT_NE(second, first);
    EXPECT_EQ(slots.find(first), nullptr);
    ASSERT_NE(slots.find(second), nullptr);
    EXPECT_EQ(*slots.find(second), 2);
    EXPECT_FALSE(slots.remove(first, removed)) << "freed twice";
    EXPECT_EQ(slots.find(engine::TextureHandle{}), nullptr);
}
