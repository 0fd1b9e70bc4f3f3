// Cached UI groups: a subtree is drawn from its picture while it holds still, drawn directly on
// the frame it changes and painted again once it holds still; pointers still reach its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"

using namespace engine;

namespace {

// Keeps where each draw call went: into a target (a paint) or onto the frame.
class TargetRecorder final : public Renderer {
public:
    // Holds a copy of the vertices, so tests can look at a draw after the call that made it has
    // returned.
    struct Draw {
        TextureHandle texture;
        std::vector<Vertex> vertices;
    };

    // Set to false, createTarget returns an empty handle, as from a renderer without target
    // support.
    bool targets = true;
    int paints = 0;
    int created = 0;
    std::vector<uint32_t> released;
    std::vector<Draw> frame;  // this frame's draws outside any target
    Vec2 paintOrigin{};

    // Clears only what is counted per frame; created and released go on adding up over the test.
    void newFrame() {
        frame.clear();
        paints = 0;
    }
    // Ids from kTargetBase up come only from createTarget. Plain textures count from 1 and texts
    // from 100, so in these small tests neither reaches 1000.
    bool drewPictureOnly() const { return frame.size() == 1 && frame[0].texture.id >= kTargetBase; }

    Vec2 outputSize() const override { return {1280, 720}; }
    TextureHandle createTexture(int, int, const uint32_t*) override { return {++textures_}; }
    // The handle stays the same when its pixels change, so the revision is the only sign a cached
    // picture has that it is out of date.
    void updateTexture(TextureHandle, const uint32_t*) override { ++revision_; }
    void updateTextureRegion(TextureHandle, int, int, int, int, const uint32_t*) override { ++revision_; }
    uint64_t textureRevision() const override { return revision_; }
    TextureHandle createTarget(int, int) override {
        if (!targets) return {};
        // The first target gets id 1001, which is the id the release checks expect.
        return {kTargetBase + uint32_t(++created)};
    }
    void releaseTexture(TextureHandle t) override { released.push_back(t.id); }
    void beginTarget(TextureHandle, Vec2 origin) override {
        ++paints;
        inTarget_ = true;
        paintOrigin = origin;
    }
    void endTarget() override { inTarget_ = false; }
    void beginFrame(Color) override {}
    void drawTriangles(TextureHandle texture, const Vertex* v, int n, const int*, int) override {
        // Draws made while painting a target are counted through `paints` and are not part of the
        // frame.
        if (!inTarget_) frame.push_back({texture, {v, v + n}});
    }
    TextImage text(std::string_view utf8, int pixelSize, TextAlign) override {
        // One texture per distinct text, as a caching renderer gives.
        for (size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i] == utf8) return {{uint32_t(100 + i)}, {utf8.size() * pixelSize * 0.5f, pixelSize * 1.25f}};
        // The text is now in the list, so the call below finds it and goes no deeper. Fifteen
        // characters at size 10 measure 75 by 12.5.
        texts_.emplace_back(utf8);
        return text(utf8, pixelSize, TextAlign::Left);
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    static constexpr uint32_t kTargetBase = 1000;

private:
    uint32_t textures_ = 0;
    uint64_t revision_ = 0;
    bool inTarget_ = false;
    std::vector<std::string> texts_;
};

// A panel with a solid image, a gauge and a text, cached as one group.
class UiCacheTest : public ::testing::Test {
protected:
    UiCacheTest() {
        scene.setScreenSize({1280, 720});
        root.addComponent<Canvas>();
        // Anchors and pivot all in one corner make anchoredPosition the place of the panel's own
        // corner.
        panelRect.setAnchors({0, 0}, {0, 0});
        panelRect.pivot = {0, 0};
        // A quarter pixel off the grid on purpose, for the test of whole-pixel placement.
        panelRect.anchoredPosition = {100.25f, 50};
        panelRect.sizeDelta = {200, 120};
        panel.addComponent<Image>().color = Color(0.2f, 0.2f, 0.3f, 0.9f);
        cache = &panel.addComponent<CachedGroup>();
        gauge = &child("Gauge").addComponent<Image>();
        gauge->fillMethod = FillMethod::Horizontal;
        gauge->fillAmount = 0.5f;
        label = &child("Label").addComponent<TextLabel>();
        label->text = "SKILL POINT : 1";
        label->fontSize = 10;
    }

    SceneObject& child(const char* name) {
        SceneObject& o = scene.createObject(name, &panel.transform());
        RectTransform& r = o.addComponent<RectTransform>();
        r.sizeDelta = {150, 30};
        return o;
    }
    void draw() {
        renderer.newFrame();
        ui.draw(renderer);
    }
    // Draws until the picture is painted and then drawn alone.
    void settle() {
        // The first draw has nothing to compare with, the second paints the picture, and the third
        // shows it without painting.
        for (int i = 0; i < 3; ++i) draw();
        ASSERT_TRUE(renderer.drewPictureOnly());
    }

