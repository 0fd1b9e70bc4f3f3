// UI layout, fill geometry, pointer dispatch and group alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "support/UiRecordingRenderer.h"

using namespace engine;

namespace {

// Exercises the UI through its public calls: rectangles are laid out under a canvas, touches are
// fed in frame by frame, and drawing goes to a recording renderer whose triangles and texts are
// then checked. The shared fixture holds one scene with a scaled root canvas, and its helpers
// build elements, play touches and redraw. Many tests are tables of cases that reuse that scene,
// so what a case creates or changes has to be destroyed or set again before the next one. Expected
// values are plain numbers worked out by hand, in window pixels with y pointing up.
constexpr float kDt = 1 / 60.0f;

// The defaults give an unscaled, unturned 100 by 100 rectangle centred on its parent. Tests fill
// this by position in braces, so the order of the fields is part of its use: anchors, pivot,
// position, size, scale, then rotation in degrees.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 position{}, size{100, 100};
    Vec3 scale{1, 1, 1};
    float rotation = 0;
};

// Members are initialised in the order they are declared, and the references below are all
// obtained from the scene or from its root object. The scene must therefore stay first and the
// root must come before its two components.
class UiTest : public ::testing::Test {
protected:
    Scene scene;
    UiWorld& ui = scene.service<UiWorld>();
    SceneObject& root = scene.createObject("Canvas");
    Canvas& canvas = root.addComponent<Canvas>();
    CanvasScaler& scaler = root.addComponent<CanvasScaler>();
    test::UiRecordingRenderer renderer;

    // A null parent means the root canvas. The scene creates the object and hands out a reference,
    // so a test removes it with scene.destroy and must not use the reference after that.
    SceneObject& element(const char* name, Transform* parent, const RectSpec& s) {
        SceneObject& o = scene.createObject(name, parent ? parent : &root.transform());
        RectTransform& r = o.addComponent<RectTransform>();
        r.anchorMin = s.anchorMin;
        r.anchorMax = s.anchorMax;
        r.pivot = s.pivot;
        r.anchoredPosition = s.position;
        r.sizeDelta = s.size;
        o.transform().setLocalScale(s.scale);
        o.transform().setLocalRotation(s.rotation);
        return o;
    }
    // A rectangle placed by its lower-left corner in canvas units.
    SceneObject& box(const char* name, Transform* parent, Vec2 at, Vec2 size) {
        // With both anchors and the pivot at (0, 0), the position is simply the offset from the
        // parent's lower-left corner to this one's. Scale and rotation keep their defaults, so
        // callers that need others set them on the transform afterwards.
        return element(name, parent, {{0, 0}, {0, 0}, {0, 0}, at, size});
    }

    // The touch is posted between beginFrame and frame, so it belongs to the frame that is then
    // run. Each of these helpers advances the scene by exactly one frame.
    void down(Vec2 p, int finger = 0) {
        scene.input().beginFrame();
        scene.input().touchDown(finger, p);
        scene.frame(kDt);
    }
    void move(Vec2 p, int finger = 0) {
        scene.input().beginFrame();
        scene.input().touchMove(finger, p);
        scene.frame(kDt);
    }
    void up(Vec2 p, int finger = 0) {
        scene.input().beginFrame();
        scene.input().touchUp(finger, p);
        scene.frame(kDt);
    }
    // The press and the release fall in two successive frames, as with a real finger.
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
    // Clearing first means that the recorded triangles and texts come from this draw alone, so
    // tests can index them from zero. The scene is not advanced, so property changes made just
    // before are drawn without a frame in between.
    void draw() {
        renderer.clear();
        ui.draw(renderer);
    }
};

// Compares each component by itself, so a failure names the one that is off. The tolerance of a
// thousandth of a pixel absorbs float rounding through the anchor and scale arithmetic.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout

TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrBlend) {
    // A match of 0 follows the width and 1 follows the height. The expected factors are relative
    // to 1280 by 720: 2340 / 1280 = 1.828125 by width, 1080 / 720 = 1.5 by height.
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The last two cases pin the blend as geometric. At 2560x720 the width ratio is 2 and the
    // height ratio 1, so half way is 2^0.5 * 1^0.5 = 1.414, where a plain average would give 1.5.
    const Case cases[] = {
        {{1280, 720}, 0, 1},        {{1920, 1080}, 0, 1.5f},         {{2340, 1080}, 1, 1.5f},
        {{2340, 1080}, 0, 1.828125f}, {{2560, 720}, 0.5f, std::sqrt(2.0f)}, {{1280, 1440}, 0.5f, std::sqrt(2.0f)},
    };
    Scene scene;
    // No Canvas is needed here, because the screen size is passed in as an argument.
    CanvasScaler& scaler = scene.createObject("C").addComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(UiTest, AnchorsPivotAndParentChainPlaceTheRectangle) {
    const Vec2 c{0.5f, 0.5f};
    // The parent hangs on the root canvas and the child on the parent, so each expected rectangle
    // depends on the whole chain of anchors, scale and rotation.
    struct Case {
        const char* name;
        Vec2 screen;
        float match;
        RectSpec parent, child;
        Rect expected;  // the child's window rectangle
    };
    // In the third case the factor is 1.5, so the canvas is 1560x720 units. The panel spans
    // 1340..1540 by 600..700, the child is 20 smaller each way and centred at 1350..1530 by
    // 610..690, and times 1.5 that is (2025, 915, 270, 120). In the last, a quarter turn carries
    // the offset (50, 0) to (0, 50), so the centre is (640, 410) and the 10x20 child measures
    // 20x10.
    const Case cases[] = {
        {"corner child of a centred panel", {1280, 720}, 0, {c, c, c, {0, 0}, {400, 200}},
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}}, {450, 280, 50, 40}},
        {"the same at twice the reference size", {2560, 1440}, 0, {c, c, c, {0, 0}, {400, 200}},
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}}, {900, 560, 100, 80}},
        {"inset child of a top-right panel, wide screen scaled by height", {2340, 1080}, 1,
         {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}}, {{0, 0}, {1, 1}, c, {0, 0}, {-20, -20}},
         {2025, 915, 270, 120}},
        {"top bar stretched across, pivot on its top edge", {1280, 720}, 0, {{0, 0}, {1, 1}, c, {0, 0}, {0, 0}},
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 50}}, {50, 660, 1180, 50}},
        {"child of a panel scaled twice", {1280, 720}, 0, {c, c, c, {0, 0}, {100, 100}, {2, 2, 1}},
         {c, c, c, {50, 0}, {10, 10}}, {730, 350, 20, 20}},
        {"child of a panel turned a quarter", {1280, 720}, 0, {c, c, c, {0, 0}, {100, 100}, {1, 1, 1}, 90},
         {c, c, c, {50, 0}, {10, 20}}, {630, 405, 20, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Screen size and match are set before the rectangles are read, since both feed the canvas
        // scale. They stay on the shared scene, so each case has to set both.
        scene.setScreenSize(k.screen);
        scaler.matchWidthOrHeight = k.match;
        SceneObject& parent = element("Parent", nullptr, k.parent);
        SceneObject& child = element("Child", &parent.transform(), k.child);
        RectTransform& r = *RectTransform::of(child);
        expectRect(r.screenRect(), k.expected);

        // Checks the opposite direction: a window position is turned back into an anchored one
        // through the same parent chain and must read back as given. For the first case the centre
        // (475, 300) gives the target (482, 295). The tolerance is wider here because the value
        // goes through the chain both ways.
        Vec2 target = r.screenRect().center() + Vec2{7, -5};
        r.setScreenPosition(target);
        EXPECT_NEAR(r.screenPosition().x, target.x, 1e-2f);
        EXPECT_NEAR(r.screenPosition().y, target.y, 1e-2f);
        // Only the parent is destroyed by name, and the child hangs under it. A frame is run
        // before the next case builds its own pair.
        scene.destroy(parent);
        scene.frame(kDt);
    }
}

