// The drawing backend: textured, tinted triangles and cached text, in window pixels with the
// origin at the lower-left corner and y up (the same space as the UI and the input).
// Implemented by the SDL renderer (engine/sdl) and the null renderer (headless).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

struct TextureHandle {
    uint32_t id = 0;  // 0 = no texture (solid colour)
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

struct Vertex {
    Vec2 position;  // window pixels, y up
    Color color;
    Vec2 uv;        // 0..1 over the texture
};

enum class TextAlign : uint8_t { Left, Center, Right };

// A rendered piece of text: a white texture to tint, and its size in pixels.
struct TextImage {
    TextureHandle texture;
    Vec2 size;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vec2 outputSize() const = 0;
    // RGBA8 pixels, row 0 at the top; null leaves the texels to be written later. Returns an
    // empty handle on failure.
    virtual TextureHandle createTexture(int width, int height, const uint32_t* rgba) = 0;
    virtual void updateTexture(TextureHandle texture, const uint32_t* rgba) = 0;
    // Rewrites the width x height texels whose top-left one is (x, y) (row 0 at the top).
    virtual void updateTextureRegion(TextureHandle texture, int x, int y, int width, int height,
                                     const uint32_t* rgba) = 0;
    // Counts texture rewrites (updateTexture, updateTextureRegion): a picture kept of earlier
    // drawing is stale once it changes.
    virtual uint64_t textureRevision() const { return 0; }

    // Render targets: a transparent picture that drawing can go into instead of the frame, drawn
    // later like a texture. Its colour is kept premultiplied by alpha (drawing into it blends as
    // usual over transparent black), so it is always drawn premultiplied: source times one, the
    // frame under it times one minus its alpha - the same pixels as drawing the layers directly.
    // Renderers without targets return an empty handle; callers then draw directly.
    virtual TextureHandle createTarget(int /*width*/, int /*height*/) { return {}; }
    // Frees a texture or target made by this renderer; the handle draws nothing afterwards.
    virtual void releaseTexture(TextureHandle) {}
    // Until endTarget, drawing clears and goes into `target`, whose lower-left corner lies at
    // `origin` in window pixels: vertices stay in window pixels, what falls outside is lost.
    virtual void beginTarget(TextureHandle /*target*/, Vec2 /*origin*/) {}
    virtual void endTarget() {}

    virtual void beginFrame(Color clear) = 0;
    virtual void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Line breaks ('\n') start new lines. Cached by content, so asking each frame is cheap.
    virtual TextImage text(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left) = 0;
    // The same in the bold face, for headings; renderers without one use the regular face.
    virtual TextImage headingText(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left) {
        return text(utf8, pixelSize, align);
    }
    // The width in pixels of one line of text, as text() would draw it: where a text field's
    // caret and selection fall. Renderers that can measure without rendering do.
    virtual float textWidth(std::string_view utf8, int pixelSize) { return text(utf8, pixelSize).size.x; }
    virtual void endFrame() = 0;

    // Writes the last drawn frame as PNG. False (with a log line) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
