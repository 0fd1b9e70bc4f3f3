// The window's two renderers, OpenGL and the CPU rasteriser, drawn and read back with the same
// expectations: channels stay in place, blending is premultiplied over the frame, tinted, plain
// white and untextured runs each come out right, a render target draws back upright where it was
// painted, and a screenshot that cannot be written fails. It needs a display and runs with the window tests, under Xvfb (SKYRAID_WINDOW_TESTS
// set); run anywhere else, it is skipped.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowRenderer.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::TextureHandle;
using engine::Vec2;
using engine::Vertex;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

constexpr int kWidth = 320, kHeight = 240;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
constexpr int kTolerance = 3;  // rounding of premultiplied 8-bit colour

class SdlRendererTest : public ::testing::TestWithParam<engine::RendererChoice> {
protected:
    void SetUp() override {
        if (!std::getenv("SKYRAID_WINDOW_TESTS") || !std::getenv("DISPLAY")) GTEST_SKIP() << "a window test";
        engine::SdlOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.audio = false;
        options.renderer = GetParam();
        std::string error;
        backend_ = engine::SdlBackend::create(options, error);
        ASSERT_TRUE(backend_) << error;
        ASSERT_EQ(backend_->drawsWithOpenGl(), GetParam() == engine::RendererChoice::OpenGl);
    }

    engine::Renderer& renderer() { return backend_->renderer(); }

    // An axis-aligned quad over window pixels [x0, x1) x [y0, y1), y up, the whole texture on it.
    void quad(TextureHandle texture, float x0, float y0, float x1, float y1, Color tint = {}) {
        const Vertex corners[4] = {{{x0, y0}, tint, {0, 1}},
                                   {{x1, y0}, tint, {1, 1}},
                                   {{x1, y1}, tint, {1, 0}},
                                   {{x0, y1}, tint, {0, 0}}};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        renderer().drawTriangles(texture, corners, 4, kIndices, 6);
    }

    TextureHandle solidTexture(uint32_t rgba, int size = 4) {
        std::vector<uint32_t> pixels(size_t(size * size), rgba);
        return renderer().createTexture(size, size, pixels.data());
    }

    // 16 x 16: red on the left, green on the right.
    TextureHandle halvesTexture() {
        std::vector<uint32_t> pixels(16 * 16);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 16) < 8 ? 0xff0000ffu : 0x00ff00ffu;
        return renderer().createTexture(16, 16, pixels.data());
    }

    // Ends the frame and keeps its pixels for pixel().
    void readBack() {
        renderer().endFrame();
        const std::string path = (folder_.path() / "frame.png").string();
        ASSERT_TRUE(renderer().saveScreenshot(path));
        shot_.reset(IMG_Load(path.c_str()));
        ASSERT_TRUE(shot_) << IMG_GetError();
        backend_->present();
    }

    // The colour at window pixel (x, y), y up.
    Rgb pixel(int x, int y) const {
        SDL_Surface* s = shot_.get();
        const int row = s->h - 1 - y;
        Uint32 value = 0;
        const auto* at = static_cast<const uint8_t*>(s->pixels) + row * s->pitch + x * s->format->BytesPerPixel;
        std::memcpy(&value, at, size_t(s->format->BytesPerPixel));
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }

    void expectPixel(int x, int y, Rgb want) const {
        const Rgb got = pixel(x, y);
        EXPECT_NEAR(got.r, want.r, kTolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, kTolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, kTolerance) << "blue at " << x << "," << y;
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<SDL_Surface, SurfaceFree> shot_;
    TempFolder folder_{"renderer"};
};

TEST_P(SdlRendererTest, ColoursBlendAndTintWhereTheyAreDrawn) {
    renderer().beginFrame(Color::rgb(0x0000ff));
    const TextureHandle white = solidTexture(0xffffffffu);
    quad(solidTexture(0xff8000ffu), 10, 10, 50, 50);        // plain: orange
    quad(solidTexture(0xff000080u), 60, 10, 100, 50);       // half-transparent red
    // Two tints of one texture, drawn in one run.
    quad(white, 110, 10, 150, 50, Color(0, 1, 0, 0.5f));    // half green
    quad(white, 110, 60, 150, 100, Color(1, 0, 0));         // red
    quad({}, 160, 10, 200, 50, Color(1, 1, 0));             // untextured yellow
    quad({}, 160, 60, 200, 100, Color(0, 1, 1, 0.5f));      // untextured half cyan
    quad(white, 210, 200, 250, 230);                        // plain white, near the top
    // A picture of two halves, tinted: each half keeps its own texels.
    quad(halvesTexture(), 10, 120, 74, 184, Color(0.5f, 1, 1));
    readBack();
    expectPixel(5, 5, {0, 0, 255});
    expectPixel(30, 30, {255, 128, 0});
    expectPixel(80, 30, {128, 0, 127});
    expectPixel(130, 30, {0, 128, 127});
    expectPixel(130, 80, {255, 0, 0});
    expectPixel(180, 30, {255, 255, 0});
    expectPixel(180, 80, {0, 128, 255});
    expectPixel(230, 215, {255, 255, 255});
    expectPixel(230, 30, {0, 0, 255});
    expectPixel(20, 150, {128, 0, 0});
    expectPixel(64, 150, {0, 255, 0});
}

