// The window's renderer: textures and tinted triangles through SDL_RenderGeometry (alpha blended),
// render targets as SDL target textures (premultiplied blending, sampled nearest: they are drawn
// pixel for pixel), white text through SDL_ttf cached by (text, size, alignment) with least-recently-used eviction,
// and PNG screenshots of the back buffer. Internal to engine/sdl.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // The paths must name readable TrueType fonts (checked by the backend before this).
    SdlRenderer(SDL_Renderer* renderer, std::string fontPath, std::string boldFontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 outputSize() const override;
    TextureHandle createTexture(int width, int height, const uint32_t* rgba) override;
    void updateTexture(TextureHandle texture, const uint32_t* rgba) override;
    uint64_t textureRevision() const override { return textureRevision_; }
    TextureHandle createTarget(int width, int height) override;
    void releaseTexture(TextureHandle handle) override;
    void beginTarget(TextureHandle target, Vec2 origin) override;
    void endTarget() override;
    void beginFrame(Color clear) override;
    void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    TextImage text(std::string_view utf8, int pixelSize, TextAlign align) override;
    TextImage headingText(std::string_view utf8, int pixelSize, TextAlign align) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // Text images kept before the least recently used are dropped.
    static constexpr size_t kTextCacheSize = 384;

private:
    // Handles carry a slot and a generation, so a handle to a dropped text image draws nothing
    // instead of whatever took its slot.
    struct Slot {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint32_t generation = 1;
    };
    struct CachedText {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    TextureHandle addTexture(SDL_Texture* texture, int width, int height);
    SDL_Texture* lookup(TextureHandle handle) const;
    TextImage cachedText(std::string_view utf8, int pixelSize, TextAlign align, bool bold);
    TTF_Font* font(int pixelSize, bool bold);
    TextImage renderText(std::string_view utf8, int pixelSize, TextAlign align, bool bold);
    void evictOldestText();

    SDL_Renderer* renderer_;
    std::string fontPath_, boldFontPath_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<int, TTF_Font*> fonts_;  // by pixel size, negative for bold
    std::unordered_map<std::string, CachedText> texts_;
    std::string keyScratch_;
    std::string lineScratch_;
    std::vector<SDL_Vertex> sdlVertices_;
    uint64_t frame_ = 0;
    uint64_t textureRevision_ = 0;
    int frameHeight_ = 0;
    // Window pixels (y up) to the pixels of what is drawn into (y down): x - left, top - y.
    float drawLeft_ = 0, drawTop_ = 0;
    bool inTarget_ = false;
};

}  // namespace engine