    Scene scene;
    // These references are initialised in declaration order, so the scene comes first and each
    // object before the component added to it. The constructor body then relies on all of them.
    UiWorld& ui = scene.service<UiWorld>();
    SceneObject& root = scene.createObject("Canvas");
    SceneObject& panel = scene.createObject("Panel", &root.transform());
    RectTransform& panelRect = panel.addComponent<RectTransform>();
    CachedGroup* cache = nullptr;
    Image* gauge = nullptr;
    TextLabel* label = nullptr;
    TargetRecorder renderer;
};

TEST_F(UiCacheTest, StillPanelIsOnePictureAndAnyChangeRepaintsIt) {
    draw();
    EXPECT_EQ(renderer.paints, 0) << "a first frame has nothing to compare with";
    EXPECT_GE(renderer.frame.size(), 2u);
    draw();
    EXPECT_EQ(renderer.paints, 1);
    EXPECT_TRUE(renderer.drewPictureOnly());
    draw();
    EXPECT_EQ(renderer.paints, 0);
    EXPECT_TRUE(renderer.drewPictureOnly());

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order on one panel and build on each other: "child shown" undoes "child
    // hidden", and each starts from the settled picture the previous one left.
    const Case cases[] = {
        {"colour", [this] { gauge->color = Color(1, 0, 0, 1); }},
        {"fill", [this] { gauge->fillAmount = 0.75f; }},
        {"text", [this] { label->text = "SKILL POINT : 2"; }},
        {"child hidden", [this] { gauge->sceneObject().setActive(false); }},
        {"child shown", [this] { gauge->sceneObject().setActive(true); }},
        {"graphic disabled", [this] { label->enabled = false; }},
        {"texture rewritten", [this] { renderer.updateTexture({1}, nullptr); }},
    };
    for (const Case& c : cases) {
        c.change();
        draw();
        // The changed frame is drawn directly, so content that changes on each frame never costs a
        // painting on top of the drawing.
        EXPECT_EQ(renderer.paints, 0) << c.name;
        EXPECT_FALSE(renderer.drewPictureOnly()) << c.name << ": the changed frame is drawn directly";
        draw();
        EXPECT_EQ(renderer.paints, 1) << c.name;
        EXPECT_TRUE(renderer.drewPictureOnly()) << c.name;
    }
    // Seven repaints reuse the one target from the start, since none of the changes touches the
    // panel's size.
    EXPECT_EQ(renderer.created, 1) << "the picture's size never changed";
}

TEST_F(UiCacheTest, PictureLiesOnWholePixelsAndFollowsTheGroup) {
    // Put at x 100, the panel ends at 300.5, which rounds out to 301; its lower edge is 50 + 120 =
    // 170.
    panelRect.sizeDelta = {200.5f, 120};
    settle();
    const Vertex* quad = renderer.frame[0].vertices.data();
    EXPECT_EQ(quad[0].position, (Vec2{100, 50})) << "the panel, a quarter pixel in, is put on the pixel grid";
    EXPECT_EQ(quad[2].position, (Vec2{301, 170})) << "its side half a pixel out is rounded out";
    EXPECT_EQ(renderer.paintOrigin, (Vec2{100, 50}));

    panelRect.anchoredPosition = {400, 300};
    // 400 + 199.5 = 599.5 rounds out to 600, so the picture is 200 wide where it was 201. The move
    // alone would not show whether a new size gets a new target.
    panelRect.sizeDelta = {199.5f, 120};
    draw();
    EXPECT_FALSE(renderer.drewPictureOnly());
    draw();
    EXPECT_EQ(renderer.paints, 1);
    ASSERT_TRUE(renderer.drewPictureOnly());
    EXPECT_EQ(renderer.frame[0].vertices[0].position, (Vec2{400, 300}));
    EXPECT_EQ(renderer.created, 2) << "a pixel less wide: a new picture";
    // The outgrown picture is given back, not kept beside the new one.
    EXPECT_EQ(renderer.released, (std::vector<uint32_t>{TargetRecorder::kTargetBase + 1}));
}

TEST_F(UiCacheTest, HiddenPanelKeepsItsPictureAndGoingAwayReleasesIt) {
    settle();
    // Hiding draws nothing but keeps the picture, so showing the unchanged panel again needs no
    // painting.
    panel.setActive(false);
    draw();
    EXPECT_TRUE(renderer.frame.empty());
    panel.setActive(true);
    draw();
    EXPECT_EQ(renderer.paints, 0);
    EXPECT_TRUE(renderer.drewPictureOnly()) << "shown again as it was";

    scene.destroy(panel);
    // Destruction takes effect at the end of the frame, and the draw after it gives the renderer
    // its chance to release the picture.
    scene.frame(1 / 60.0f);
    draw();
    EXPECT_EQ(renderer.released, (std::vector<uint32_t>{TargetRecorder::kTargetBase + 1}));
}

TEST_F(UiCacheTest, WithoutTargetsThePanelIsDrawnDirectly) {
    renderer.targets = false;
    // As many draws as settle uses, so with targets the panel would have become a picture by the
    // end.
    for (int i = 0; i < 3; ++i) {
        draw();
        EXPECT_GE(renderer.frame.size(), 2u);
    }
    EXPECT_EQ(renderer.paints, 0);
}

TEST_F(UiCacheTest, ButtonsInsideStillTakeClicks) {
    SceneObject& plus = child("Plus");
    plus.addComponent<Image>();
    int clicks = 0;
    // The callback gets a raw pointer to the local counter, which lives until the end of the test.
    plus.addComponent<Button>("SkillUP_Btn_0").onClick.add(Callback(
        [](void* n, int) { ++*static_cast<int*>(n); }, &clicks));
    // The panel is a picture before the touch arrives, so the click has to find a button that is
    // no longer drawn by itself.
    settle();
    const Vec2 at = plus.getComponent<RectTransform>()->screenPosition();
    // Press and release each get a frame of their own, called through member pointers. The touch
    // is put in after beginFrame and before the scene's frame that handles it; together they make
    // one click.
    for (auto touch : {&Input::touchDown, &Input::touchUp}) {
        scene.input().beginFrame();
        (scene.input().*touch)(0, at);
        scene.frame(1 / 60.0f);
        draw();
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
