/*
 * Lays a translucent sheet over the finished frame and centres a heading on it.
 * GameSceneBuilder::Draw calls it after the UI and before endFrame; the order of the quads
 * matters, as each covers the one before: sheet, shadow, word.
 */
#include "content/PausedScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace {

// The HUD is laid out for 720 pixels of height; the word keeps its share of the window.
constexpr float kReferenceHeight = 720;
constexpr float kHeadingSize = 84;
constexpr float kShadowDrop = 4;
constexpr engine::Color kDim = engine::Color::rgb(0x06121c, 0.55f);
constexpr engine::Color kText = engine::Color::rgb(0xf4f1e8);
constexpr engine::Color kShadow{0, 0, 0, 0.6f};

void Quad(engine::Renderer& tRenderer, engine::TextureHandle tTexture, engine::Vec2 tLo, engine::Vec2 tHi,
          engine::Color tColor) {
    // v runs against y: the low edge samples v = 1 and the high edge v = 0. Swapping them would
    // turn the word upside down.
    const engine::Vertex corners[] = {{{tLo.x, tLo.y}, tColor, {0, 1}},
                                      {{tHi.x, tLo.y}, tColor, {1, 1}},
                                      {{tHi.x, tHi.y}, tColor, {1, 0}},
                                      {{tLo.x, tHi.y}, tColor, {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    tRenderer.drawTriangles(tTexture, corners, 4, indices, 6);
}

}  // namespace

void DrawPausedScreen(engine::Renderer& tRenderer) {
    const engine::Vec2 size = tRenderer.outputSize();
    Quad(tRenderer, {}, {0, 0}, size, kDim);
    // A height of 1080 gives 1.5, so a heading of 126 and a drop of 6. Below 180 pixels the floor
    // holds the heading at 21.
    const float scale = std::max(size.y / kReferenceHeight, 0.25f);
    const engine::TextImage word =
        tRenderer.headingText("PAUSED", int(std::lround(kHeadingSize * scale)), engine::TextAlign::Center);
    if (!word.texture) return;
    // Rounded to whole pixels so the glyphs are not smeared between two.
    const engine::Vec2 lo{std::round((size.x - word.size.x) / 2), std::round((size.y - word.size.y) / 2)};
    const engine::Vec2 drop{std::round(kShadowDrop * scale), -std::round(kShadowDrop * scale)};
    Quad(tRenderer, word.texture, lo + drop, lo + drop + word.size, kShadow);
    Quad(tRenderer, word.texture, lo, lo + word.size, kText);
}
