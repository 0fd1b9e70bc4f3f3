// The window's renderer without a graphics driver: every triangle is drawn on the CPU (Raster.h)
// straight into the window's own pixels, which SDL shows through the windowing system (shared
// memory on X11). Textures and render targets are pictures in memory, kept premultiplied.
// Drawing is queued and done when what it goes into changes or is shown (as a GPU would): a
// texture is never changed or freed under queued drawing that samples it.
//
// Where OpenGL itself would only be a software rasteriser (no GPU, as under Xvfb), this is the
// cheaper of the two: it loads no driver or shader compiler (about 80 MB and 40 ms at start-up),
// and draws a 2D game's upright quads with loops made for them. Internal to engine/sdl.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/TextureSlots.h"
#include "engine/sdl/SdlWindowRenderer.h"

namespace engine {

class SdlSoftwareRenderer final : public SdlWindowRenderer {
public:
    // Made for a window without an OpenGL context. Null, with the reason in `error`, when the
    // window has no surface to draw into.
    static std::unique_ptr<SdlSoftwareRenderer> create(SDL_Window* window, std::string fontPath,
                                                       std::string boldFontPath, std::string& error);

    Vec2 outputSize() const override;
    TextureHandle createTexture(int width, int height, const uint32_t* rgba) override;
    void updateTexture(TextureHandle texture, const uint32_t* rgba) override;
    void updateTextureRegion(TextureHandle texture, int x, int y, int width, int height, const uint32_t* rgba) override;
    uint64_t textureRevision() const override { return textureRevision_; }
    TextureHandle createTarget(int width, int height) override;
    void releaseTexture(TextureHandle handle) override;
    void beginTarget(TextureHandle target, Vec2 origin) override;
    void endTarget() override;
    void beginFrame(Color clear) override;
    void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void endFrame() override { flush(); }
    bool saveScreenshot(const std::string& path) override;
    void present() override;

protected:
    TextureHandle textTexture(int width, int height, uint32_t* pixels) override;

private:
    struct Slot {
        std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB, rows packed
        int width = 0, height = 0;
        bool target = false;
    };

    SdlSoftwareRenderer(SDL_Window* window, std::string fontPath, std::string boldFontPath);
    TextureHandle addSlot(int width, int height, bool target);
    // The window's pixels for this frame: its surface, or the frame kept here when the surface's
    // layout is not 0xAARRGGBB words (converted into it when shown).
    bool takeWindowPixels();
    // Does the queued drawing into what it was queued for.
    void flush();

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window's, valid until it is resized
    std::vector<uint32_t> ownFrame_;  // only for surfaces of another layout
    RasterPicture frame_;             // where the window's pixels are drawn
    RasterPicture into_;              // the frame, or the target being drawn
    TextureSlots<Slot> slots_;  // a dropped text image's handle then draws nothing
    std::vector<RasterVertex> scratch_;  // one call's vertices in the pixels of what is drawn into
    RasterQueue queue_;
    uint64_t textureRevision_ = 0;
    // Window pixels (y up) to the pixels of what is drawn into (y down): x - left, top - y.
    float drawLeft_ = 0, drawTop_ = 0;
    bool inTarget_ = false;
};

}  // namespace engine
