// The side windows in the game's own scene, headless, from a first launch that has reached the
// menu: the options (saved on every close, the banner while open, sound at once, the control
// side and the mini-map at the next match, signing in and out), the free coin after the first
// house advertisement, the house advertisement's pictures, the help pages, the review request of
// the result window, and the quit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/FlightObjectControl.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/presentation/JoystickController.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowExit.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowHelp.h"
#include "game/ui/UIWindowHouseAD.h"
#include "game/ui/UIWindowOption.h"
#include "game/ui/UIWindowResult.h"
#include "game/ui/UIWindowReview.h"
#include "platform/DeviceBridge.h"
#include "support/AnalyticsLog.h"
#include "support/GameLaunch.h"

namespace {

bool Shown(const engine::Ref<engine::Image>& tMark) { return tMark && tMark->sceneObject().activeSelf(); }

class SideWindowsTest : public GameLaunch {
protected:
    void SetUp() override { engine::Application::headless = true; }
    void TearDown() override {
        platform::DeviceBridge::setToastHandler(nullptr);
        GameLaunch::TearDown();
        engine::Application::headless = false;
    }

    // A launch as far as the menu with the first house advertisement over it.
    void ReachMenu() {
        ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10));
        ASSERT_NO_FATAL_FAILURE(Run(0.6f));  // the scene change's cover clears
    }
    // The menu with nothing over it: the house advertisement and the free coin it hands over to
    // are taken.
    void ReachPlainMenu() {
        ASSERT_NO_FATAL_FAILURE(ReachMenu());
        ASSERT_TRUE(Press("Btn_HouseAD_Close"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(Press("Btn_GetCoin"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        ASSERT_EQ(TopWindow(), UIWindowManager::FindByClassName(WindowName::kMain));
    }
    // From the plain menu into a match, then shot down below level 6: the result is open.
    void PlayAndDie() {
        ASSERT_TRUE(Press("Btn_GameStart"));
        ASSERT_TRUE(RunUntil([] { return InScene(GameSceneManager::SceneType::InGame) && GameManager::mPlayerData; }, 2));
        ASSERT_NO_FATAL_FAILURE(Run(2.5f));  // past the spawn protection
        Flight_User& user = *GameManager::mPlayerData;
        FlightObjectControl* killer = nullptr;
        for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList)
            if (f && f->mAllyNum != 0) killer = f.get();
        ASSERT_TRUE(killer);
        user.HitDamage(user.mCurrentHP + 1000, killer->mAllyNum, killer);
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kResult); }, 1));
    }
    // From the result back to the plain menu.
    void LeaveResult() {
        if (IsOpen(WindowName::kReview)) {
            ASSERT_TRUE(Press("Cancle_Review"));
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        ASSERT_TRUE(Press("GoToMainScene"));
        ASSERT_TRUE(RunUntil([] { return InScene(GameSceneManager::SceneType::Main) && !IsOpen(WindowName::kInGame); }, 3));
        ASSERT_NO_FATAL_FAILURE(Run(0.6f));
    }

    // As a new installation: the game of the last case gone, and its data folder emptied.
    void ForgetEverything() {
        loop_.reset();
        scene_.reset();
        services_.reset();
        GameManager::UseSaveStore(nullptr);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(entry.path());
    }

    static int64_t Stored(const char* tKey) { return GameManager::SaveStore().getInt(tKey, -1); }
    bool Sent(const std::string& tEvent) const { return EventSent(folder_, tEvent); }

    bool BannerShown() const { return services_->adNetwork.shownBanner().has_value(); }
    bool FullScreenAdShown() const { return services_->adNetwork.fullScreenAd().has_value(); }

    engine::HeadlessBackend backend_;
};

