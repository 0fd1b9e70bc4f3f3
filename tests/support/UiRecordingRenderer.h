// A renderer that keeps every triangle and text request of a frame, for checking UI geometry,
// colours and draw order without a window.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace test {

// Breaks each indexed draw into separate triangles and logs each text request, so a test can ask
// what area a frame painted and whether a point was covered. beginFrame() starts the log over, and
// clear() does the same on demand. Text gets made-up sizes from simple arithmetic, so expected
// layouts can be worked out by hand.
class UiRecordingRenderer final : public engine::Renderer {
public:
    struct Triangle {
        engine::TextureHandle texture;
        engine::Vertex v[3];
        float area() const {
            // The absolute value makes the winding irrelevant: corners (0,0), (4,0), (0,4) give 16
            // * 0.5 = 8 either way round.
            return std::abs(engine::cross(v[1].position - v[0].position, v[2].position - v[0].position)) * 0.5f;
        }
        bool contains(engine::Vec2 p) const {
            float d1 = engine::cross(v[1].position - v[0].position, p - v[0].position);
            float d2 = engine::cross(v[2].position - v[1].position, p - v[1].position);
            float d3 = engine::cross(v[0].position - v[2].position, p - v[2].position);
            // Mixed signs mean the point is outside; a zero counts as neither, so edges belong to
            // the triangle. With corners (0,0), (4,0), (0,4), point (1,1) gives 4, 8, 4 and is
            // inside, while (5,1) gives d1 = 4 and d2 = -8 and is outside.
            bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
            return !(neg && pos);
        }
    };
    struct TextRequest {
        std::string text;
        int pixelSize;
        engine::TextureHandle texture;
    };

    explicit UiRecordingRenderer(engine::Vec2 size = {1280, 720}) : size_(size) {}

    std::vector<Triangle> triangles;
    std::vector<TextRequest> texts;
    int drawCalls = 0;

    // Overlapping triangles are each counted in full, so this can exceed the area covered.
    float area() const {
        float a = 0;
        for (const Triangle& t : triangles) a += t.area();
        return a;
    }
    bool covers(engine::Vec2 p) const {
        for (const Triangle& t : triangles)
            if (t.contains(p)) return true;
        return false;
    }
    // nextTexture_ is left alone, so handles from createTexture() stay distinct across frames.
    void clear() {
        triangles.clear();
        texts.clear();
        drawCalls = 0;
    }

    engine::Vec2 outputSize() const override { return size_; }
    engine::TextureHandle createTexture(int, int, const uint32_t*) override { return {++nextTexture_}; }
    void updateTexture(engine::TextureHandle, const uint32_t*) override {}
    void updateTextureRegion(engine::TextureHandle, int, int, int, int, const uint32_t*) override {}
    void beginFrame(engine::Color) override { clear(); }
    void drawTriangles(engine::TextureHandle texture, const engine::Vertex* v, int, const int* idx, int n) override {
        ++drawCalls;
        // Six indices make two triangles but one draw call; one or two left over at the end are
        // dropped.
        for (int i = 0; i + 2 < n; i += 3) triangles.push_back({texture, {v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]}});
    }
    // Each glyph half an em wide and a line 1.25 em high, so sizes are easy to reason about.
    engine::TextImage text(std::string_view utf8, int pixelSize, engine::TextAlign) override {
        // Numbered before the request is stored: the first text after a clear gets 5000, the next
        // 5001.
        engine::TextureHandle tex{5000 + static_cast<uint32_t>(texts.size())};
        texts.push_back({std::string(utf8), pixelSize, tex});
        // The width counts bytes, so a two-byte character is as wide as two letters. "Ace" at 20
        // pixels is 30 wide and 25 high.
        return {tex, {utf8.size() * pixelSize * 0.5f, pixelSize * 1.25f}};
    }
    // Measured the same way, without a request.
    float textWidth(std::string_view utf8, int pixelSize) override { return utf8.size() * pixelSize * 0.5f; }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

private:
    engine::Vec2 size_;
    uint32_t nextTexture_ = 0;
};

}  // namespace test