TEST_F(UiTest, WorldSpaceCanvasFollowsItsObjectThroughTheCamera) {
    // 10 pixels per world unit, world origin at the window centre.
    static const ScreenProjection camera{
        [](const void*, Vec2 w) { return w * 10.0f + Vec2{640, 360}; },
        [](const void*, Vec2 p) { return (p - Vec2{640, 360}) / 10.0f; }};
    // The two functions must be exact inverses, the first from world to window and the second
    // back. Neither uses its context pointer, so captureless lambdas are enough.
    ui.setProjection(camera);
    SceneObject& fighter = scene.createObject("Fighter");
    fighter.transform().setLocalPosition({3, 4, 0});
    SceneObject& bar = scene.createObject("HPBar", &fighter.transform());
    bar.transform().setLocalScale({0.01f, 0.01f, 1});  // 100 canvas units per world unit
    Canvas& world = bar.addComponent<Canvas>();
    world.renderMode = RenderMode::WorldSpace;
    world.rectTransform().sizeDelta = {200, 40};
    // Stretched anchors with a zero size make the fill exactly as large as the canvas, so its
    // rectangle stands for the canvas itself.
    SceneObject& fill = element("Fill", &bar.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    // The canvas is 200x40 units at 0.01, which is 2 by 0.4 world units or 20x4 pixels. Its centre
    // at world (3, 4) lands at (670, 400), so the lower-left corner is (660, 398).
    expectRect(RectTransform::of(fill)->screenRect(), {660, 398, 20, 4});
    fighter.transform().setLocalPosition({-3, 0, 0});
    // No frame is run after the fighter moves, so the rectangle must be worked out from the
    // current transforms and not from a layout kept from earlier.
    expectRect(RectTransform::of(fill)->screenRect(), {600, 358, 20, 4});
    // This position is in world units, neither canvas units nor pixels: the fill's centre shares
    // the fighter's x of -3.
    EXPECT_NEAR(RectTransform::of(fill)->worldPosition().x, -3, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(UiTest, FillAmountCoversThePartItShould) {
    // The area alone would not tell left from right or one turning direction from the other, so
    // sample points inside and outside the filled part settle which part was drawn.
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        float areaFraction;
        std::vector<Vec2> inside, outside;
    };
    // The sweep amounts are multiples of an eighth on purpose. In a square, each 45 degrees from a
    // side's middle to a corner holds an eighth of the area, so area and amount agree: an eighth
    // is 0.5 * 50 * 50 = 1250 of 10000. For other amounts the two differ.
    const Case cases[] = {
        {"bar from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, 0.25f, {{10, 50}}, {{30, 50}}},
        {"bar from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, 0.25f, {{90, 50}}, {{70, 50}}},
        {"bar from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f, 0.6f, {{50, 50}}, {{50, 70}}},
        {"bar from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.3f, 0.3f, {{50, 80}}, {{50, 60}}},
        {"quarter sweep clockwise from the top", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25f,
         {{75, 75}}, {{25, 75}, {75, 25}}},
        {"quarter sweep counter-clockwise from the top", FillMethod::Radial360, FillOrigin::Top, false, 0.25f, 0.25f,
         {{25, 75}}, {{75, 75}, {25, 25}}},
        {"half sweep clockwise from the bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 0.5f,
         {{25, 50}, {10, 90}}, {{75, 50}}},
        {"eighth sweep counter-clockwise from the right", FillMethod::Radial360, FillOrigin::Right, false, 0.125f,
         0.125f, {{95, 60}}, {{60, 95}, {95, 40}}},
        {"three-quarter sweep", FillMethod::Radial360, FillOrigin::Top, true, 0.75f, 0.75f, {{25, 25}}, {{25, 75}}},
        {"full sweep", FillMethod::Radial360, FillOrigin::Left, true, 1, 1, {{1, 1}, {99, 99}}, {}},
        {"empty sweep", FillMethod::Radial360, FillOrigin::Top, true, 0, 0, {}, {{50, 50}}},
    };
    // One gauge serves all the cases. The loop sets all four fill properties each time, so nothing
    // is carried over from the case before.
    SceneObject& gauge = box("Gauge", nullptr, {0, 0}, {100, 100});
    Image& image = gauge.addComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        draw();
        // At the fixture's scale one canvas unit is one pixel, so the full gauge is 100 * 100. The
        // empty sweep expects an area of zero.
        EXPECT_NEAR(renderer.area(), c.areaFraction * 100 * 100, 1e-1f);
        for (Vec2 p : c.inside) EXPECT_TRUE(renderer.covers(p)) << p.x << "," << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(renderer.covers(p)) << p.x << "," << p.y;
    }
}

TEST_F(UiTest, FilledBarCutsTheSpriteNotSquashesIt) {
    Image& image = box("Gauge", nullptr, {0, 0}, {100, 20}).addComponent<Image>();
    image.sprite.texture = TextureHandle{7};
    // The picture occupies the right half of its texture, u from 0.5 to 1, so a mapping that
    // ignored the region would show up in the check below.
    image.sprite.uv = {0.5f, 0, 0.5f, 0.25f};
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    draw();
    // The texture coordinate has to follow the position over the full 100-unit width. At the cut,
    // x = 50, u must be 0.75; a squashed picture would already have reached 1 there.
    for (const auto& t : renderer.triangles)
        for (const Vertex& v : t.v) EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 100 * 0.5f, 1e-5f);
}

// A sprite trimmed to its middle quarter draws what its whole picture would, minus the
// transparent rest: the fills are cut to the kept part and never sample outside its region.
TEST_F(UiTest, TrimmedSpriteIsFilledOnlyWhereItHoldsPixels) {
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        float area;
    };
    // The kept part is 25..75 both ways, 50x50 in all, so the left half of the whole picture
    // leaves only 25..50 of it. The last sweep comes to 312.5 + 312.5 + about 101.5 = 726.5 and
    // not 0.3 * 2500 = 750, a difference the tolerance of 0.5 can tell.
    const Case cases[] = {
        {"whole", FillMethod::None, 1, 50 * 50},
        {"left half", FillMethod::Horizontal, 0.5f, 25 * 50},
        {"three-quarter sweep", FillMethod::Radial360, 0.75f, 0.75f * 50 * 50},
        // 108 degrees clockwise from the top: two corner triangles, then 18 degrees down the right edge.
        {"sweep past a corner", FillMethod::Radial360, 0.3f, 2 * 312.5f + 0.5f * 25 * 25 * std::tan(18 * kDegToRad)},
    };
    Image& image = box("Gauge", nullptr, {0, 0}, {100, 100}).addComponent<Image>();
    image.sprite.texture = TextureHandle{7};
    image.sprite.pixelSize = {100, 100};
    // Two different spaces: uv is where the kept pixels lie in the texture, content is where they
    // belong within the untrimmed picture, as fractions of it.
    image.sprite.uv = {0.5f, 0.5f, 0.25f, 0.25f};
    image.sprite.content = {0.25f, 0.25f, 0.5f, 0.5f};
    image.fillOrigin = FillOrigin::Top;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        draw();
        EXPECT_NEAR(renderer.area(), c.area, 0.5f);
        // This point lies inside the element's rectangle but left of the kept part, which begins
        // at x = 25.
        EXPECT_FALSE(renderer.covers({20, 50}));
        for (const auto& t : renderer.triangles)
            for (const Vertex& v : t.v) {
                // The region spans 0.5 to 0.75 on both axes, and the small margin only allows for
                // float rounding at its edges.
                EXPECT_GE(v.uv.x, 0.5f - 1e-5f);
                EXPECT_LE(v.uv.x, 0.75f + 1e-5f);
                EXPECT_GE(v.uv.y, 0.5f - 1e-5f);
                EXPECT_LE(v.uv.y, 0.75f + 1e-5f);
            }
    }
}

TEST_F(UiTest, DrawOrderIsCanvasOrderThenHierarchy) {
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0}, yellow{1, 1, 0};
    // The root canvas exists before the other one but gets the higher order, so creation order
    // alone would give the wrong result.
    canvas.sortOrder = 1;
    SceneObject& first = box("First", nullptr, {0, 0}, {10, 10});
    first.addComponent<Image>().color = red;
    SceneObject& a = box("A", &first.transform(), {0, 0}, {10, 10});
    a.addComponent<Image>().color = green;
    box("B", &first.transform(), {0, 0}, {10, 10}).addComponent<Image>().color = yellow;
    // A was created before B; moving it last puts it after B, so yellow comes before green
    // although A is the older sibling.
    RectTransform::of(a)->setAsLastSibling();

    SceneObject& under = scene.createObject("Under");
    under.addComponent<Canvas>().sortOrder = 0;
    box("Back", &under.transform(), {0, 0}, {10, 10}).addComponent<Image>().color = blue;

    draw();
    // An image gives two triangles of one colour, so runs of equal colours are folded into one
    // entry. This works because neighbouring images here have different colours.
    std::vector<Color> order;
    for (const auto& t : renderer.triangles)
        if (order.empty() || !(order.back() == t.v[0].color)) order.push_back(t.v[0].color);
    EXPECT_EQ(order, (std::vector<Color>{blue, red, yellow, green}));
}

// Only a plain, whole, fully opaque rectangle over the whole window hides what is drawn before it.
TEST_F(UiTest, AnOpaqueCoverOverTheWindowHidesWhatIsDrawnBeforeIt) {
    // The first two cases meet every condition and the others each break one: alpha, group alpha,
    // size, rotation or having a texture.
    struct Case {
        const char* name;
        float alpha, groupAlpha, rotation;
        Vec2 size;  // added to the window's size
        bool textured, hides;
    };
    // Short by 2 units, the centred cover leaves a 1-unit strip open at each side. The turned one
    // is enlarged by 400 so that it still reaches past all four window corners; its rotation alone
    // must keep it from counting as a cover.
    const Case cases[] = {
        {"opaque", 1, 1, 0, {40, 40}, false, true},
        {"exactly the window", 1, 1, 0, {0, 0}, false, true},
        {"translucent", 0.99f, 1, 0, {40, 40}, false, false},
        {"in a fading group", 1, 0.5f, 0, {40, 40}, false, false},
        {"short of the window", 1, 1, 0, {-2, 0}, false, false},
        {"turned", 1, 1, 10, {400, 400}, false, false},
        {"a picture", 1, 1, 0, {40, 40}, true, false},
    };
    const Color red{1, 0, 0}, green{0, 1, 0};
    for (const Case& c : cases) {
        // This scene and the UI service below shadow the fixture's, so the fixture's canvas plays
        // no part. The renderer is still the fixture's and has to be cleared by hand.
        Scene scene;
        UiWorld& ui = scene.service<UiWorld>();
        scene.setScreenSize({1280, 720});
        SceneObject& root = scene.createObject("Canvas");
        root.addComponent<Canvas>();
        // Anchors at opposite corners with a zero size difference make the object exactly fill its
        // parent. The cover's size is then changed by the case's amount.
        auto stretched = [&](const char* name, Transform& parent) -> SceneObject& {
            SceneObject& o = scene.createObject(name, &parent);
            RectTransform& r = o.addComponent<RectTransform>();
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {0, 0};
            return o;
        };
        // Siblings are drawn in creation order, so this red square precedes the group with the
        // cover, and the green one made later follows it.
        SceneObject& under = scene.createObject("Under", &root.transform());
        under.addComponent<RectTransform>().sizeDelta = {10, 10};
        under.addComponent<Image>().color = red;
        SceneObject& group = stretched("Group", root.transform());
        group.addComponent<CanvasGroup>().alpha = c.groupAlpha;
        SceneObject& cover = stretched("Cover", group.transform());
        RectTransform::of(cover)->sizeDelta = c.size;
        cover.transform().setLocalRotation(c.rotation);
        Image& image = cover.addComponent<Image>();
        image.color = Color{0, 0, 1, c.alpha};
        if (c.textured) image.sprite.texture = renderer.createTexture(4, 4, nullptr);
        SceneObject& over = scene.createObject("Over", &root.transform());
        over.addComponent<RectTransform>().sizeDelta = {10, 10};
        over.addComponent<Image>().color = green;

        renderer.clear();
        // The query comes before the draw, which has to agree with it: when the cover hides the
        // world, the red square beneath is left out as well.
        EXPECT_EQ(ui.hidesWorld(), c.hides) << c.name;
        ui.draw(renderer);
        const bool underDrawn = !renderer.triangles.empty() && renderer.triangles.front().v[0].color == red;
        EXPECT_EQ(underDrawn, !c.hides) << c.name;
        // What comes after the cover is drawn in either case, so the last triangle stays green.
        EXPECT_EQ(renderer.triangles.back().v[0].color, green) << c.name;

        // A cover found for one frame says nothing of the next one's drawing.
        ui.hidesWorld();
        // The query is made once more and the cover is then switched off. After a frame the red
        // square must come first again, which fails if the earlier answer still cuts the drawing
        // short.
        cover.setActive(false);
        scene.frame(kDt);
        renderer.clear();
        ui.draw(renderer);
        ASSERT_FALSE(renderer.triangles.empty());
        EXPECT_EQ(renderer.triangles.front().v[0].color, red) << c.name;
    }
}

// Alphas multiply through both groups and the element's own colour: 0.5 * 0.5 * 0.8 = 0.2 for the
// icon, and 0.5 * 0.5 = 0.25 for the label, whose colour is left alone.
TEST_F(UiTest, GroupAlphaMultipliesDownTheSubtree) {
    SceneObject& outer = box("Outer", nullptr, {0, 0}, {100, 100});
    outer.addComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = box("Inner", &outer.transform(), {0, 0}, {100, 100});
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    box("Icon", &inner.transform(), {0, 0}, {10, 10}).addComponent<Image>().color = Color{1, 1, 1, 0.8f};
    TextLabel& label = box("Label", &inner.transform(), {20, 0}, {10, 10}).addComponent<TextLabel>();
    label.text = "7";
    box("Outside", nullptr, {50, 50}, {10, 10}).addComponent<Image>().color = Color{1, 1, 1, 0.8f};

    draw();
    // Two triangles for each of the three elements, a text being a single quad. The indices 0, 2
    // and 4 below rely on this.
    ASSERT_EQ(renderer.triangles.size(), 6u);
    EXPECT_NEAR(renderer.triangles[0].v[0].color.a, 0.2f, 1e-6f);   // icon
    EXPECT_NEAR(renderer.triangles[2].v[0].color.a, 0.25f, 1e-6f);  // label
    EXPECT_NEAR(renderer.triangles[4].v[0].color.a, 0.8f, 1e-6f);   // outside both groups
}

TEST_F(UiTest, TextIsRenderedAtTheCanvasScaleAndAligned) {
    scene.setScreenSize({2560, 1440});
    TextLabel& label = box("Score", nullptr, {100, 100}, {200, 50}).addComponent<TextLabel>();
    label.text = "1234";
    label.fontSize = 20;
    label.alignment = TextAnchor::UpperRight;
    draw();
    ASSERT_EQ(renderer.texts.size(), 1u);
    // Font size 20 at a canvas scale of 2 must be asked for as 40 pixels, so the glyphs are made
    // at their final size and not stretched.
    EXPECT_EQ(renderer.texts[0].pixelSize, 40);
    // 4 glyphs x 20 px wide, 50 px high, in the upper-right corner of (200..600, 200..300).
    Rect drawn{renderer.triangles[0].v[0].position.x, renderer.triangles[0].v[0].position.y, 0, 0};
    // The first vertex is taken as the text's lower-left corner: 600 - 80 = 520 across and 300 -
    // 50 = 250 up.
    EXPECT_NEAR(drawn.x, 600 - 80, 1e-3f);
    EXPECT_NEAR(drawn.y, 300 - 50, 1e-3f);
}

// Drawn unturned at the canvas scale, a picture or a text is moved onto the pixel grid, so its
// texels land on pixels; turned or scaled, it is drawn where it lies.
TEST_F(UiTest, UnscaledPicturesAndTextLandOnWholePixels) {
    const struct {
        const char* what;
        Vec3 scale;
        float rotation;
        bool snapped;
    } cases[] = {{"as laid out", {1, 1, 1}, 0, true}, {"swelling", {1.03f, 1.03f, 1}, 0, false},
                 {"turned", {1, 1, 1}, 10, false}};
    for (const auto& c : cases) {
        // The pivot is the lower-left corner, so scaling and turning leave that corner at (100.3,
        // 50.6). Only snapping can move it, to (100, 51); the caption likewise goes from (200.7,
        // 80.2) to (201, 80).
        SceneObject& picture =
            element("Picture", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100.3f, 50.6f}, {40, 20}, c.scale, c.rotation});
        picture.addComponent<Image>().drawWithoutSprite = true;
        SceneObject& caption = box("Caption", nullptr, {200.7f, 80.2f}, {60, 20});
        caption.transform().setLocalScale(c.scale);
        caption.transform().setLocalRotation(c.rotation);
        TextLabel& label = caption.addComponent<TextLabel>();
        label.text = "GO";
        label.alignment = TextAnchor::LowerLeft;
        draw();
        ASSERT_GE(renderer.triangles.size(), 4u) << c.what;
        // The picture is created first and takes triangles 0 and 1, so the caption's quad begins
        // at triangle 2.
        const Vec2 image = renderer.triangles[0].v[0].position, text = renderer.triangles[2].v[0].position;
        // Comparing two booleans also makes the unsnapped cases fail if the corner does land on
        // the whole pixel.
        EXPECT_EQ(image == (Vec2{100, 51}), c.snapped) << c.what << ": the picture at " << image.x << "," << image.y;
        EXPECT_EQ(text == (Vec2{201, 80}), c.snapped) << c.what << ": the text at " << text.x << "," << text.y;
        scene.destroy(picture);
        scene.destroy(caption);
        scene.frame(kDt);
    }
}

