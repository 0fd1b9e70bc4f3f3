// The match controller: the arena's population at launch, the start and end of a match, the
// per-match counters and the play time.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/presentation/FadeUI.h"
#include "game/ui/LanguageScript.h"
#include "tests/support/MatchArena.h"

namespace {

using MatchTest = MatchArena;

std::vector<int32_t> SortedSides(const std::vector<engine::Ref<FlightObjectControl>>& tList) {
    std::vector<int32_t> sides;
    for (const auto& f : tList) sides.push_back(f->mAllyNum);
    std::sort(sides.begin(), sides.end());
    return sides;
}

// Word a followed directly by word b, for some a and b of the list.
bool IsTwoListWords(const std::string& tName) {
    const std::vector<std::string>& words = LanguageScript::mNickName;
    for (const std::string& first : words) {
        if (tName.rfind(first, 0) != 0) continue;
        const std::string rest = tName.substr(first.size());
        if (std::find(words.begin(), words.end(), rest) != words.end()) return true;
    }
    return false;
}

std::vector<int32_t> OneToTwentyFive() {
    std::vector<int32_t> sides(25);
    for (int32_t i = 0; i < 25; ++i) sides[static_cast<size_t>(i)] = i + 1;
    return sides;
}

TEST_F(MatchTest, ArenaFillsWithOneAIFighterEveryTenthOfASecondInSpawnOrder) {
    Frames(1);  // the first frame of the launch
    Seconds(0.05f);
    EXPECT_TRUE(GameManager::mUserList.empty());
    Seconds(1.0f);  // 1.05 s: ten spawned, none re-sorted yet
    ASSERT_EQ(GameManager::mUserList.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const auto* ai = dynamic_cast<const Flight_AI*>(GameManager::mUserList[i].get());
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->mAllyNum, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(ai->mFlight_Level, 1);
        EXPECT_EQ(ai->sceneObject().name(), TemplateName::kFlightAI[static_cast<size_t>(ai->mFlightType_Category)]);
        EXPECT_EQ(ai->transform().parent(), &inGame.transform());
        EXPECT_TRUE(IsTwoListWords(ai->mObject_NickName)) << ai->mObject_NickName;
    }
    Seconds(10.0f);
    EXPECT_EQ(SortedSides(GameManager::mUserList), OneToTwentyFive());
    EXPECT_FALSE(GameManager::mPlayerData);
}

TEST_F(MatchTest, MatchRestartsEveryAIFighterAndAppendsThePlayer) {
    PopulateArena();
    std::vector<std::pair<int32_t, int32_t>> typeBySide;
    for (const auto& f : GameManager::mUserList) {
        f->mGetTotalExp = 300;
        f->mFlight_Level = 9;
        typeBySide.emplace_back(f->mAllyNum, f->mFlightType_Category);
    }

    Flight_User& user = StartMatch(3, "Red Baron");
    ASSERT_EQ(GameManager::mUserList.size(), 26u);
    for (const auto& f : GameManager::mUserList) {
        if (f == &user) continue;
        EXPECT_EQ(f->mGetTotalExp, 0);
        EXPECT_EQ(f->mFlight_Level, 1);
        EXPECT_NE(std::find(typeBySide.begin(), typeBySide.end(), std::pair(f->mAllyNum, f->mFlightType_Category)),
                  typeBySide.end());
    }
    EXPECT_NE(std::find(GameManager::mUserList.begin(), GameManager::mUserList.end(), &user), GameManager::mUserList.end());
    EXPECT_EQ(user.mAllyNum, 0);
    EXPECT_EQ(user.mFlightType_Category, 3);
    EXPECT_EQ(user.mObject_NickName, "Red Baron");
    EXPECT_EQ(user.sceneObject().name(), "@FlightUser_Shield");
    EXPECT_EQ(user.transform().parent(), &inGame.transform());

    gm.DeleteUser_InGame();
    EXPECT_FALSE(GameManager::mPlayerData);
    EXPECT_EQ(SortedSides(GameManager::mUserList), OneToTwentyFive());
    EXPECT_FALSE(user.sceneObject().activeSelf());
    const engine::Ref<Flight_User> gone = &user;
    Seconds(4.9f);
    EXPECT_TRUE(gone);
    Seconds(0.2f);
    EXPECT_FALSE(gone);

    // The next match finds the same 25 AI fighters and spawns a fresh player's fighter.
    Flight_User& next = StartMatch(0);
    EXPECT_EQ(GameManager::mUserList.size(), 26u);
    EXPECT_EQ(next.sceneObject().name(), "@FlightUser_Base");
}

// The saved state loads in GameManager's creation handler, before the windows take their first
// state; a forced close of the house-ad window there must find the flag still down.
TEST_F(MatchTest, TheHouseAdFlagIsArmedOnlyAfterTheWindowsAreSetUp) {
    EXPECT_FALSE(GameManager::mIsFirstOpen_HouseAD);
    gm.StartUp_AfterWindowInit();
    EXPECT_TRUE(GameManager::mIsFirstOpen_HouseAD);
}

TEST_F(MatchTest, CountersStartEachMatchAtZero) {
    PopulateArena();
    StartMatch();
    GameManager::mContinueCount = 2;
    GameManager::mActor_UseSpecialCount = 7;
    gm.DeleteUser_InGame();
    StartMatch();
    EXPECT_EQ(GameManager::mContinueCount, 0);
    EXPECT_EQ(GameManager::mActor_UseSpecialCount, 0);
}

// Frames are 1/60 s, so a time is exact to within a frame.
TEST_F(MatchTest, PlayTimeRunsOnThroughAGiveUpUntilAResult) {
    constexpr float kFrame = 1.0f / 60.0f;
    PopulateArena();
    StartMatch();
    Seconds(10);
    gm.DeleteUser_InGame();  // given up: the routine keeps counting through the menu
    Seconds(5);
    StartMatch();
    const engine::RoutineHandle first = GameManager::mUserGamePlayTimer;
    Seconds(3);
    EXPECT_EQ(GameManager::mUserGamePlayTimer, first);
    EXPECT_NEAR(GameManager::mUserGamePlayTime, 18.0f, 2 * kFrame);

    gm.StopUserGamePlayTimer();  // the result window
    EXPECT_EQ(GameManager::mUserGamePlayTime, 0.0f);
    EXPECT_FALSE(GameManager::mUserGamePlayTimer);
    Seconds(1);
    EXPECT_EQ(GameManager::mUserGamePlayTime, 0.0f);
    gm.StopUserGamePlayTimer();  // none runs: nothing changes
    EXPECT_FALSE(GameManager::mUserGamePlayTimer);

    gm.DeleteUser_InGame();
    StartMatch();
    Seconds(2);
    EXPECT_NEAR(GameManager::mUserGamePlayTime, 2.0f, 2 * kFrame);
}

// The scene flow's change to the in-game scene under the cover, which starts the match.
TEST_F(MatchTest, ChangeToInGameStartsTheMatchUnderTheOpaqueCover) {
    using Scene = GameSceneManager::SceneType;
    engine::SceneObject& coverObject = scene.createObject("Cover");
    coverObject.addComponent<engine::CanvasGroup>();
    FadeUI& cover = coverObject.addComponent<FadeUI>();
    coverObject.setActive(false);
    cached.AllCoveredFadeUI = &cover;
    PopulateArena();

    int actions = 0;
    auto countAction = [&actions] { ++actions; };
    GameSceneManager::ChangeScene(Scene::InGame, countAction);
    Seconds(0.1f);
    GameSceneManager::ChangeScene(Scene::InGame, countAction);  // a double press
    Seconds(0.45f);
    EXPECT_FALSE(GameManager::mPlayerData);
    EXPECT_TRUE(coverObject.activeSelf());
    Seconds(0.1f);
    ASSERT_TRUE(GameManager::mPlayerData);
    EXPECT_EQ(GameManager::mUserList.size(), 26u);
    EXPECT_TRUE(GameManager::mIsInGamePlaying);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::InGame);
    EXPECT_EQ(actions, 0);
    Seconds(0.5f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(coverObject.activeSelf());

    // The scene that is already current: the cover comes and goes and the action runs after
    // it; the match is not started again.
    GameSceneManager::ChangeScene(Scene::InGame, countAction);
    Seconds(1.1f);
    EXPECT_EQ(GameManager::mUserList.size(), 26u);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(coverObject.activeSelf());

    gm.DeleteUser_InGame();
    GameSceneManager::ChangeScene(Scene::Main, countAction);
    Seconds(1.1f);
    EXPECT_FALSE(GameManager::mIsInGamePlaying);
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, Scene::Main);
    EXPECT_TRUE(inGame.activeSelf());  // the arena runs on behind the menu
    EXPECT_EQ(actions, 3);
}

}  // namespace
