// Vector art rasterising, atlas packing, camera projection and the world's draw order, culling
// and batching.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorCanvas.h"
#include "support/RecordingRenderer.h"

using namespace engine;
using testsupport::RecordingRenderer;

namespace {

// Pixel (x, y) counted from the lower-left corner, like the canvas's coordinates.
uint32_t pixelUp(const RgbaImage& img, int x, int y) { return img.at(x, img.height - 1 - y); }
// An opaque pixel reads 255 and an untouched one 0. On a white shape this is the share of the
// pixel that the shape covers.
int alphaUp(const RgbaImage& img, int x, int y) { return RgbaImage::alphaOf(pixelUp(img, x, y)); }
// Colours are packed with red in the top byte, then green, blue and alpha. The shift is on an
// unsigned value, so red needs no mask.
int red(uint32_t p) { return int(p >> 24); }
int green(uint32_t p) { return int((p >> 16) & 0xff); }
int blue(uint32_t p) { return int((p >> 8) & 0xff); }

}  // namespace

// --- VectorCanvas -------------------------------------------------------------------------------

TEST(VectorCanvasTest, FilledCircleHasItsAreaCentreAndSoftEdge) {
    VectorCanvas canvas(64, 64);
    canvas.fillCircle({32, 32}, 20.5f, colors::white);
    RgbaImage img = canvas.image();

    // Each pixel counts by its coverage, so the sum is the circle's area and the weighted mean of
    // the pixel centres is its centre of mass.
    double area = 0, cx = 0, cy = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double a = alphaUp(img, x, y) / 255.0;
            area += a;
            // The half moves from a pixel's corner to its centre. Columns 31 and 32 count as 31.5
            // and 32.5 and so balance at 32; without it both means would come out 0.5 low.
            cx += a * (x + 0.5);
            cy += a * (y + 0.5);
        }
    // The exact area is about 1320 pixels, so 0.3 percent allows an error of about 4 pixels along
    // the whole edge.
    EXPECT_NEAR(area, kPi * 20.5 * 20.5, area * 0.003);
    EXPECT_NEAR(cx / area, 32.0, 0.01);
    EXPECT_NEAR(cy / area, 32.0, 0.01);

    EXPECT_EQ(alphaUp(img, 32, 32), 255);
    EXPECT_EQ(alphaUp(img, 51, 32), 255);  // 19..20 from the centre: inside
    EXPECT_EQ(alphaUp(img, 53, 32), 0);    // 21..22: outside
    // The edge runs through the middle of column 52 (x = 52.5): about half covered.
    EXPECT_NEAR(alphaUp(img, 52, 31), 126, 10);
    // The left edge at 32 - 20.5 = 11.5 halves column 11, and the top edge at 52.5 halves row 52
    // in the next check. 126 is a little under half of 255 because the edge curves away within the
    // pixel.
    EXPECT_NEAR(alphaUp(img, 11, 32), 126, 10);
    EXPECT_NEAR(alphaUp(img, 32, 52), 126, 10);
    EXPECT_EQ(alphaUp(img, 1, 1), 0);
}