// A clock's label asks only for its characters' pictures, whatever the time, and lays them side by
// side as one aligned line (each character 10 px wide at size 20 here).
TEST_F(UiTest, AByCharacterLabelIsPutTogetherFromItsCharacters) {
    TextLabel& clock = box("Clock", nullptr, {100, 100}, {200, 50}).addComponent<TextLabel>();
    clock.fontSize = 20;
    clock.byCharacter = true;
    // The second time differs only in its last digit, so the label has to follow a change of text
    // as well.
    for (const char* time : {"09:41", "09:40"}) {
        clock.text = time;
        draw();
        ASSERT_EQ(renderer.texts.size(), 10u) << time << ": measured, then drawn";
        ASSERT_EQ(renderer.triangles.size(), 10u) << time;
        // The five characters are asked for twice in the same order, hence the index modulo 5; a
        // request for the whole string would fail here.
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(renderer.texts[i].text, std::string(1, time[i % 5]));
        for (size_t i = 0; i < 5; ++i) {
            // Centred in (100..300, 100..150): from x 175, and y 112.5 put on the pixel grid.
            EXPECT_EQ(renderer.triangles[2 * i].v[0].position, (Vec2{175 + 10.0f * float(i), 113}))
                << "character " << i << " of " << time;
        }
    }
    // Five characters of 10 pixels each.
    EXPECT_FLOAT_EQ(clock.drawnWidth(renderer, 1), 50);
}

