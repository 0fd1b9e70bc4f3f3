// A first launch walked the way a player walks it, headless, in the game's own scene: the launch
// reaches the menu, the house advertisement and the free coin are taken, type 4 is picked with the
// carousel and started, the match is flown, and the back key is pressed in it; then the app quits.
// At each step: the scene, the open windows in their order, and what the store holds. Then the
// same walk played by a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "game/ui/CachedManager.h"
#include "game/core/ResourceNames.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowMain.h"
#include "support/GameLaunch.h"

namespace {

using Scene = GameSceneManager::SceneType;

class MenuScenarioTest : public GameLaunch {
protected:
    void SetUp() override { engine::Application::headless = true; }
    void TearDown() override {
        GameLaunch::TearDown();
        engine::Application::headless = false;
    }

    // The class names of the open windows, first opened first.
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const auto& window : UIWindowManager::mTotalOpenWindowList)
            if (const UIWindow* w = window.get()) names.emplace_back(w->ClassName());
        return names;
    }
    static int64_t Stored(const char* tKey) { return GameManager::SaveStore().getInt(tKey, -1); }

    engine::HeadlessBackend backend_;
};

using Names = std::vector<std::string>;

TEST_F(MenuScenarioTest, FromTheLaunchThroughTheMenuIntoAMatchAndBack) {
    ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
    EXPECT_TRUE(InScene(Scene::None));
    EXPECT_EQ(OpenWindows(), Names{});
    EXPECT_EQ(Stored("First"), 1) << "the start-up saved the first launch";
    EXPECT_EQ(Stored("UserData_Coin"), 250);

    // The launch leads to the menu, and the first opening of the run shows the house ad over it.
    ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kMain); }, 10));
    EXPECT_TRUE(InScene(Scene::Main));
    ASSERT_NO_FATAL_FAILURE(Run(0.6f));  // the scene change's cover clears
    EXPECT_EQ(OpenWindows(), (Names{WindowName::kMain, WindowName::kHouseAD}));
    const UIWindowMain* menu = UIWindowMain::instance();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->mInputField->text().empty()) << "a first launch rolls a nickname";

    // Closing it hands over to the free coin of a first launch, which pays 50 when taken.
    ASSERT_TRUE(Press("Btn_HouseAD_Close"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(OpenWindows(), (Names{WindowName::kMain, WindowName::kFreeCoin}));
    ASSERT_TRUE(Press("Btn_GetCoin"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
    EXPECT_EQ(OpenWindows(), Names{WindowName::kMain});
    EXPECT_EQ(Stored("UserData_Coin"), 300);

    // Four presses of the right arrow put type 4 on the scope; it needs no unlocking.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press("Btn_RightChage"));
    EXPECT_EQ(GameManager::mActor_FlightType, 4);
    EXPECT_EQ(GameManager::mMainFlightType, 4);
    EXPECT_FALSE(CachedManager::instance()->mMainLockFlight->activeSelf());
    const std::string nickName = menu->mInputField->text();

    // Start: under the cover the menu closes and the HUD opens over a match of type 4.
    ASSERT_TRUE(Press("Btn_GameStart"));
    EXPECT_TRUE(InScene(Scene::Main)) << "the cover is still turning opaque";
    ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame); }, 1));
    EXPECT_EQ(OpenWindows(), Names{WindowName::kInGame});
    ASSERT_TRUE(GameManager::mPlayerData);
    EXPECT_EQ(GameManager::mPlayerData->mFlightType_Category, 4);
    EXPECT_EQ(GameManager::mPlayerData->mObject_NickName, nickName);
    EXPECT_EQ(GameManager::SaveStore().getString("LastNickName"), nickName);
    EXPECT_FALSE(game_.menuDialogs.root->activeInHierarchy()) << "the menu's scene is off";

    // The match runs; the back key keeps the HUD up (it asks about giving up, where it can).
    ASSERT_NO_FATAL_FAILURE(Run(5));
    ASSERT_TRUE(GameManager::mPlayerData);
    PressBack();
    EXPECT_TRUE(InScene(Scene::InGame));
    EXPECT_EQ(OpenWindows().front(), WindowName::kInGame);
    EXPECT_FALSE(IsOpen(WindowName::kExit)) << "the quit question belongs to the menu";

    // Quitting saves the state the walk left.
    scene_->appQuit();
    EXPECT_EQ(Stored("UserData_Coin"), GameManager::mUser_Coin);
    EXPECT_EQ(Stored("UserData_FlightOpen_4"), 1);
    EXPECT_EQ(Stored("UserData_FlightOpen_2"), 0);
}

// The same walk as a script plays it: the commands reach the menu's buttons, its nickname field
// and the close button of the interstitial after the free coin the way a player's finger and
// keyboard do.
TEST_F(MenuScenarioTest, AScriptPicksTypesNamesThePilotAndStarts) {
    ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
    app::Script script;
    std::string error;
    ASSERT_TRUE(app::ParseScript("until window UIWindowMain 10\nwait 0.6\npress Btn_HouseAD_Close\nwait 0.3\n"
                                 "press Btn_GetCoin\nwait 2.3\npress Btn_CloseAd\n"
                                 "press Btn_LeftChange\npress Btn_LeftChange\n"
                                 "type Ace Pilot\npress Btn_GameStart\nuntil scene InGame 2\n",
                                 "walk.script", script, error))
        << error;
    const auto& runner = scene_->createObject("Script").addComponent<app::ScriptRunner>(std::move(script));
    ASSERT_TRUE(RunUntil([&] { return runner.finished(); }, 20));
    EXPECT_FALSE(runner.failed());
    ASSERT_TRUE(GameManager::mPlayerData);
    EXPECT_EQ(GameManager::mPlayerData->mFlightType_Category, 4) << "two presses left of type 0";
    EXPECT_EQ(GameManager::mPlayerData->mObject_NickName, "Ace Pilot");
    EXPECT_EQ(GameManager::SaveStore().getString("LastNickName"), "Ace Pilot");
}

}  // namespace
