// A renderer that keeps no pixels: textures are counted, text is measured approximately.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {1280, 720}) : size_(size) {}
    Vec2 outputSize() const override { return size_; }
    // Textures and targets draw on one counter, so the two kinds don't share numbers; the first
    // handle given out is 1.
    TextureHandle createTexture(int, int, const uint32_t*) override { return {++textures_}; }
    void updateTexture(TextureHandle, const uint32_t*) override {}
    void updateTextureRegion(TextureHandle, int, int, int, int, const uint32_t*) override {}
    TextureHandle createTarget(int, int) override { return {++textures_}; }
    void beginFrame(Color) override { triangles_ = 0; }
    void drawTriangles(TextureHandle, const Vertex*, int, const int*, int indexCount) override {
        // Adds up over the frame's calls until beginFrame resets it: 12 indices count as 4
        // triangles.
        triangles_ += indexCount / 3;
    }
    TextImage text(std::string_view utf8, int pixelSize, TextAlign) override;
    void endFrame() override {}
    bool saveScreenshot(const std::string& path) override;

    // endFrame leaves the count alone, so read it after the frame's last draw and before the next
    // beginFrame.
    int trianglesLastFrame() const { return triangles_; }

private:
    Vec2 size_;
    uint32_t textures_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