TEST(VectorCanvasTest, ShapesLandWhereTheirUserCoordinatesSay) {
    struct Case {
        const char* name;
        Affine2 transform;
        Rect rect;  // in user units
        int insideX, insideY, outsideX, outsideY;  // canvas pixels, y up
    };
    // The scaled rect covers pixels 8 to 24 both ways, so (12, 12) is in and (30, 30) out. In the
    // turned case the rightmost matrix acts first: centre to origin, turn, and back. The rect at x
    // 40..60, y 28..36 then lands on x 28..36, y 40..60. A turn the other way would put it at y
    // 4..24 and miss (32, 50), while no turn at all would cover (50, 32).
    const Case cases[] = {
        {"top strip is at image row 0", {}, {0, 48, 64, 16}, 10, 60, 10, 40},
        {"right half", {}, {32, 0, 32, 64}, 40, 5, 20, 5},
        {"scaled units", Affine2::trs({0, 0}, 0, {8, 8}), {1, 1, 2, 2}, 12, 12, 30, 30},
        {"turned 90 degrees about the centre",
         Affine2::trs({32, 32}, 0, {1, 1}) * Affine2::trs({}, 90, {1, 1}) * Affine2::trs({-32, -32}, 0, {1, 1}),
         {40, 28, 20, 8}, 32, 50, 50, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so that neither the transform nor the pixels of the last one
        // carry over.
        VectorCanvas canvas(64, 64);
        canvas.setTransform(c.transform);
        canvas.fillRoundedRect(c.rect, 0, colors::white);
        RgbaImage img = canvas.image();
        EXPECT_EQ(alphaUp(img, c.insideX, c.insideY), 255);
        EXPECT_EQ(alphaUp(img, c.outsideX, c.outsideY), 0);
    }
}

TEST(VectorCanvasTest, FillRulesDecideHoles) {
    Path rings;
    // Both circles wind the same way, so the winding number is 2 inside the inner one and 1 in the
    // ring. Non-zero fills both areas; even-odd leaves out the 2.
    rings.addCircle({32, 32}, 24).addCircle({32, 32}, 12);
    for (auto [rule, centreAlpha] : {std::pair{FillRule::NonZero, 255}, std::pair{FillRule::EvenOdd, 0}}) {
        VectorCanvas canvas(64, 64);
        canvas.fill(rings, colors::white, rule);
        RgbaImage img = canvas.image();
        EXPECT_EQ(alphaUp(img, 32, 32), centreAlpha);
        // The pixel centre is about 18.5 from the middle, between the radii 12 and 24, where both
        // rules fill.
        EXPECT_EQ(alphaUp(img, 32, 50), 255);  // in the ring
    }
}

TEST(VectorCanvasTest, StrokesHaveWidthRoundCapsAndSolidCorners) {
    VectorCanvas canvas(64, 64);
    // An L-shaped path: along y = 32 to x = 40, then straight up. With half width 2 its arms cover
    // y 30..34 and x 38..42.
    canvas.stroke(Path().moveTo({10, 32}).lineTo({40, 32}).lineTo({40, 60}), 4, colors::white);
    RgbaImage img = canvas.image();
    EXPECT_EQ(alphaUp(img, 25, 32), 255);
    EXPECT_EQ(alphaUp(img, 25, 33), 255);
    EXPECT_EQ(alphaUp(img, 25, 35), 0);  // half width 2 stops at y = 34
    EXPECT_EQ(alphaUp(img, 9, 31), 255);  // the round cap reaches 2 units behind the start
    // Only part of this pixel is covered: its far corner (8, 31) is about 2.24 from the path's
    // start, just beyond the cap's radius of 2. That is why the check is a lower bound and not
    // 255.
    EXPECT_GT(alphaUp(img, 8, 31), 200);
    EXPECT_EQ(alphaUp(img, 6, 32), 0);
    EXPECT_EQ(alphaUp(img, 40, 31), 255);  // outside both segments: only the round join covers it
    // The same holds at the join: the corner (42, 31) lies about 2.24 from the bend at (40, 32),
    // so the round join leaves a sliver of the pixel uncovered.
    EXPECT_GT(alphaUp(img, 41, 31), 200);
    EXPECT_EQ(alphaUp(img, 40, 45), 255);
}

TEST(VectorCanvasTest, GradientsAndBlending) {
    VectorCanvas canvas(64, 8);
    // The colour is taken at pixel centres, so the end columns stop short of pure black and white:
    // 0.5 / 64 * 255 is about 2 and 63.5 / 64 * 255 about 253.
    canvas.fillRoundedRect({0, 0, 64, 8}, 0, Paint::linear({0, 0}, colors::black, {64, 0}, colors::white));
    RgbaImage img = canvas.image();
    EXPECT_LT(red(pixelUp(img, 0, 4)), 5);
    EXPECT_GT(red(pixelUp(img, 63, 4)), 250);
    EXPECT_NEAR(red(pixelUp(img, 32, 4)), 130, 3);  // pixel centre 32.5 of 64

    VectorCanvas over(8, 8);
    over.clear(Color::rgb(0x0000ff));
    // Half-transparent red over opaque blue leaves half of each, 127.5 before rounding, and the
    // result stays opaque: 0.5 + 1 * 0.5 = 1.
    over.fillRoundedRect({0, 0, 8, 8}, 0, Color(1, 0, 0, 0.5f));
    // This counts rows from the top, unlike pixelUp, which makes no difference on a canvas of one
    // colour.
    uint32_t p = over.image().at(4, 4);
    EXPECT_NEAR(red(p), 128, 1);
    EXPECT_EQ(green(p), 0);
    EXPECT_NEAR(blue(p), 128, 1);
    EXPECT_EQ(RgbaImage::alphaOf(p), 255);
}

TEST(VectorCanvasTest, TransparentSurroundTakesTheShapeColour) {
    VectorCanvas canvas(16, 16);
    canvas.fillRoundedRect({4, 4, 8, 8}, 0, Color::rgb(0xff8000));
    RgbaImage img = canvas.image();
    // Column 3 touches the square's left edge at x = 4. It is invisible but must carry the
    // square's colour, because filtering blends neighbouring texels and a black one there would
    // darken the edge.
    uint32_t beside = pixelUp(img, 3, 8), far = pixelUp(img, 0, 0);
    EXPECT_EQ(RgbaImage::alphaOf(beside), 0);
    EXPECT_EQ(red(beside), 255);
    EXPECT_EQ(green(beside), 128);
    // The colour spreads only near the shape: the canvas corner, four pixels off both ways, stays
    // all zero.
    EXPECT_EQ(far, 0u);
}

// --- Atlas --------------------------------------------------------------------------------------

namespace {
RgbaImage solidImage(int w, int h, uint32_t rgba) {
    RgbaImage img(w, h, rgba);
    // The mask flips red, green and blue and keeps alpha: 0x11213140 becomes 0xeedece40. The
    // marked pixel is the top left one, as image row 0 is the top.
    img.at(0, 0) = rgba ^ 0xffffff00u;  // a marked corner shows orientation
    return img;
}
}  // namespace

TEST(AtlasTest, PacksWithoutOverlapAndExtrudesEachGutter) {
    const int pad = 2;
    Atlas atlas(128, pad);
    struct Item {
        const char* name;
        int w, h;
    };
    // With a gutter of 2 on each side these need 18035 pixels, more than the 16384 of one 128 x
    // 128 page, so the packer has to open a second page. The widest, "h", takes 120 + 4 = 124 of
    // the 128 columns.
    const Item items[] = {{"a", 60, 40}, {"b", 30, 30}, {"c", 100, 20}, {"d", 10, 90}, {"e", 64, 64},
                          {"f", 5, 5},   {"g", 1, 1},   {"h", 120, 8},  {"i", 40, 70}, {"j", 33, 17}};
    uint32_t colour = 0x10203040;
    // Each step adds one to red, green and blue and leaves alpha alone, so every item has its own
    // colour and a pixel copied from the wrong picture shows up.
    for (const Item& it : items) atlas.add(it.name, solidImage(it.w, it.h, colour += 0x01010100), {0.25f, 0.75f}, 32);
    std::string error;
    ASSERT_TRUE(atlas.pack(error)) << error;
    ASSERT_GT(atlas.pageCount(), 1);
    RecordingRenderer renderer;
    ASSERT_TRUE(atlas.upload(renderer, error)) << error;
    ASSERT_EQ(int(renderer.textures.size()), atlas.pageCount());

    std::vector<Atlas::Placement> placed;
    // Start the colours again and step them in the same order as when the items were added, so
    // that each one is compared with its own colour.
    colour = 0x10203040;
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        colour += 0x01010100;
        Atlas::Placement p = atlas.placement(it.name);
        ASSERT_GE(p.page, 0);
        const RecordingRenderer::Texture& page = renderer.textures[size_t(p.page)];
        // The lambda does not check bounds, so the ASSERTs on page and position must come before
        // the first read.
        auto at = [&](int x, int y) { return page.pixels[size_t(y * page.width + x)]; };
        EXPECT_EQ(page.width, 128);
        EXPECT_EQ(page.height, atlas.pageHeight(p.page));
        ASSERT_GE(p.x - pad, 0);
        ASSERT_GE(p.y - pad, 0);
        ASSERT_LE(p.x + p.width + pad, page.width);
        ASSERT_LE(p.y + p.height + pad, page.height);
        EXPECT_EQ((std::pair{p.width, p.height}), (std::pair{it.w, it.h}));
        EXPECT_EQ(at(p.x, p.y), colour ^ 0xffffff00u);
        // A 1 x 1 picture consists of its marked corner alone, so its last pixel is the flipped
        // colour too.
        EXPECT_EQ(at(p.x + p.width - 1, p.y + p.height - 1), it.w * it.h > 1 ? colour : colour ^ 0xffffff00u);
        EXPECT_EQ(at(p.x - pad, p.y - pad), colour ^ 0xffffff00u);  // corner gutter copies the corner
        // The far corner of the gutter repeats the picture's last pixel, so filtering at the
        // border picks up the picture's own colour and not a neighbour's.
        EXPECT_EQ(at(p.x + p.width + pad - 1, p.y + p.height + pad - 1), at(p.x + p.width - 1, p.y + p.height - 1));
        for (const Atlas::Placement& q : placed) {
            // Pictures on different pages may have the same coordinates.
            if (q.page != p.page) continue;
            // Both boxes are grown by their gutters, which may touch but not overlap. A 60 wide
            // picture at x = 2 ends with its gutter at 64, so a neighbour to its right starts at x
            // = 66 or later.
            bool apart = p.x + p.width + pad <= q.x - pad || q.x + q.width + pad <= p.x - pad ||
                         p.y + p.height + pad <= q.y - pad || q.y + q.height + pad <= p.y - pad;
            EXPECT_TRUE(apart);
        }
        placed.push_back(p);
    }

    Atlas::Placement p = atlas.placement("e");
    const auto& tex = renderer.textures[size_t(p.page)];
    Sprite s = atlas.sprite("e");
    EXPECT_EQ(s.texture, atlas.pageTexture(p.page));
    // The uv rect is a fraction of the page, so multiplying by the page's size has to give back
    // the placement in pixels, with y counted from the page's top row.
    EXPECT_FLOAT_EQ(s.uv.x * float(tex.width), float(p.x));
    EXPECT_FLOAT_EQ(s.uv.y * float(tex.height), float(p.y));
    EXPECT_FLOAT_EQ(s.uv.w * float(tex.width), 64.0f);
    EXPECT_FLOAT_EQ(s.uv.h * float(tex.height), 64.0f);
    EXPECT_EQ(s.pixelSize, Vec2(64, 64));
    EXPECT_FALSE(s.trimmed());
    EXPECT_EQ(s.pivot, Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 32.0f);
    EXPECT_FALSE(atlas.sprite("missing").valid());
}

