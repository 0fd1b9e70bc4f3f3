// A window with the open and close pop: it fades and grows in as it opens; as it closes it counts
// as closed at once but stays on screen through its "Close" clip, and only then goes, with its
// after-close hook; opened again during that clip it never goes and never hears of that close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/windows/WindowAnimation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/FreshClassState.h"
#include "support/LogWindow.h"

namespace {

constexpr float kDt = 1.0f / 60;

struct WindowAnimationTest : ::testing::Test {
    FreshClassState classState;
    engine::Scene scene;
    std::vector<std::string> log;
    LogWindow* window = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;

    WindowAnimationTest() {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& object = scene.createObject("Dialog");
        object.addComponent<engine::RectTransform>();
        panel = &scene.createObject("Panel", &object.transform());
        panel->addComponent<engine::RectTransform>();
        window = &object.addComponent<LogWindow>("UIWindowDialog", log);
        AddWindowAnimation(object, "Panel");
        group = object.getComponent<engine::CanvasGroup>();
        scene.createObject("Managers").addComponent<UIWindowManager>();
    }

    void Seconds(float tSeconds) {
        for (int i = 0, n = static_cast<int>(tSeconds / kDt + 0.5f); i < n; ++i) scene.frame(kDt);
    }
    float PanelScale() const { return panel->transform().localScale().x; }
    bool Shown() const { return window->sceneObject().activeSelf(); }
};

TEST_F(WindowAnimationTest, OpensWithAPopAndClosesAfterItsClip) {
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(Shown());
    window->Open(false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_LT(PanelScale(), 1.0f);
    Seconds(window_animation::kOpenSeconds + 0.05f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);

    log.clear();
    window->Close(false);
    // Closed as far as the game goes, on screen for the clip.
    EXPECT_EQ(window->mIsOpen, false);
    EXPECT_TRUE(UIWindowManager::mTotalOpenWindowList.empty());
    EXPECT_EQ(log, std::vector<std::string>{"UIWindowDialog:BeforeClose"});
    Seconds(window_animation::kCloseSeconds / 2);
    EXPECT_TRUE(Shown());
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Seconds(window_animation::kCloseSeconds / 2 + 0.05f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowDialog:BeforeClose", "UIWindowDialog:AfterClose"}));
    EXPECT_FALSE(window->m_WaitForCloseRoutine);
}

TEST_F(WindowAnimationTest, OpenedAgainDuringItsCloseClipItStaysAndNeverHearsOfThatClose) {
    window->Open(false);
    Seconds(0.3f);
    window->Close(false);
    Seconds(window_animation::kCloseSeconds / 2);
    log.clear();
    window->Open(false);
    EXPECT_FALSE(window->m_WaitForCloseRoutine);
    Seconds(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(window->mIsOpen, true);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"UIWindowDialog:BeforeOpen", "UIWindowDialog:AfterOpen"}));
}

// Forced, or off screen through a parent (the menu as the scene changes to a match): there is no
// clip to see, and the window closes at once, after-close hook included.
TEST_F(WindowAnimationTest, AForcedCloseOrOneOffScreenSkipsTheClip) {
    engine::SceneObject& scenePart = scene.createObject("MainScene");
    window->sceneObject().transform().setParent(&scenePart.transform());
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "under an inactive parent");
        scenePart.setActive(true);
        window->Open(false);
        Seconds(0.3f);
        log.clear();
        if (!forced) scenePart.setActive(false);
        window->Close(forced);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(log, (std::vector<std::string>{"UIWindowDialog:BeforeClose", "UIWindowDialog:AfterClose"}));
    }
}

}  // namespace
