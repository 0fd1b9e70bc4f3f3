// The HUD window: closed at launch and reset as it opens, the ranking toggle, and the back key
// that asks whether to give up only while a match is on screen.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ResourceNames.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowInGame.h"
#include "support/FreshClassState.h"
#include "support/LogWindow.h"

namespace {

// Stands in for a window whose class is still to come, under its registry name.
class StandInWindow : public UIWindow {
public:
    using UIWindow::UIWindow;
};

// The order of the members matters: they are built from top to bottom, so the scene must come
// before the managers object made in it, and that object before the component added to it. They
// are destroyed in reverse, so the class state outlives the scene.
struct UIWindowInGameTest : ::testing::Test {
    FreshClassState classState;
    engine::Scene scene;
    engine::SceneObject& managers = scene.createObject("Managers");
    CachedManager& cached = managers.addComponent<CachedManager>();
    UIWindowInGame* hud = nullptr;
    StandInWindow* main = nullptr;
    StandInWindow* giveUp = nullptr;

    UIWindowInGameTest() {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& hudObject = scene.createObject("HUD");
        hud = &hudObject.addComponent<UIWindowInGame>();
        hud->mRankObject = &scene.createObject("RankRows", &hudObject.transform());
        hud->mUIIntro = &scene.createObject("Intro", &hudObject.transform());
        hud->mUIIntro->setActive(false);
        cached.mKilledAniObject = &scene.createObject("KilledBanner", &hudObject.transform());
        cached.mUserExp_Gauge = &scene.createObject("ExpGauge", &hudObject.transform()).addComponent<engine::Image>();
        cached.mUserLevel_Text = &Label("Level", hudObject);
        cached.mUserLevel_ShadowText = &Label("LevelShadow", hudObject);
        cached.mUserSkillPoint_Text = &Label("SkillPoint", hudObject);
        main = &scene.createObject("Main").addComponent<StandInWindow>(WindowName::kMain);
        giveUp = &scene.createObject("GiveUp").addComponent<StandInWindow>(WindowName::kGiveUp);
        managers.addComponent<UIWindowManager>();
    }
    // The label belongs to the scene, so the caller may keep its address as long as the scene
    // lives.
    engine::TextLabel& Label(const char* tName, engine::SceneObject& tParent) {
        return scene.createObject(tName, &tParent.transform()).addComponent<engine::TextLabel>();
    }
    // One full press: the key goes down after the input's new frame has begun, the scene runs a
    // single frame with it held, and it is released afterwards so that the next call is a new
    // press and not a key still held.
    void PressBack() {
        scene.input().beginFrame();
        scene.input().keyDown(engine::Key::Escape);
        scene.frame(1.0f / 60);
        scene.input().keyUp(engine::Key::Escape);
    }
};

TEST_F(UIWindowInGameTest, StartsClosedAndShowsAFreshMatchAsItOpens) {
    ASSERT_EQ(UIWindowInGame::instance(), hud);
    EXPECT_EQ(hud->mIsOpen, false);
    EXPECT_FALSE(hud->sceneObject().activeSelf());

    // What the last match left on the HUD.
    cached.mKilledAniObject->setActive(true);
    // Each value differs from the one expected after opening (0.6 against 0, level 17 against 1, 3
    // points against 0), so the checks below can pass only if opening the window writes them.
    cached.mUserExp_Gauge->fillAmount = 0.6f;
    cached.mUserLevel_Text->text = cached.mUserLevel_ShadowText->text = "Lv. 17";
    cached.mUserSkillPoint_Text->text = "SKILL POINT : 3";
    hud->Open(false);
    EXPECT_TRUE(hud->sceneObject().activeSelf());
    EXPECT_FALSE(cached.mKilledAniObject->activeSelf());
    EXPECT_EQ(cached.mUserExp_Gauge->fillAmount, 0);
    EXPECT_EQ(cached.mUserLevel_Text->text, "Lv. 1");
    EXPECT_EQ(cached.mUserLevel_ShadowText->text, "Lv. 1");
    EXPECT_EQ(cached.mUserSkillPoint_Text->text, "SKILL POINT : 0");
}

// The rows object starts active, so the first call hides it and the second brings it back: the
// same method serves both ways.
TEST_F(UIWindowInGameTest, TheRankingHeaderShowsAndHidesTheRows) {
    hud->Open(false);
    hud->Btn_RankClose();
    EXPECT_FALSE(hud->mRankObject->activeSelf());
    hud->Btn_RankClose();
    EXPECT_TRUE(hud->mRankObject->activeSelf());
}

TEST_F(UIWindowInGameTest, TheBackKeyAsksAboutGivingUpOnlyDuringAMatch) {
    // The question is expected only in the row where neither the menu nor the intro is up; the
    // other two rows each change one of these conditions, so each is tested alone.
    const struct {
        const char* name;
        bool mainOpen;
        bool introShown;
        bool asks;
    } cases[] = {
        {"in a match", false, false, true},
        {"over the main menu", true, false, false},
        {"while the intro overlay is up", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. The first leaves the give-up window open, which would make
        // the next ones fail unless it is closed here.
        giveUp->Close(true);
        // Closing matters as much as opening: the second case leaves the menu open, and in the
        // third only the intro may hold the question back.
        if (c.mainOpen) main->Open(true);
        else main->Close(true);
        hud->mUIIntro->setActive(c.introShown);
        // The menu may have been opened just above, after the HUD of the previous case, so the HUD
        // is closed first and its opening then comes last.
        hud->Close(true);
        hud->Open(false);  // the topmost window: the back key goes to it

        PressBack();
        EXPECT_EQ(hud->mIsOpen, true);  // the HUD itself never closes on the back key
        EXPECT_EQ(giveUp->mIsOpen, c.asks);
    }
}

}  // namespace