// A trimmed picture packs only its visible part, and its sprite still stands for the whole
// picture: the same size and pivot, with the kept part placed where it was.
TEST(AtlasTest, TrimmedPictureKeepsItsVisiblePartInPlace) {
    // Transparent but for a 10 x 4 block, 5 from the left, 2 from the top: kept with a transparent
    // pixel round it, so that filtering fades out at its edge as before.
    RgbaImage picture(40, 20);
    for (int y = 2; y < 6; ++y)
        for (int x = 5; x < 15; ++x) picture.at(x, y) = 0xff0000ffu;
    // The block's first pixel has its own colour, which shows below where the block landed on the
    // page.
    picture.at(5, 2) = 0x00ff00ffu;
    Atlas atlas(64, 1);
    atlas.add("trimmed", picture, {0.5f, 0.5f}, 10, true);
    atlas.add("whole", picture, {0.5f, 0.5f}, 10, false);
    atlas.add("empty", RgbaImage(8, 8), {0.5f, 0.5f}, 10, true);
    std::string error;
    RecordingRenderer renderer;
    ASSERT_TRUE(atlas.build(renderer, error)) << error;

    const Atlas::Placement p = atlas.placement("trimmed");
    // The 10 x 4 block plus one transparent pixel on each side: columns 4..15 and rows 1..6 of the
    // picture.
    EXPECT_EQ((std::pair{p.width, p.height}), (std::pair{12, 6}));
    const auto& page = renderer.textures[size_t(p.page)];
    EXPECT_EQ(page.pixels[size_t(p.y * page.width + p.x)], 0u);
    EXPECT_EQ(page.pixels[size_t((p.y + 1) * page.width + p.x + 1)], 0x00ff00ffu) << "the block's first pixel";
    const Sprite s = atlas.sprite("trimmed");
    EXPECT_TRUE(s.trimmed());
    EXPECT_EQ(s.pixelSize, Vec2(40, 20));
    EXPECT_FLOAT_EQ(s.content.x, 4.0f / 40);
    EXPECT_FLOAT_EQ(s.content.y, 13.0f / 20);  // from the bottom: rows 7..19 lie below the kept part
    EXPECT_FLOAT_EQ(s.content.w, 12.0f / 40);
    EXPECT_FLOAT_EQ(s.content.h, 6.0f / 20);
    EXPECT_FALSE(atlas.sprite("whole").trimmed());
    EXPECT_TRUE(atlas.sprite("empty").valid()) << "a wholly transparent picture keeps one pixel";
}