// Closed by the back key or by its button, after a video or without: the coins, the interstitial
// and the cooldown that starts again.
TEST_F(SideWindowsTest, TheFirstHouseAdHandsOverToTheFreeCoinWhichPaysAsItCloses) {
    const struct {
        const char* name;
        bool watchVideo;
        bool byBackKey;
        int32_t coins;
        bool interstitial;
        const char* event;
    } cases[] = {
        {"taken with the back key", false, true, 50, true, "free_coin/get=0"},
        {"taken after the video", true, false, 100, false, "free_coin/ad_get=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ForgetEverything());
        ASSERT_NO_FATAL_FAILURE(ReachMenu());
        const int32_t before = GameManager::mUser_Coin;
        PressBack();  // the house advertisement
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(IsOpen(WindowName::kFreeCoin)) << "a first launch has a free coin ready";
        UIWindowFreeCoin& window = *UIWindowFreeCoin::instance();
        if (c.watchVideo) {
            ASSERT_TRUE(Press("Btn_PlayRewardAD"));
            ASSERT_TRUE(RunUntil([&] { return window.mIsGetReward; }, 60)) << "the video pays out";
            ASSERT_TRUE(RunUntil([&] { return !FullScreenAdShown(); }, 2));
            EXPECT_TRUE(window.mFreeCoinWindow[1]->activeSelf());
        }
        if (c.byBackKey) PressBack();
        else ASSERT_TRUE(Press("Btn_GetCoin"));
        EXPECT_EQ(GameManager::mUser_Coin, before + c.coins);
        EXPECT_EQ(Stored("UserData_Coin"), before + c.coins);
        EXPECT_TRUE(Sent(c.event));
        ASSERT_TRUE(RunUntil([&] { return FullScreenAdShown(); }, 1) == c.interstitial);
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        EXPECT_EQ(GameManager::mIsReadyFreeCoin, 0);
        const FreeCoinTimerManager& timer = *FreeCoinTimerManager::instance();
        EXPECT_NEAR(GameManager::mFreeCoinExtraTimer, timer.mFreeCoinCoolTime, 2);
        EXPECT_FALSE(timer.mFreeCoinBtn_Object->activeSelf());
        EXPECT_TRUE(timer.mFreeCoinTimer_Object->activeSelf());
    }
}

// Opened and closed with nothing changed, the options still write their three keys; the half
// banner shows exactly while the window is open.
TEST_F(SideWindowsTest, ClosingTheOptionsSavesThemAndTakesTheBannerAway) {
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    // As the fields stand, not as the store does.
    GameManager::mIsSound_On = false;
    GameManager::mIsControl_Right = true;
    GameManager::mIsMiniMap_On = false;
    ASSERT_EQ(Stored("Option_Sound"), 1);
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(Press("Btn_Option"));
    ASSERT_TRUE(RunUntil([&] { return BannerShown(); }, 2));
    const UIWindowOption& window = *UIWindowOption::instance();
    EXPECT_FALSE(Shown(window.mSound_CheckImg));
    EXPECT_TRUE(Shown(window.mControl_RightCheckImg));
    EXPECT_FALSE(Shown(window.mControl_LeftCheckImg));
    EXPECT_FALSE(Shown(window.mMiniMap_CheckImg));

    PressBack();
    EXPECT_FALSE(IsOpen(WindowName::kOption));
    EXPECT_FALSE(BannerShown());
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(Stored("Option_Sound"), 0);
    EXPECT_EQ(Stored("Option_Control"), 0);
    EXPECT_EQ(Stored("Option_MiniMap"), 0);
}

// Sound is muted with the press; the joystick's side and the mini-map change at the next start.
TEST_F(SideWindowsTest, SoundMutesAtOnceAndTheControlsChangeAtTheNextMatch) {
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    const CachedManager& cached = *CachedManager::instance();
    const auto* joystick = cached.mJoystickController->sceneObject().getComponent<engine::RectTransform>();
    ASSERT_TRUE(joystick);
    ASSERT_EQ(joystick->anchorMin.x, 0) << "a first launch steers on the left";
    ASSERT_TRUE(cached.Camera_AudioListener->enabled());

    ASSERT_TRUE(Press("Btn_Option"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const UIWindowOption& window = *UIWindowOption::instance();
    ASSERT_TRUE(Press("Btn_Sound"));
    EXPECT_FALSE(cached.Camera_AudioListener->enabled());
    EXPECT_FALSE(Shown(window.mSound_CheckImg));
    ASSERT_TRUE(Press("Btn_Control"));
    EXPECT_TRUE(Shown(window.mControl_RightCheckImg));
    EXPECT_FALSE(Shown(window.mControl_LeftCheckImg));
    EXPECT_EQ(joystick->anchorMin.x, 0) << "not before the next match";
    ASSERT_TRUE(Press("Btn_MiniMap"));
    EXPECT_FALSE(Shown(window.mMiniMap_CheckImg));
    ASSERT_TRUE(Press("Btn_WindowClose"));
    ASSERT_NO_FATAL_FAILURE(Settle());

    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_TRUE(RunUntil([] { return InScene(GameSceneManager::SceneType::InGame); }, 2));
    EXPECT_EQ(joystick->anchorMin.x, 1);
    EXPECT_FALSE(cached.mpMiniMap->activeSelf());
    EXPECT_FALSE(cached.Camera_AudioListener->enabled());
}

// Signed in, the button signs out at once with its toast; signed out, it signs in, and the
// indicator follows the answer when it comes, also a refusal.
TEST_F(SideWindowsTest, TheGamesServiceButtonSignsInAndOut) {
    ASSERT_NO_FATAL_FAILURE(Launch(backend_, false, "KR"));
    std::vector<std::string> toasts;
    platform::DeviceBridge::setToastHandler([&toasts](const std::string& t) { toasts.push_back(t); });
    ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD) && GameManager::mIsGoogleLogin; }, 10))
        << "the start-up signs in";
    UIWindowOption& window = *UIWindowOption::instance();
    window.Open(false);
    EXPECT_FALSE(Shown(window.mGoogleLogin_Img));

    window.Btn_GoogleLogin();
    EXPECT_FALSE(GameManager::mIsGoogleLogin);
    EXPECT_TRUE(Shown(window.mGoogleLogin_Img));
    EXPECT_EQ(toasts, std::vector<std::string>{"- 로그아웃 -"});

    window.Btn_GoogleLogin();
    ASSERT_TRUE(RunUntil([] { return GameManager::mIsGoogleLogin; }, 2));
    EXPECT_FALSE(Shown(window.mGoogleLogin_Img));

    // The flag lost while the service kept the player: signed in again at once.
    GameManager::mIsGoogleLogin = false;
    window.Open(true);
    ASSERT_TRUE(Shown(window.mGoogleLogin_Img));
    window.Btn_GoogleLogin();
    EXPECT_TRUE(GameManager::mIsGoogleLogin);
    EXPECT_FALSE(Shown(window.mGoogleLogin_Img));

    window.Btn_GoogleLogin();  // out again
    services_->gamesService.settings().signInFails = true;
    window.Btn_GoogleLogin();
    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    EXPECT_FALSE(GameManager::mIsGoogleLogin);
    EXPECT_TRUE(Shown(window.mGoogleLogin_Img));
    EXPECT_EQ(toasts.size(), 2u);
}

