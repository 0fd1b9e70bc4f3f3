// A renderer for tests that keeps what it was asked to do: the textures made and every draw call
// with its vertices and indices, frame by frame.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace testsupport {

// Stores each draw call with its own copy of the geometry, so a test can check a frame after it
// was drawn. Textures pile up for the renderer's whole life, while beginFrame() empties the call
// list, so the calls of a frame stay readable until the next one begins. A handle's id is its
// place in the texture list plus one.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Texture {
        int width, height;
        std::vector<uint32_t> pixels;
    };
    struct DrawCall {
        engine::TextureHandle texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };

    explicit RecordingRenderer(engine::Vec2 size = {1280, 720}) : size_(size) {}

    engine::Vec2 outputSize() const override { return size_; }
    engine::TextureHandle createTexture(int w, int h, const uint32_t* rgba) override {
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        // Without source pixels the texture keeps the zeros the vector was made with.
        if (rgba) pixels.assign(rgba, rgba + pixels.size());
        textures.push_back({w, h, std::move(pixels)});
        return {uint32_t(textures.size())};
    }
    void updateTexture(engine::TextureHandle, const uint32_t*) override {}
    void updateTextureRegion(engine::TextureHandle texture, int x, int y, int w, int h, const uint32_t* rgba) override {
        // Ids start at 1, so id 1 is entry 0; an id that was never handed out makes at() throw.
        Texture& t = textures.at(texture.id - 1);
        // The source rows are packed w pixels apart, the target rows t.width apart. In a texture 8
        // wide, a region at x 2, y 1 starts at pixel 1 * 8 + 2 = 10. The region must lie inside
        // the texture.
        for (int row = 0; row < h; ++row)
            std::copy_n(rgba + size_t(row) * size_t(w), w, t.pixels.begin() + ptrdiff_t((y + row) * t.width + x));
    }
    void beginFrame(engine::Color clear) override {
        clearColor = clear;
        calls.clear();
    }
    void drawTriangles(engine::TextureHandle texture, const engine::Vertex* v, int vertexCount, const int* idx,
                       int indexCount) override {
        calls.push_back({texture, {v, v + vertexCount}, {idx, idx + indexCount}});
    }
    engine::TextImage text(std::string_view, int pixelSize, engine::TextAlign) override {
        return {{}, {float(pixelSize), float(pixelSize)}};
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    // Textures of the draw calls, in order.
    std::vector<uint32_t> drawnTextures() const {
        std::vector<uint32_t> ids;
        for (const DrawCall& c : calls) ids.push_back(c.texture.id);
        return ids;
    }

    std::vector<Texture> textures;
    std::vector<DrawCall> calls;
    engine::Color clearColor;

private:
    engine::Vec2 size_;
};

}  // namespace testsupport
