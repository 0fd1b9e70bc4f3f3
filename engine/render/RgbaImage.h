// An image in memory: RGBA8 pixels packed as 0xRRGGBBAA (Color::toRGBA8), row 0 at the top,
// straight (not premultiplied) alpha. What the vector canvas draws and the atlas packs.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const {
        assert(x >= 0 && y >= 0 && x < width && y < height);
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    uint32_t& at(int x, int y) {
        assert(x >= 0 && y >= 0 && x < width && y < height);
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    static constexpr uint8_t alphaOf(uint32_t rgba) { return uint8_t(rgba & 0xff); }
};

}  // namespace engine