// Each opening shows one of the three pictures with the tiles of its two games, which open
// those games' store pages.
TEST_F(SideWindowsTest, TheHouseAdShowsEachOfItsPicturesWithItsOwnApps) {
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    RecordLinks();
    UIWindowHouseAD& window = *UIWindowHouseAD::instance();
    const StoreLinks& configured = GameManager::instance()->mStoreLinks;
    // Pictures told apart by their place in the atlas (this scene draws none).
    for (int i = 0; i < 3; ++i) {
        window.mpHouseAD_Window_Spr[size_t(i)].uv.x = 0.1f * float(i);
        window.mpHouseAD_App_Spr[size_t(i)].uv.x = 0.2f + 0.1f * float(i);
    }
    std::set<int32_t> seen;
    for (int i = 0; i < 30; ++i) {
        window.Open(false);
        ASSERT_TRUE(window.mIsOpen == true);
        seen.insert(window.mWindow_Type);
        const auto type = static_cast<size_t>(window.mWindow_Type);
        EXPECT_EQ(window.mpHouseAD_Window_Img->sprite.uv.x, window.mpHouseAD_Window_Spr[type].uv.x);
        EXPECT_EQ(window.mpHouseAD_App_Img[0]->sprite.uv.x, window.mpHouseAD_App_Spr[type].uv.x);
        EXPECT_EQ(window.mpHouseAD_App_Img[1]->sprite.uv.x, window.mpHouseAD_App_Spr[(type + 1) % 3].uv.x);
        links_.clear();
        for (const auto& tile : window.mpHouseAD_App_Img) tile->sceneObject().getComponent<engine::Button>()->onClick.invoke();
        EXPECT_EQ(links_, (std::vector<std::string>{configured.houseAd[type][0], configured.houseAd[type][1]}));
        EXPECT_NE(links_.front(), links_.back());
        window.Close(true);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
    EXPECT_FALSE(IsOpen(WindowName::kFreeCoin)) << "only the first showing hands over";
}

// The arrows leaf round the pages; every opening starts on the first.
TEST_F(SideWindowsTest, TheHelpLeavesRoundItsPages) {
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    ASSERT_TRUE(Press("Btn_Help"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const UIWindowHelp& help = *UIWindowHelp::instance();
    ASSERT_EQ(help.mPages.size(), 3u);
    auto page = [&help] {
        int shown = -1;
        for (size_t i = 0; i < help.mPages.size(); ++i)
            if (help.mPages[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    };
    EXPECT_EQ(page(), 0);
    ASSERT_TRUE(Press("Btn_PrevPage"));
    EXPECT_EQ(page(), 2);
    ASSERT_TRUE(Press("Btn_NextPage"));
    ASSERT_TRUE(Press("Btn_NextPage"));
    EXPECT_EQ(page(), 1);
    PressBack();
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(IsOpen(WindowName::kHelp));
    ASSERT_TRUE(Press("Btn_Help"));
    EXPECT_EQ(page(), 0);
}

// A player with 50 kills in all is asked on the first result of the run, whatever the answer,
// and not on later ones; one who went to the store is thanked on coming back, and never asked
// again, in later runs either.
TEST_F(SideWindowsTest, TheReviewIsAskedOnceARunAndNeverAfterTheStore) {
    const struct {
        const char* name;
        bool rates;
    } cases[] = {{"declined", false}, {"rated", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ForgetEverything());
        ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
        GameManager::mUser_TotalKill = 50;
        ASSERT_NO_FATAL_FAILURE(PlayAndDie());
        ASSERT_TRUE(IsOpen(WindowName::kReview));
        const UIWindowReview& review = *UIWindowReview::instance();
        EXPECT_EQ(TopWindow(), &review);
        EXPECT_EQ(review.mReviewText_0->text, LanguageScript::mDialog.at(1));
        EXPECT_TRUE(review.mReview_Window_0->activeSelf());
        EXPECT_FALSE(review.mReview_Window_1->activeSelf());
        if (c.rates) {
            RecordLinks();
            ASSERT_TRUE(Press("Btn_GoToReview"));
            EXPECT_EQ(links_, std::vector<std::string>{GameManager::instance()->mStoreLinks.app});
            EXPECT_TRUE(IsOpen(WindowName::kReview)) << "it stays for the player's return";
            EXPECT_EQ(Stored("User_Review"), 1);
            EXPECT_TRUE(Sent("review/ok=0"));
            scene_->appPause(true);
            scene_->appPause(false);
            EXPECT_FALSE(review.mReview_Window_0->activeSelf());
            EXPECT_TRUE(review.mReview_Window_1->activeSelf());
            EXPECT_EQ(review.mReviewText_1->text, LanguageScript::mDialog.at(2));
            PressBack();
            ASSERT_NO_FATAL_FAILURE(Settle());
            EXPECT_FALSE(IsOpen(WindowName::kReview));
            EXPECT_FALSE(Sent("review/cancle=0"));
        }
        ASSERT_NO_FATAL_FAILURE(LeaveResult());
        EXPECT_EQ(Sent("review/cancle=0"), !c.rates);

        ASSERT_NO_FATAL_FAILURE(PlayAndDie());
        EXPECT_FALSE(IsOpen(WindowName::kReview)) << "once a run";
        ASSERT_NO_FATAL_FAILURE(LeaveResult());
        scene_->appQuit();
        if (!c.rates) continue;
        ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
        GameManager::mUser_TotalKill = 50;
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10));
        ASSERT_NO_FATAL_FAILURE(Run(0.6f));
        ASSERT_TRUE(Press("Btn_HouseAD_Close"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_FALSE(IsOpen(WindowName::kFreeCoin)) << "the free coin waits its cooldown";
        ASSERT_NO_FATAL_FAILURE(PlayAndDie());
        EXPECT_FALSE(IsOpen(WindowName::kReview)) << "never after the store";
    }
}

// Yes quits with everything saved, sends "exit"/"ok" and no "cancle"; no, or the back key,
// closes the question with "cancle".
TEST_F(SideWindowsTest, QuittingSavesEverythingAndDecliningSaysSo) {
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    PressBack();
    ASSERT_TRUE(IsOpen(WindowName::kExit));
    ASSERT_TRUE(RunUntil([&] { return BannerShown(); }, 2));
    PressBack();
    EXPECT_FALSE(IsOpen(WindowName::kExit));
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(Sent("exit/cancle=0"));
    ASSERT_NO_FATAL_FAILURE(Settle());

    ASSERT_NO_FATAL_FAILURE(ForgetEverything());
    ASSERT_NO_FATAL_FAILURE(ReachPlainMenu());
    PressBack();
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Kept only in the fields until the full save.
    GameManager::mUser_BestKill = 17;
    GameManager::mIsMiniMap_On = false;
    ASSERT_TRUE(Press("Btn_GameExit"));
    EXPECT_TRUE(engine::Application::quitRequested);
    EXPECT_TRUE(Sent("exit/ok=0"));
    EXPECT_FALSE(Sent("exit/cancle=0"));
    EXPECT_EQ(Stored("User_BestKill"), 17);
    EXPECT_EQ(Stored("Option_MiniMap"), 0);
}

}  // namespace