TEST(AtlasTest, ImageLargerThanAPageIsRefusedByName) {
    Atlas atlas(64, 2);
    // The width of 62 would fit on a page of 64 by itself, but the gutters make it 62 + 2 * 2 =
    // 66.
    atlas.add("Background", RgbaImage(62, 10));
    std::string error;
    EXPECT_FALSE(atlas.pack(error));
    EXPECT_NE(error.find("Background"), std::string::npos);
}

// --- Camera -------------------------------------------------------------------------------------

namespace {
// The camera hangs under a rig, and the tests move and turn only the rig, so the projection has to
// use the camera's world transform and not its local one.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        scene.setScreenSize({1280, 720});
        rig = &scene.createObject("Rig");
        SceneObject& camObj = scene.createObject("Camera", &rig->transform());
        // Ten units in front of the z = 0 plane that the world points lie on. The tilt test uses
        // this distance.
        camObj.transform().setLocalPosition({0, 0, -10});
        camera = &camObj.addComponent<Camera>();
    }
    Scene scene;
    // Both pointers refer to objects that the scene keeps, so they are good for as long as the
    // scene is.
    SceneObject* rig;
    Camera* camera;
};
}  // namespace

TEST_F(CameraTest, WorldAndScreenPointsCorrespond) {
    rig->transform().setLocalPosition({10, 5, 0});
    // 720 pixels over a view 10 units high. The orthographic size is half that height, 5 by
    // default.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 72.0f);
    struct Case {
        Vec2 world, screen;
    };
    // Screen y grows upwards from the bottom. (11, 4) is one unit right of and one below the rig,
    // giving 640 + 72 and 360 - 72. Points off the screen are not clamped: ten units to the left
    // is 640 - 720 = -80.
    for (const Case& c : {Case{{10, 5}, {640, 360}}, Case{{10, 10}, {640, 720}}, Case{{0, 5}, {-80, 360}},
                          Case{{11, 4}, {712, 288}}}) {
        Vec2 s = camera->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
    rig->transform().setLocalRotation(90);  // the view turns left: world +x points down the screen
    Vec2 s = camera->worldToScreen({11, 5});
    EXPECT_NEAR(s.x, 640, 1e-3);
    EXPECT_NEAR(s.y, 288, 1e-3);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    struct Case {
        Vec3 rigPosition, rigEuler;
        float size;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, 5},
                          {{-140, 120, 0}, {0, 0, 33}, 18},
                          {{3, -7, 0}, {0.4f, -0.3f, 0}, 12},
                          {{50, 50, 0}, {-0.5f, 0.5f, 170}, 1}};
    for (const Case& c : cases) {
        // Position, angles and size are all set anew for each case, since the rig and camera are
        // shared between them.
        rig->transform().setLocalPosition(c.rigPosition);
        rig->transform().setLocalEulerAngles(c.rigEuler);
        camera->orthographicSize = c.size;
        for (Vec2 p : {Vec2{0, 0}, Vec2{148.5f, -148.5f}, Vec2{-3.25f, 7.5f}}) {
            Vec2 back = camera->screenToWorld(camera->worldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
    }
}

TEST_F(CameraTest, TiltSlidesTheViewByDistanceTimesTangent) {
    rig->transform().setLocalEulerAngles({0.5f, 0, 0});
    Vec2 s = camera->worldToScreen({0, 0});
    // The camera's distance from the plane times the tangent, turned into pixels: 10 * 0.00873 *
    // 72.
    const float shift = 10 * std::tan(0.5f * kDegToRad) * 72;  // about 6.3 pixels
    EXPECT_NEAR(s.x, 640, 1e-3);
    EXPECT_NEAR(s.y, 360 + shift, 1e-2);  // tipped toward -y: the point under it rises on screen
    // This replaces all three angles, so the first tilt is gone and y is back at the middle. The
    // view now slides toward +x, which moves the point left.
    rig->transform().setLocalEulerAngles({0, 0.5f, 0});
    s = camera->worldToScreen({0, 0});
    EXPECT_NEAR(s.x, 640 - shift, 1e-2);
    EXPECT_NEAR(s.y, 360, 1e-3);
}

// --- RenderWorld --------------------------------------------------------------------------------

namespace {
class RenderWorldTest : public ::testing::Test {
protected:
    RenderWorldTest() {
        // The camera has to project for the size that the renderer draws at. The pixel positions
        // in these tests assume 1280 x 720, which at size 5 is 72 pixels per unit.
        scene.setScreenSize(renderer.outputSize());
        SceneObject& camObj = scene.createObject("Camera");
        camObj.transform().setLocalPosition({0, 0, -10});
        camObj.addComponent<Camera>().orthographicSize = 5;  // sees x +-8.9, y +-5
    }
    // A one-unit sprite on texture `texture` at `position`.
    SpriteRenderer& sprite(uint32_t texture, Vec3 position, int order = 0) {
        SceneObject& o = scene.createObject("Sprite");
        o.transform().setLocalPosition(position);
        Sprite s;
        s.texture = {texture};
        // At the default scale 100 pixels are one unit, so a sprite reaches half a unit to each
        // side of its position.
        s.pixelSize = {100, 100};
        auto& r = o.addComponent<SpriteRenderer>(s);
        r.sortingOrder = order;
        return r;
    }
    // Runs one whole frame and returns the texture of each draw call, not of each sprite: sprites
    // batched together give one entry. The recorded calls are those of this frame only, so a test
    // can draw twice and count from calls[0] both times.
    std::vector<uint32_t> draw() {
        renderer.beginFrame(world().clearColor());
        world().draw(renderer);
        return renderer.drawnTextures();
    }
    RenderWorld& world() { return scene.service<RenderWorld>(); }

    Scene scene;
    RecordingRenderer renderer;
};
}  // namespace

TEST_F(RenderWorldTest, DrawOrderIsSortingOrderThenDepthThenCreation) {
    // Every sprite has its own texture, so none can share a draw call and the result lists each
    // one in the order drawn.
    sprite(1, {0, 0, 0}, 2);
    sprite(2, {0, 0, 0}, 0);
    sprite(3, {0, 0, 5}, 1);   // farther: before 4 at the same order
    sprite(4, {0, 0, 0}, 1);
    sprite(5, {0, 0, 0}, 1);   // same order and depth as 4: created later, drawn later
    sprite(6, {0, 0, 0}, -3);
    EXPECT_EQ(draw(), (std::vector<uint32_t>{6, 2, 3, 4, 5, 1}));
    EXPECT_EQ(renderer.clearColor, Camera::main(scene)->backgroundColor);
}

TEST_F(RenderWorldTest, OnlyVisibleDrawableSpritesAreDrawn) {
    sprite(1, {0, 0, 0});
    sprite(2, {20, 0, 0});           // off screen
    sprite(3, {9.3f, 0, 0});         // its left half edge at 8.8 is still on screen
    sprite(4, {0, -5.6f, 0});        // its top at -5.1 is just below the screen
    // This and the sprites after it stand well inside the view, so only their state can keep them
    // from being drawn.
    sprite(5, {1, 1, 0}).enabled = false;
    sprite(6, {1, 1, 0}).color.a = 0;
    sprite(7, {1, 1, 0}).sceneObject().setActive(false);
    SpriteRenderer& child = sprite(8, {1, 1, 0});
    SceneObject& parent = scene.createObject("Parent");
    // The child stays active itself; it is the inactive parent that hides it.
    child.transform().setParent(&parent.transform());
    parent.setActive(false);
    EXPECT_EQ(draw(), (std::vector<uint32_t>{1, 3}));
    // Only sprites 2 and 4 count as culled. Those that are disabled, fully transparent or inactive
    // drop out without being counted.
    EXPECT_EQ(world().lastFrame().culled, 2);
}

TEST_F(RenderWorldTest, SpritesOnOneTextureShareADrawCall) {
    sprite(7, {0, 0, 0}, 0);
    sprite(7, {1, 0, 0}, 0);
    sprite(7, {2, 0, 0}, 1);
    sprite(8, {3, 0, 0}, 2);
    // This can't join the first batch: it would then be drawn before the sprite on texture 8,
    // which has a lower sorting order.
    sprite(7, {4, 0, 0}, 3);
    EXPECT_EQ(draw(), (std::vector<uint32_t>{7, 8, 7}));
    const auto& first = renderer.calls[0];
    EXPECT_EQ(first.vertices.size(), 12u);
    // Each quad is two triangles sharing a diagonal, 0 1 2 and 0 2 3, and each further quad in the
    // batch starts 4 vertices higher.
    EXPECT_EQ(first.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}));
}

