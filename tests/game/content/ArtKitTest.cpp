// The drawing kit's pieces whose geometry other art relies on: lettering lands where it is asked
// to and is as wide as it says, and rounded corners cut only the corners.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/ArtKit.h"
#include "content/art/Lettering.h"

namespace {

struct Box {
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

// The extent of the visible pixels, in canvas pixels with y up.
Box InkBox(const engine::RgbaImage& image) {
    Box b;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (engine::RgbaImage::alphaOf(image.at(x, y)) > 127) {
                const int up = image.height - 1 - y;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.bottom = std::min(b.bottom, up);
                b.top = std::max(b.top, up);
            }
    return b;
}

TEST(LetteringTest, LinesAreCentredAndAsWideAsMeasured) {
    const art::LetterStyle style{.capHeight = 40, .weight = 0.3f, .tracking = 0.1f};
    for (const char* text : {"SKYRAID", "GULLSPARK", "NEW!", "+50", "W", "A B"}) {
        engine::VectorCanvas c(600, 120);
        const engine::Vec2 center{280, 64};
        art::DrawLetters(c, text, center, style, {.face = engine::colors::white});
        const Box b = InkBox(c.image());
        const float width = art::LetterWidth(text, style);
        EXPECT_NEAR(float(b.right + 1 - b.left), width, 2.0f) << text;
        EXPECT_NEAR(float(b.left + b.right + 1) * 0.5f, center.x, 1.5f) << text;
        // Capitals stand on the baseline and reach the cap height, strokes included.
        EXPECT_NEAR(float(b.bottom + b.top + 1) * 0.5f, center.y, 1.5f) << text;
        EXPECT_NEAR(float(b.top + 1 - b.bottom), style.capHeight * (1 + style.weight), 2.0f) << text;
    }
}

TEST(LetteringTest, CharactersWithoutAGlyphAreLeftOut) {
    const art::LetterStyle style;
    EXPECT_FLOAT_EQ(art::LetterWidth("A#B", style), art::LetterWidth("AB", style));
    EXPECT_FLOAT_EQ(art::LetterWidth("", style), 0);
    EXPECT_GT(art::LetterWidth("A B", style), art::LetterWidth("AB", style));
}

TEST(RoundCornersTest, ClearsTheCornersAndKeepsTheRest) {
    engine::RgbaImage image(64, 40, 0x336699ff);
    art::RoundCorners(image, 12);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 39}, {63, 39}, {2, 2}})
        EXPECT_EQ(engine::RgbaImage::alphaOf(image.at(x, y)), 0) << x << "," << y;
    for (auto [x, y] : {std::pair{32, 0}, {0, 20}, {63, 20}, {32, 39}, {32, 20}, {9, 9}})
        EXPECT_EQ(image.at(x, y), 0x336699ffu) << x << "," << y;
}

}  // namespace