// The recording renderer measures half the pixel size per byte: 10 px a byte at size 20, so
// "…" (3 bytes) takes 30 px and a Korean syllable 30 px.
TEST_F(UiTest, AnEllipsisLabelCutsATooWideTextToFit) {
    TextLabel& label = box("Name", nullptr, {100, 100}, {100, 24}).addComponent<TextLabel>();
    label.fontSize = 20;
    label.alignment = TextAnchor::MiddleLeft;
    // In 100 px the mark leaves 70, so seven letters stay. Three syllables and the mark would take
    // 120 px, so only two are kept, for 90. In the case with a space, seven bytes would fit but
    // the seventh is the space, which is dropped.
    const struct {
        const char* text;
        bool ellipsis;
        const char* shown;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwx", false, "abcdefghijklmnopqrstuvwx"},  // off: as before
        {"abcdefghijklmnopqrstuvwx", true, "abcdefg\u2026"},
        {"abcdefghij", true, "abcdefghij"},                           // exactly as wide: kept whole
        {"abcdefghijk", true, "abcdefg\u2026"},
        {"abcdef ghijklmnop", true, "abcdef\u2026"},                  // no space before the mark
        {"\uAC00\uB098\uB2E4\uB77C\uB9C8", true, "\uAC00\uB098\u2026"},  // cut between characters
        {"", true, ""},
    };
    for (const auto& c : cases) {
        label.text = c.text;
        label.ellipsis = c.ellipsis;
        draw();
        // An empty label must ask the renderer for no text at all, so there is no entry to look
        // at.
        if (!*c.shown) {
            EXPECT_TRUE(renderer.texts.empty());
            continue;
        }
        ASSERT_EQ(renderer.texts.size(), 1u) << c.text;
        EXPECT_EQ(renderer.texts[0].pixelSize, 20);
        EXPECT_EQ(renderer.texts[0].text, c.shown) << c.text;
    }
    // A wider rectangle is fitted again.
    label.text = "abcdefghijklmnopqrstuvwx";
    label.ellipsis = true;
    // Twice the width leaves 200 - 30 = 170 px before the mark, which is 17 letters, up to q.
    label.rectTransform().sizeDelta = {200, 24};
    draw();
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_EQ(renderer.texts[0].text, "abcdefghijklmnopq\u2026");
}

