#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace engine {

// Widest line in code points times ~0.55 em; good enough for layout in headless runs.
TextImage NullRenderer::text(std::string_view utf8, int pixelSize, TextAlign) {
    int lines = 1, column = 0, widest = 0;
    for (unsigned char ch : utf8) {
        if (ch == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if ((ch & 0xC0) != 0x80) widest = std::max(widest, ++column);
    }
    return {TextureHandle{}, {widest * pixelSize * 0.55f, lines * pixelSize * 1.2f}};
}

bool NullRenderer::saveScreenshot(const std::string& path) {
    logLine("screenshot " + path + " not written: the headless backend draws no pixels (run with a window)");
    return false;
}

}  // namespace engine