TEST_F(RenderWorldTest, QuadFollowsTransformPivotFlipAndTint) {
    SpriteRenderer& r = sprite(1, {2, 1, 0});
    r.sprite.pixelSize = {200, 100};      // 2 x 1 units
    r.sprite.pivot = {0, 0.5f};           // pivot on the left edge
    r.sprite.uv = {0.5f, 0.25f, 0.5f, 0.25f};
    r.color = Color(1, 0.5f, 0.25f, 0.5f);
    r.transform().setLocalRotation(90);   // the sprite's +x now points up
    draw();
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& v = renderer.calls[0].vertices;
    // Pixels: 72 per unit, world (2, 1) at (784, 432). The far end of the sprite is 2 units up.
    struct Corner {
        Vec2 screen, uv;
    };
    // The corners run from the sprite's own lower left: lower right, upper right, upper left.
    // After the turn its lower edge lies to the right, at 784 + 36 = 820. Texture v grows
    // downwards, so the lower corners have the larger v, 0.5.
    const Corner expected[] = {{{820, 432}, {0.5f, 0.5f}}, {{820, 576}, {1.0f, 0.5f}},
                               {{748, 576}, {1.0f, 0.25f}}, {{748, 432}, {0.5f, 0.25f}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[size_t(i)].position.x, expected[i].screen.x, 1e-3) << i;
        EXPECT_NEAR(v[size_t(i)].position.y, expected[i].screen.y, 1e-3) << i;
        EXPECT_EQ(v[size_t(i)].uv, expected[i].uv) << i;
        EXPECT_EQ(v[size_t(i)].color, r.color);
    }
    // The flip moves the positions and leaves each vertex its uv. Corner 1 goes from 2 units above
    // the pivot to 2 below: 432 - 144 = 288.
    r.flipX = true;  // mirrored about the pivot: the sprite now extends 2 units down
    draw();
    const auto& f = renderer.calls[0].vertices;
    EXPECT_NEAR(f[1].position.y, 288, 1e-3);
    EXPECT_EQ(f[1].uv, Vec2(1.0f, 0.5f));
}

