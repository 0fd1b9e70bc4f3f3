// The studio's intro as the scene builds it: the blind clears from black onto the logo in 1 s,
// holds 1 s, closes in 1 s and takes the logo away, clears onto the arena in 1 s, and 1 s later
// asks for the main menu, whose change then runs under the cover. A change into a match ends the
// sequence where it is; a launch straight into a match holds the intro on black.
#include <gtest/gtest.h>

#include <string>

#include "content/art/SpriteBook.h"
#include "content/windows/IntroBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/presentation/FadeUI.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowIntro.h"
#include "support/FreshClassState.h"
#include "support/SceneFlowRig.h"

namespace {

using Scene = GameSceneManager::SceneType;
constexpr float kDt = 1.0f / 60;

struct IntroTest : ::testing::Test {
    FreshClassState classState;
    engine::Scene scene;
    GameSceneManager* flow = nullptr;
    FadeUI* cover = nullptr;
    Intro intro;
    double now = 0;

    IntroTest() {
        engine::Scene::BuildScope build(scene);
        const SceneFlowRig rig = BuildSceneFlowRig(scene);
        flow = rig.flow;
        cover = rig.cover;
        intro = IntroBuilder::Build(flow->mIntroSceneObject->transform(), SpriteBook{});
    }

    // Runs frames until tTime seconds after launch.
    void Until(double tTime) {
        while (now + kDt / 2 < tTime) {
            scene.frame(kDt);
            now += kDt;
        }
    }
    float Blind() const { return intro.blind->color.a; }
    bool LogoShown() const { return intro.logo->activeInHierarchy(); }
    int32_t Step() const { return intro.intro->mNum_Count; }
};

TEST_F(IntroTest, BlindSequenceStepByStepThenTheMainMenu) {
    ASSERT_TRUE(intro.intro && intro.blind && intro.logo);
    EXPECT_EQ(Blind(), 1.0f) << "black before the first frame";
    EXPECT_EQ(intro.intro->mBlindImg, intro.blind);
    EXPECT_EQ(intro.intro->mpLogo, intro.logo);
    Until(kDt);
    EXPECT_NEAR(Blind(), 1 - kDt, 1e-4f) << "the first step comes with the start";

    const struct {
        double time;
        float blind;  // within two frames' worth
        int32_t step;
        bool logo;
        Scene scene;
    } marks[] = {
        {0.5, 0.5f, 0, true, Scene::None},  {1.5, 0.0f, 0, true, Scene::None},   // the logo, held
        {2.5, 0.5f, 1, true, Scene::None},  {3.1, 0.9f, 2, false, Scene::None},  // black again, logo gone
        {3.5, 0.5f, 2, false, Scene::None}, {4.5, 0.0f, 2, false, Scene::None},  // the arena, held
    };
    for (const auto& m : marks) {
        SCOPED_TRACE("at " + std::to_string(m.time) + " s");
        Until(m.time);
        EXPECT_NEAR(Blind(), m.blind, 2 * kDt + 1e-4f);
        EXPECT_EQ(Step(), m.step);
        EXPECT_EQ(LogoShown(), m.logo);
        EXPECT_EQ(GameSceneManager::mCurrentSceneType, m.scene);
        EXPECT_FALSE(cover->sceneObject().activeSelf()) << "no scene change asked for yet";
    }
    // About 5 s in, the main menu is asked for; its change switches under the cover 0.5 s later.
    Until(5.1);
    EXPECT_TRUE(cover->sceneObject().activeSelf());
    Until(5.6);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_FALSE(flow->mIntroSceneObject->activeSelf());
    Until(6.5);
    EXPECT_FALSE(cover->sceneObject().activeSelf());
}

TEST_F(IntroTest, AChangeIntoAMatchEndsTheSequenceWhereItIs) {
    Until(1.5);
    GameSceneManager::ChangeScene(Scene::InGame, {});
    Until(2.0);
    ASSERT_EQ(GameSceneManager::mCurrentSceneType, Scene::InGame);
    Until(8);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::InGame) << "the intro never asked for the menu";
    EXPECT_FALSE(cover->sceneObject().activeSelf());
}

TEST_F(IntroTest, StoppedOnBlackItStaysBlackAndAsksForNothing) {
    Until(0.5);
    intro.intro->StopOnBlack();
    EXPECT_EQ(Blind(), 1.0f);
    Until(7);
    EXPECT_EQ(Blind(), 1.0f);
    EXPECT_TRUE(LogoShown());
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::None);
}

TEST_F(IntroTest, AStepOutsideTheSequenceDoesNothing) {
    Until(kDt);
    intro.intro->StopOnBlack();
    intro.intro->mNum_Count = 3;
    intro.intro->startRoutine(intro.intro->BlindRoutine(UIWindowIntro::kBlindFadeSpeed));
    Until(7);
    EXPECT_EQ(Blind(), 1.0f);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::None);
}

}  // namespace