// A badge before a centred name and a mark after it keep beside the text whatever its length:
// at 10 px a byte, "abcd" spans 180..220 round the label's centre at 200, "abcdefgh" 160..240.
TEST_F(UiTest, AnImageBesideALabelKeepsBesideItsText) {
    TextLabel& label = box("Name", nullptr, {100, 100}, {200, 24}).addComponent<TextLabel>();
    label.fontSize = 20;
    // The badge's pivot is on its right edge and the mark's on its left, so each one's x of 200 is
    // the edge facing the text, at the label's centre. The text then pushes them apart from there.
    Image& before = element("Badge", nullptr, {{0, 0}, {0, 0}, {1, 0.5f}, {200, 112}, {20, 20}}).addComponent<Image>();
    before.besideText = &label;
    before.textSide = -1;
    Image& after = element("Mark", nullptr, {{0, 0}, {0, 0}, {0, 0.5f}, {200, 112}, {20, 20}}).addComponent<Image>();
    after.besideText = &label;
    after.textSide = 1;
    const struct {
        const char* text;
        float badgeRight, markLeft;
    } cases[] = {{"abcd", 176, 224}, {"abcdefgh", 156, 244}, {"", 196, 204}};
    for (const auto& c : cases) {
        label.text = c.text;
        draw();
        // The badge's two triangles, then the mark's, are the last drawn.
        ASSERT_GE(renderer.triangles.size(), 4u);
        float badgeRight = -1e9f, markLeft = 1e9f;
        // Counting from the end keeps this independent of how much the label itself draws, which
        // varies with its text.
        for (size_t t = renderer.triangles.size() - 4; t < renderer.triangles.size(); ++t)
            for (const auto& v : renderer.triangles[t].v) {
                if (t < renderer.triangles.size() - 2) badgeRight = std::max(badgeRight, v.position.x);
                else markLeft = std::min(markLeft, v.position.x);
            }
        EXPECT_NEAR(badgeRight, c.badgeRight, 1e-3f) << c.text;
        EXPECT_NEAR(markLeft, c.markLeft, 1e-3f) << c.text;
    }
}