TEST_P(SdlRendererTest, RenderTargetDrawsBackUprightWhereItWasPainted) {
    const TextureHandle target = renderer().createTarget(64, 64);
    ASSERT_TRUE(target);
    renderer().beginFrame(Color::rgb(0x000000));
    // Painted in window pixels: red in the target's lower half, half-transparent green above.
    renderer().beginTarget(target, {100, 100});
    quad(solidTexture(0xff0000ffu), 100, 100, 164, 132);
    quad(solidTexture(0x00ff0080u), 100, 132, 164, 164);
    renderer().endTarget();
    quad(target, 100, 100, 164, 164);
    quad(target, 200, 100, 264, 164, Color(1, 1, 1, 0.5f));  // and again, faded to half
    readBack();
    expectPixel(132, 110, {255, 0, 0});
    expectPixel(132, 150, {0, 128, 0});
    expectPixel(90, 110, {0, 0, 0});
    expectPixel(232, 110, {128, 0, 0});
    expectPixel(232, 150, {0, 64, 0});
}

// An atlas page is made empty and written picture by picture.
TEST_P(SdlRendererTest, RegionsWrittenIntoAnEmptyTextureShowWhereTheyWereWritten) {
    const TextureHandle page = renderer().createTexture(32, 16, nullptr);
    ASSERT_TRUE(page);
    const std::vector<uint32_t> red(16 * 16, 0xff0000ffu), halfGreen(8 * 4, 0x00ff0080u);
    renderer().updateTextureRegion(page, 0, 0, 16, 16, red.data());
    renderer().updateTextureRegion(page, 20, 2, 8, 4, halfGreen.data());  // rows 2..5 from the top
    renderer().beginFrame(Color::rgb(0x000000));
    quad(page, 100, 100, 132, 116);
    readBack();
    expectPixel(108, 108, {255, 0, 0});
    expectPixel(124, 112, {0, 128, 0});  // window rows run up: 116 - 4 is inside rows 2..5
}

// Drawing waits in a batch or a queue: a texture changed or freed after a draw must not change
// what that draw shows.
TEST_P(SdlRendererTest, DrawingShowsATextureAsItWasWhenDrawn) {
    const std::vector<uint32_t> red(16, 0xff0000ffu), green(16, 0x00ff00ffu);
    const TextureHandle changed = renderer().createTexture(4, 4, red.data());
    const TextureHandle freed = renderer().createTexture(4, 4, red.data());
    renderer().beginFrame(Color::rgb(0x000000));
    quad(changed, 10, 10, 30, 30);
    renderer().updateTexture(changed, green.data());
    quad(changed, 40, 10, 60, 30);
    quad(freed, 70, 10, 90, 30);
    renderer().releaseTexture(freed);
    quad(freed, 100, 10, 120, 30);  // a freed texture draws nothing
    readBack();
    expectPixel(20, 20, {255, 0, 0});
    expectPixel(50, 20, {0, 255, 0});
    expectPixel(80, 20, {255, 0, 0});
    expectPixel(110, 20, {0, 0, 0});
}

// Texts are kept by content: asking again gives the same picture, until the least recently
// used make way for new ones; the texts drawn every frame stay.
TEST_P(SdlRendererTest, TextCacheKeepsWhatIsDrawnAndDropsTheLeastRecentlyUsed) {
    renderer().beginFrame(Color::rgb(0x000000));
    const engine::TextImage kept = renderer().text("SCORE", 20);
    const engine::TextImage old = renderer().text("old", 20);
    ASSERT_TRUE(kept.texture);
    EXPECT_EQ(renderer().text("SCORE", 20).texture, kept.texture);
    EXPECT_NE(renderer().text("SCORE", 21).texture, kept.texture) << "another size is another picture";
    renderer().endFrame();
    for (size_t i = 0; i < engine::SdlWindowRenderer::kTextCacheSize + 8; ++i) {
        renderer().beginFrame(Color::rgb(0x000000));
        EXPECT_EQ(renderer().text("SCORE", 20).texture, kept.texture);
        renderer().text("label " + std::to_string(i), 20);
        renderer().endFrame();
    }
    EXPECT_NE(renderer().text("old", 20).texture, old.texture) << "made again after it was dropped";
}

TEST_P(SdlRendererTest, AScreenshotThatCannotBeWrittenFailsAndLeavesTheOldFile) {
    renderer().beginFrame(Color::rgb(0x00ff00));
    renderer().endFrame();
    const std::string path = (folder_.path() / "shot.png").string();
    ASSERT_TRUE(renderer().saveScreenshot(path));
    const std::string before = ReadAll(path);
    EXPECT_EQ(before.substr(1, 3), "PNG");

    EXPECT_FALSE(renderer().saveScreenshot("/dev/full"));
    EXPECT_FALSE(renderer().saveScreenshot(folder_.path().string()));  // a folder
    EXPECT_EQ(ReadAll(path), before);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest,
                         ::testing::Values(engine::RendererChoice::OpenGl, engine::RendererChoice::Software),
                         [](const auto& info) {
                             return info.param == engine::RendererChoice::OpenGl ? "OpenGl" : "Software";
                         });

}  // namespace
