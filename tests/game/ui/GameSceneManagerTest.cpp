// The scene flow under the fade cover: the launch arrangement, a change each way with its
// timing (opaque after 0.5 s, the switch, clear 0.5 s later, then the after-fade action), and
// requests that meet: replaced while the cover comes, made while it clears, for the scene that is
// already current. Whatever happens, the cover ends clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/presentation/FadeUI.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowInGame.h"
#include "support/FreshClassState.h"
#include "support/LogWindow.h"
#include "support/SceneFlowRig.h"

namespace {

using Scene = GameSceneManager::SceneType;
constexpr float kDt = 1.0f / 60;

struct GameSceneManagerTest : ::testing::Test {
    FreshClassState classState;
    engine::Scene scene;
    std::vector<std::string> windowLog;  // the menu window's hooks
    std::vector<std::string> log;        // the after-fade actions
    GameSceneManager* flow = nullptr;
    FadeUI* cover = nullptr;
    engine::CanvasGroup* coverGroup = nullptr;
    UIWindowInGame* hud = nullptr;
    LogWindow* main = nullptr;

    GameSceneManagerTest() {
        engine::Scene::BuildScope build(scene);
        const SceneFlowRig rig = BuildSceneFlowRig(scene);
        flow = rig.flow;
        cover = rig.cover;
        coverGroup = rig.coverGroup;
        hud = &scene.createObject("HUD", &flow->mInGameSceneObject->transform()).addComponent<UIWindowInGame>();
        main = &scene.createObject("Main", &flow->mMainSceneObject->transform())
                    .addComponent<LogWindow>(WindowName::kMain, windowLog);
        rig.managers->addComponent<UIWindowManager>();
    }
    void Seconds(float tSeconds) {
        for (int i = 0, n = static_cast<int>(tSeconds / kDt + 0.5f); i < n; ++i) scene.frame(kDt);
    }
    Util::Action Note(std::string tWhat) {
        return [this, tWhat] { log.push_back(tWhat); };
    }
    bool CoverShown() const { return cover->sceneObject().activeSelf(); }
    // A change to tScene played to its end.
    void ChangeTo(Scene tScene) {
        GameSceneManager::ChangeScene(tScene, {});
        Seconds(1.1f);
        windowLog.clear();
    }
};

TEST_F(GameSceneManagerTest, LaunchShowsTheIntroOverTheArenaWithNoSceneCurrent) {
    scene.frame(kDt);
    EXPECT_TRUE(flow->mIntroSceneObject->activeSelf());
    EXPECT_TRUE(flow->mInGameSceneObject->activeSelf());
    EXPECT_FALSE(flow->mLoadingSceneObject->activeSelf());
    EXPECT_FALSE(flow->mMainSceneObject->activeSelf());
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::None);
}

TEST_F(GameSceneManagerTest, IntoAMatchTheMenuGivesWayToTheHudUnderTheOpaqueCover) {
    ChangeTo(Scene::Main);
    ASSERT_EQ(main->mIsOpen, true);

    GameSceneManager::ChangeScene(Scene::InGame, Note("after"));
    Seconds(0.45f);
    EXPECT_GT(coverGroup->alpha, 0.85f);
    EXPECT_EQ(main->mIsOpen, true);
    EXPECT_EQ(hud->mIsOpen, false);
    Seconds(0.1f);
    EXPECT_GT(coverGroup->alpha, 0.8f);  // just opaque, clearing again
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::InGame);
    EXPECT_TRUE(GameManager::mIsInGamePlaying);
    EXPECT_EQ(main->mIsOpen, false);
    EXPECT_EQ(hud->mIsOpen, true);
    EXPECT_FALSE(flow->mMainSceneObject->activeSelf());
    EXPECT_FALSE(flow->mIntroSceneObject->activeSelf());
    EXPECT_TRUE(flow->mInGameSceneObject->activeSelf());
    Seconds(0.35f);
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(log.empty());
    Seconds(0.15f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(coverGroup->alpha, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"after"});
}

// The give-up and result windows go back to the menu with an action that closes the HUD: the
// HUD stays up under the cover and through its clearing, and goes only after it.
TEST_F(GameSceneManagerTest, BackToTheMenuTheHudClosesOnlyAfterTheCoverHasCleared) {
    ChangeTo(Scene::InGame);
    ASSERT_EQ(hud->mIsOpen, true);
    UIWindowInGame* window = hud;
    auto closeHud = [window] { window->Close(false); };
    GameSceneManager::ChangeScene(Scene::Main, closeHud);
    Seconds(0.55f);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_FALSE(GameManager::mIsInGamePlaying);
    EXPECT_EQ(main->mIsOpen, true);
    EXPECT_TRUE(flow->mInGameSceneObject->activeSelf());  // the arena runs on behind the menu
    EXPECT_EQ(hud->mIsOpen, true);
    Seconds(0.4f);
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(hud->mIsOpen, true);
    Seconds(0.15f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(hud->mIsOpen, false);
}

TEST_F(GameSceneManagerTest, ARequestWhileTheCoverComesReplacesTheOneBefore) {
    GameSceneManager::ChangeScene(Scene::InGame, Note("first"));
    Seconds(0.3f);
    GameSceneManager::ChangeScene(Scene::Main, Note("second"));
    Seconds(0.3f);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::None) << "the cover comes from clear again";
    Seconds(0.3f);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_EQ(hud->mIsOpen, false);
    Seconds(0.6f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

// Pressed while the cover clears after the switch (the menu's start, seen through the clearing
// cover), the new change first finishes the one before: its action is not lost.
TEST_F(GameSceneManagerTest, ARequestWhileTheCoverClearsRunsTheActionOfTheChangeBefore) {
    ChangeTo(Scene::InGame);
    GameSceneManager::ChangeScene(Scene::Main, Note("back to the menu"));
    Seconds(0.7f);
    ASSERT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_TRUE(log.empty());
    GameSceneManager::ChangeScene(Scene::InGame, Note("into the match"));
    EXPECT_EQ(log, std::vector<std::string>{"back to the menu"});
    Seconds(1.1f);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::InGame);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(log, (std::vector<std::string>{"back to the menu", "into the match"}));
}

// A double press: the second request finds its scene current. Nothing switches again, the cover
// clears and the action runs as after any change.
TEST_F(GameSceneManagerTest, ARequestForTheCurrentSceneClearsTheCoverAndRunsItsAction) {
    ChangeTo(Scene::Main);
    GameSceneManager::ChangeScene(Scene::Main, Note("again"));
    Seconds(0.55f);
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(windowLog.empty()) << "the menu is not opened twice";
    Seconds(0.55f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(coverGroup->alpha, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"again"});
    EXPECT_EQ(main->mIsOpen, true);
}

// Without a cover nothing waits: the switch and the action at once.
TEST_F(GameSceneManagerTest, WithoutACoverTheChangeIsImmediate) {
    CachedManager::instance()->AllCoveredFadeUI = nullptr;
    windowLog.clear();
    GameSceneManager::ChangeScene(Scene::Main, Note("after"));
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_EQ(main->mIsOpen, true);
    EXPECT_EQ(windowLog, (std::vector<std::string>{"UIWindowMain:BeforeOpen", "UIWindowMain:AfterOpen"}));
    EXPECT_EQ(log, std::vector<std::string>{"after"});
}

}  // namespace
