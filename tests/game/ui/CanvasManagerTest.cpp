// The screen-ratio rule: screens wider than 16:9 scale every UI canvas by height, the others by
// width, at creation and again whenever the window takes another size.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/CanvasManager.h"

namespace {

struct CanvasManagerTest : ::testing::Test {
    engine::Scene scene;
    engine::CanvasScaler& hud = scene.createObject("HUD").addComponent<engine::CanvasScaler>();
    engine::CanvasScaler& menu = scene.createObject("Menu").addComponent<engine::CanvasScaler>();

    // Made as the scene builder makes it: the scalers known before its creation handler runs.
    CanvasManager& Create() {
        engine::Scene::BuildScope build(scene);
        CanvasManager& canvases = scene.createObject("Managers").addComponent<CanvasManager>();
        canvases.mpCanvas = {&hud, &menu};
        return canvases;
    }
};

TEST(CanvasManagerRule, ScreensWiderThanSixteenByNineScaleByHeight) {
    const struct {
        engine::Vec2 screen;
        float ratio;  // height / width
        float match;
    } cases[] = {
        {{1920, 1080}, 0.5625f, 0}, {{2340, 1080}, 0.4615f, 1}, {{1024, 768}, 0.75f, 0},
        {{2560, 1440}, 0.5625f, 0}, {{2560, 1080}, 0.4219f, 1}, {{1280, 720}, 0.5625f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        engine::Scene fresh;
        fresh.setScreenSize(c.screen);
        engine::CanvasScaler& scaler = fresh.createObject("UI").addComponent<engine::CanvasScaler>();
        scaler.matchWidthOrHeight = 1 - c.match;  // whatever the builder left
        CanvasManager* canvases = nullptr;
        {
            engine::Scene::BuildScope build(fresh);
            canvases = &fresh.createObject("Managers").addComponent<CanvasManager>();
            canvases->mpCanvas = {&scaler};
        }
        EXPECT_NEAR(canvases->mScreenRatio, c.ratio, 1e-4f);
        EXPECT_EQ(canvases->mSetCanvasRatio, c.match);
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
        EXPECT_EQ(canvases->mScreenSize.x, c.screen.x);
    }
}

TEST_F(CanvasManagerTest, AResizedWindowGetsTheRuleAgain) {
    scene.setScreenSize({1280, 720});
    Create();
    EXPECT_EQ(hud.matchWidthOrHeight, 0);
    scene.frame(1.0f / 60);
    scene.setScreenSize({2560, 1080});  // fullscreen on an ultra-wide display
    scene.frame(1.0f / 60);
    EXPECT_EQ(hud.matchWidthOrHeight, 1);
    EXPECT_EQ(menu.matchWidthOrHeight, 1);
    scene.setScreenSize({1024, 768});
    scene.frame(1.0f / 60);
    EXPECT_EQ(hud.matchWidthOrHeight, 0);
    EXPECT_EQ(menu.matchWidthOrHeight, 0);
}

}  // namespace