// A trimmed sprite's quad covers only the part its region holds, where that part lies in the
// whole picture.
TEST_F(RenderWorldTest, TrimmedSpriteDrawsItsKeptPartInPlace) {
    SpriteRenderer& r = sprite(1, {0, 0, 0});  // 1 x 1 unit about its centre: screen 604..676, 324..396
    // Fractions of the whole picture from its lower left. On the 72 pixel square, x starts at 604
    // + 18 = 622 and is 36 wide; y starts at 324 + 36 = 360 and is 18 high.
    r.sprite.content = {0.25f, 0.5f, 0.5f, 0.25f};
    draw();
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& v = renderer.calls[0].vertices;
    EXPECT_NEAR(v[0].position.x, 622, 1e-3);
    EXPECT_NEAR(v[0].position.y, 360, 1e-3);
    EXPECT_NEAR(v[2].position.x, 658, 1e-3);
    EXPECT_NEAR(v[2].position.y, 378, 1e-3);
    EXPECT_EQ(v[0].uv, Vec2(0, 1));  // the region itself is sampled whole
    EXPECT_EQ(v[2].uv, Vec2(1, 0));
}

TEST_F(RenderWorldTest, DebugShapesDrawOnceOnTop) {
    sprite(1, {0, 0, 0});
    world().debugRect({-1, -1, 2, 2}, colors::white);
    EXPECT_EQ(draw(), (std::vector<uint32_t>{1, 0}));
    // At four vertices a quad this is four quads, an outline rather than one filled rectangle.
    EXPECT_EQ(renderer.calls[1].vertices.size(), 16u);
    // The shape lasted for one draw, so it has to be asked for again in every frame that should
    // show it.
    EXPECT_EQ(draw(), (std::vector<uint32_t>{1}));
}