TEST_F(UiTest, ImmediateLabelShowsForOneFrame) {
    ui.drawLabel({{0, 700, 1280, 20}, 14}, "16.7 ms (60 fps)");
    draw();
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_EQ(renderer.texts[0].text, "16.7 ms (60 fps)");
    // Once a frame has run the label is gone, so a caller that wants it to stay has to ask for it
    // again every frame.
    scene.frame(kDt);
    draw();
    EXPECT_TRUE(renderer.texts.empty());
}

// ---------------------------------------------------------------------------------------------
// Pointers

namespace {

// The log pointer must be a vector of strings, since it is cast back without a check. The code is
// three times the button's index plus 0, 1 or 2 for press, release or click, so 4 is "B:release";
// it must lie in 0..5.
void logEvent(void* log, int code) {
    static const char* const kNames[] = {"A:press", "A:release", "A:click", "B:press", "B:release", "B:click"};
    static_cast<std::vector<std::string>*>(log)->push_back(kNames[code]);
}

}  // namespace

TEST_F(UiTest, PressesGoToTheTopMostTargetAndClickNeedsDownAndUpOnIt) {
    // A covers 100..300 and B 200..400 on both axes, so they share 200..300. The last point lies
    // outside both.
    const Vec2 onlyA{150, 150}, overlap{250, 250}, onlyB{350, 350}, outside{600, 600};
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        bool bInteractable, bBlocksRaycasts, groupInteractable;
        Vec2 downAt, upAt;
        Log log;
    };
    // The log is compared whole and in order, so an event sent to the wrong button fails as surely
    // as a missing one. In the third case B, under the finger at the release, must stay silent.
    const Case cases[] = {
        {"tap where they overlap reaches the later sibling", true, true, true, overlap, overlap,
         {"B:press", "B:release", "B:click"}},
        {"tap on the lower one alone", true, true, true, onlyA, onlyA, {"A:press", "A:release", "A:click"}},
        {"down on A, up on B: A gets its up, nobody clicks", true, true, true, onlyA, onlyB, {"A:press", "A:release"}},
        {"lifting outside cancels the click", true, true, true, onlyB, outside, {"B:press", "B:release"}},
        {"a disabled button still takes the press, not the click", false, true, true, overlap, overlap,
         {"B:press", "B:release"}},
        {"a group that lets pointers through uncovers A", true, false, true, overlap, overlap,
         {"A:press", "A:release", "A:click"}},
        {"a non-interactable group stops clicks", true, true, false, onlyA, onlyA, {"A:press", "A:release"}},
        {"a tap on nothing", true, true, true, outside, outside, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        SceneObject& group = element("Group", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        CanvasGroup& g = group.addComponent<CanvasGroup>();
        g.interactable = c.groupInteractable;
        SceneObject& a = box("A", &group.transform(), {100, 100}, {200, 200});
        SceneObject& b = box("B", &group.transform(), {200, 200}, {200, 200});
        a.addComponent<Image>();
        b.addComponent<Image>();
        // This second group sits on B itself, so letting pointers through affects B alone, while
        // the outer group's interactable flag reaches both buttons.
        b.addComponent<CanvasGroup>().blocksRaycasts = c.bBlocksRaycasts;
        Button* buttons[2] = {&a.addComponent<Button>("Btn_A"), &b.addComponent<Button>("Btn_B")};
        buttons[1]->interactable = c.bInteractable;
        for (int i = 0; i < 2; ++i) {
            buttons[i]->onPress.add(Callback(&logEvent, &log, i * 3));
            buttons[i]->onRelease.add(Callback(&logEvent, &log, i * 3 + 1));
            buttons[i]->onClick.add(Callback(&logEvent, &log, i * 3 + 2));
        }
        down(c.downAt);
        up(c.upAt);
        EXPECT_EQ(log, c.log);
        // The buttons' callbacks hold the address of this iteration's log, so the buttons are
        // destroyed here, before the log goes out of scope.
        scene.destroy(group);
        scene.frame(kDt);
    }
}

TEST_F(UiTest, DisabledButtonIsDrawnDimmedAndFoundByHandlerName) {
    SceneObject& start = box("Start", nullptr, {0, 0}, {10, 10});
    start.addComponent<Image>();
    Button& button = start.addComponent<Button>("Btn_GameStart");
    button.interactable = false;
    draw();
    // The image's own colour is left at its default, so the vertex must carry the disabled colour
    // unchanged.
    EXPECT_EQ(renderer.triangles[0].v[0].color, button.colors.disabled);
    EXPECT_EQ(ui.findButton("Btn_GameStart"), &button);
    start.setActive(false);
    // An inactive button is not found by name, so callers have to be ready for null.
    EXPECT_EQ(ui.findButton("Btn_GameStart"), nullptr);
}

// A button with a pressed picture shows it while held and its own again at the release, also
// when it is hidden meanwhile. A disabled one keeps its picture.
TEST_F(UiTest, APressedPictureShowsWhileTheButtonIsHeld) {
    SceneObject& start = box("Start", nullptr, {0, 0}, {100, 100});
    Image& image = start.addComponent<Image>();
    // The pixel size only serves as a marker here: 1 is the button's own picture, 2 the pressed
    // one.
    image.sprite.pixelSize = {1, 1};
    Button& button = start.addComponent<Button>("Btn_GameStart");
    button.pressedSprite.pixelSize = {2, 2};
    button.pressedSprite.texture = TextureHandle{7};
    const struct {
        const char* name;
        bool interactable;
        bool hideWhileHeld;
        float held;  // the picture while the finger is down
    } cases[] = {{"held and let go", true, false, 2}, {"hidden while held", true, true, 2}, {"disabled", false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button.interactable = c.interactable;
        down({50, 50});
        EXPECT_EQ(image.sprite.pixelSize.x, c.held);
        // Hiding comes between press and release, so the picture must be put back although the
        // object is inactive when the finger lifts.
        if (c.hideWhileHeld) start.setActive(false);
        up({50, 50});
        EXPECT_EQ(image.sprite.pixelSize.x, 1);
        // Makes the button active again for the next case, which reuses the same object.
        start.setActive(true);
    }
}

namespace {

// A joystick-like behaviour: it reads the pointer events of its base.
class Stick : public Behaviour, public PointerHandler {
public:
    using Behaviour::Behaviour;
    std::vector<std::string> log;
    void onPointerDown(const PointerEvent& e) override { log.push_back("down " + std::to_string(e.fingerId)); }
    // Cutting the delta to a whole number keeps the log text exact, so a move from x 100 to 400
    // reads "drag 300".
    void onDrag(const PointerEvent& e) override { log.push_back("drag " + std::to_string(int(e.delta.x))); }
    void onPointerUp(const PointerEvent& e) override { log.push_back("up " + std::to_string(e.fingerId)); }
    void onPointerClick(const PointerEvent&) override { log.push_back("click"); }
};

}  // namespace

TEST_F(UiTest, PressedHandlerFollowsItsOwnFingerOffItsArea) {
    SceneObject& base = box("Base", nullptr, {0, 0}, {200, 200});
    base.addComponent<Image>();
    Stick& stick = base.addComponent<Stick>();

    down({900, 500}, 1);  // another finger on nothing
    EXPECT_FALSE(ui.pointerOverUi());
    // The idle finger 1 is still down, so this also shows that one finger over the UI is enough.
    down({100, 100}, 0);
    EXPECT_TRUE(ui.pointerOverUi());
    move({400, 100}, 0);  // well off the base
    move({950, 500}, 1);
    up({400, 100}, 0);
    up({950, 500}, 1);
    // Finger 1 went down on nothing, so its move and release leave no entry. Finger 0 still
    // delivers its drag and release from outside the 200x200 base, but no click, because it was
    // lifted off it.
    EXPECT_EQ(stick.log, (std::vector<std::string>{"down 0", "drag 300", "up 0"}));
}
