// Drawing the renderer's textured, tinted triangles into a picture in memory, on the CPU: the
// software renderer's whole pixel work, kept free of any window so it can be tested alone.
//
//   RasterQueue queue;                       // kept: its storage is reused frame after frame
//   queue.fill(0xff204060u);
//   queue.add(&texture, vertices, indices, 6);
//   queue.drawInto(RasterPicture{pixels, width, height, width});
//
// The rules are the ones OpenGL draws by, so the two renderers give the same picture:
// - every colour is premultiplied by alpha, a pixel word is 0xAARRGGBB (BGRA bytes in memory) and
//   drawing blends as source + destination x (1 - source alpha);
// - a pixel is drawn when its centre lies inside the triangle; a centre on an edge goes to the
//   triangle on its right or below, so triangles sharing an edge never both draw a pixel;
// - texture coordinates and colours are interpolated across the triangle, textures are sampled
//   at the pixel centre, bilinearly or by the nearest texel, clamped to their edges.
// Quads (two triangles sharing a diagonal, as the renderer's callers draw everything) are drawn
// as one shape, and an upright one whose texels fall on pixels is copied texel for pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels to draw into: premultiplied 0xAARRGGBB words, row 0 at the top, `stride` words apart.
struct RasterPicture {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Pixels to sample, laid out as a picture.
struct RasterTexture {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool nearest = false;  // the nearest texel rather than the bilinear blend of four
};

struct RasterVertex {
    float x, y;      // pixels of the picture from its top-left corner, y down
    float u, v;      // 0..1 across the texture, v = 0 its first row
    uint32_t color;  // premultiplied 0xAARRGGBB; the texel is multiplied by it
};

// A straight-alpha 0xRRGGBBAA colour (the engine's pictures) as a premultiplied pixel word.
constexpr uint32_t premultipliedPixel(uint32_t rgba);
// A straight-alpha 0xAARRGGBB word (SDL_ttf's surfaces) premultiplied.
constexpr uint32_t premultipliedArgb(uint32_t argb);

// Drawing waiting to be done, in order, into one picture. It is done a band of rows at a time:
// the band's pixels stay in the processor's cache while everything over it is drawn, where
// drawing each shape over the whole picture would fetch the picture from memory again and again.
class RasterQueue {
public:
    RasterQueue();
    ~RasterQueue();

    // Every pixel set to `color`.
    void fill(uint32_t color);
    // The triangles `indices` name (three per triangle) over what is there. No texture draws the
    // vertex colours alone. The texture's pixels must stay as they are until drawn.
    void add(const RasterTexture* texture, const RasterVertex* vertices, const int* indices, int indexCount);
    // Does everything queued, then empties the queue.
    void drawInto(const RasterPicture& into);
    // Empties the queue without drawing.
    void clear();
    bool empty() const { return shapes_.empty(); }

    struct Shape;  // one triangle, quad or fill, set up for drawing

private:
    std::vector<Shape> shapes_;
    std::vector<RasterTexture> textures_;
};

// --- Details ------------------------------------------------------------------------------------

namespace raster_detail {
constexpr uint32_t scaled(uint32_t c, uint32_t a) { return (c * a + 127) / 255; }
}  // namespace raster_detail

constexpr uint32_t premultipliedPixel(uint32_t rgba) {
    using raster_detail::scaled;
    const uint32_t a = rgba & 0xffu;
    return (a << 24) | (scaled(rgba >> 24, a) << 16) | (scaled((rgba >> 16) & 0xffu, a) << 8) |
           scaled((rgba >> 8) & 0xffu, a);
}

constexpr uint32_t premultipliedArgb(uint32_t argb) {
    using raster_detail::scaled;
    const uint32_t a = argb >> 24;
    return (a << 24) | (scaled((argb >> 16) & 0xffu, a) << 16) | (scaled((argb >> 8) & 0xffu, a) << 8) |
           scaled(argb & 0xffu, a);
}

}  // namespace engine
