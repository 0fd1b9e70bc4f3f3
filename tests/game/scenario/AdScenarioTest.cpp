// The ads as the player meets them in the whole game: each rewarded video paid out by the ad
// network through its window and the card on the screen, a network that never fills, and what
// a card does to the game below it (no input, the back key as its close, the music turned down,
// the clock held over a flying fighter).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Flight_User.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/presentation/AdOverlay.h"
#include "game/presentation/ScreenNotice.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/GoogleAdManager.h"
#include "game/ui/UIWindowResult.h"
#include "platform/AdNetwork.h"
#include "support/GameLaunch.h"

namespace {

using platform::AdFormat;
using Scene = GameSceneManager::SceneType;

class AdScenarioTest : public GameLaunch {
protected:
    // A first launch up to the free-coin window the first opening's house ad hands over to, on a
    // network that fills every load quickly (or as tMode says).
    void OpenFreeCoin(platform::AdNetworkMode tMode = platform::AdNetworkMode::Normal) {
        ASSERT_NO_FATAL_FAILURE(Launch(backend_, false));
        platform::AdNetworkSettings& settings = Network().settings();
        settings.mode = tMode;
        settings.fillRate = 1;
        settings.latencyMinSeconds = settings.latencyMaxSeconds = 0.1f;
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10));
        ASSERT_NO_FATAL_FAILURE(Run(0.6f));  // the scene change's cover clears
        ASSERT_TRUE(Press("Btn_HouseAD_Close"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(IsOpen(WindowName::kFreeCoin));
    }
    // The plain menu: the free coin taken and the interstitial after it closed.
    void OpenMenu() {
        ASSERT_NO_FATAL_FAILURE(OpenFreeCoin());
        ASSERT_TRUE(Press("Btn_GetCoin"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        ASSERT_EQ(TopWindow(), UIWindowManager::FindByClassName(WindowName::kMain));
    }

    platform::AdNetwork& Network() { return services_->adNetwork; }
    AdOverlay& Overlay() { return *game_.adOverlay; }
    std::optional<AdFormat> Covering() {
        const auto shown = Network().fullScreenAd();
        return shown ? std::optional(shown->format) : std::nullopt;
    }
    // Presses tButton until its video covers the screen (the first press may find none loaded).
    void WatchVia(const char* tButton) {
        for (int press = 0; press < 3 && Covering() != AdFormat::RewardedVideo; ++press) {
            ASSERT_TRUE(Press(tButton));
            ASSERT_NO_FATAL_FAILURE(Run(0.3f));
        }
        ASSERT_EQ(Covering(), AdFormat::RewardedVideo);
    }
    // The video runs to its end: the reward, then the card goes.
    void WatchToTheEnd() {
        ASSERT_TRUE(RunUntil([this] { return !Covering(); }, Network().settings().videoSeconds + 0.5f));
        ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    }
    void Pick(int tType) {
        for (int i = 0; i < 6 && GameManager::mMainFlightType != tType; ++i) ASSERT_TRUE(Press("Btn_RightChage"));
        ASSERT_EQ(GameManager::mMainFlightType, tType);
    }
    static void ShootDownThePlayer() {
        Flight_User* user = GameManager::mPlayerData.get();
        ASSERT_TRUE(user);
        FlightObjectControl* killer = nullptr;
        for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList)
            if (f && f->mAllyNum != 0) killer = f.get();
        ASSERT_TRUE(killer);
        user->HitDamage(user->mCurrentHP + 1000, killer->mAllyNum, killer);
    }
    static float MusicVolume() { return SoundManager::instance()->BGMAudioSource()->volume(); }

    engine::HeadlessBackend backend_;
};

// The free-coin video, the trial match and the result bonus, each watched to the end on the
// card and paid by its window.
TEST_F(AdScenarioTest, EachVideoIsPaidByItsWindowOnceItRanToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(OpenFreeCoin());
    const int32_t start = GameManager::mUser_Coin;
    ASSERT_NO_FATAL_FAILURE(WatchVia("Btn_PlayRewardAD"));
    EXPECT_TRUE(Overlay().mCloseButton->activeInHierarchy()) << "a video can be closed from the start";
    EXPECT_EQ(Overlay().mVideoText->text, "Reward in 5 s");
    ASSERT_NO_FATAL_FAILURE(Run(2.1f));
    EXPECT_EQ(Overlay().mVideoText->text, "Reward in 3 s");
    ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());
    EXPECT_FALSE(Overlay().mFullScreen->activeSelf());
    ASSERT_TRUE(Press("Btn_GetCoin")) << "the window's thank-you page takes the hundred";
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(GameManager::mUser_Coin, start + 100);
    EXPECT_FALSE(Covering()) << "a pickup after a video shows no interstitial";

    ASSERT_NO_FATAL_FAILURE(Pick(2));
    ASSERT_FALSE(GameManager::mUser_FlightOpen[2]);
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(WatchVia("Btn_WatchAd"));
    ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());
    ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame) && GameManager::mPlayerData; }, 3));
    EXPECT_EQ(GameManager::mPlayerData->mFlightType_Category, 2);

    ASSERT_NO_FATAL_FAILURE(Run(3));  // past the spawn protection
    ASSERT_NO_FATAL_FAILURE(ShootDownThePlayer());
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIWindowResult::kClassName); }, 2));
    // The result's interstitial comes first; the player closes it once its button has come.
    ASSERT_TRUE(RunUntil([this] { return Covering() == AdFormat::Interstitial; }, 1));
    ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
    const int32_t before = GameManager::mUser_Coin;
    ASSERT_NO_FATAL_FAILURE(WatchVia("Btn_CoinBonusAd"));
    ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());
    EXPECT_EQ(GameManager::mUser_Coin, before + 50);
    EXPECT_FALSE(Press("Btn_CoinBonusAd")) << "the bonus is paid once";
}

TEST_F(AdScenarioTest, ANetworkThatNeverFillsPaysNothingAndTellsSoFromTheFifthPress) {
    ASSERT_NO_FATAL_FAILURE(OpenFreeCoin(platform::AdNetworkMode::NeverFill));
    const int32_t start = GameManager::mUser_Coin;
    ScreenNotice& notice = *game_.notice;
    for (int press = 1; press <= 4; ++press) {
        ASSERT_TRUE(Press("Btn_PlayRewardAD"));
        ASSERT_NO_FATAL_FAILURE(Run(0.3f));
    }
    EXPECT_EQ(notice.ShownToast(), "");
    ASSERT_TRUE(Press("Btn_PlayRewardAD"));
    EXPECT_EQ(notice.ShownToast(), AdvertiseManager::kNoAdsEnglish);
    ASSERT_NO_FATAL_FAILURE(Run(6));
    EXPECT_FALSE(Covering());
    EXPECT_EQ(GameManager::mUser_Coin, start);
    ASSERT_TRUE(Press("Btn_GetCoin"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(GameManager::mUser_Coin, start + 50) << "the plain pickup, and no interstitial after it";
    EXPECT_FALSE(Covering());
}

// Under a card nothing of the game is pressed; the back key is the card's close press (an
// interstitial's only once its close button has come) and never reaches the windows below.
TEST_F(AdScenarioTest, ACardTakesEveryPressAndTheBackKeyIsItsClose) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    const platform::AdHandle first = GoogleAdManager::instance()->mInterstitialAd;
    AdvertiseManager::instance()->Show_InterstitialAd(false);
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    ASSERT_EQ(Covering(), AdFormat::Interstitial);
    engine::UiWorld& ui = scene_->service<engine::UiWorld>();
    EXPECT_TRUE(ui.hidesWorld()) << "nothing under the card is drawn";
    EXPECT_FALSE(Overlay().mCloseButton->activeInHierarchy());
    EXPECT_FALSE(Press("Btn_Option"));
    EXPECT_FALSE(Press("Btn_FreeCoin"));
    EXPECT_FALSE(Press("Btn_CloseAd"));
    PressBack();
    EXPECT_EQ(Covering(), AdFormat::Interstitial) << "no close before the button has come";
    EXPECT_FALSE(IsOpen(WindowName::kExit));

    ASSERT_NO_FATAL_FAILURE(Run(2));
    EXPECT_TRUE(Overlay().mCloseButton->activeInHierarchy());
    PressBack();
    EXPECT_FALSE(Covering());
    EXPECT_FALSE(Overlay().mFullScreen->activeSelf());
    EXPECT_FALSE(ui.hidesWorld());
    EXPECT_FALSE(IsOpen(WindowName::kExit)) << "the key was the card's";
    ASSERT_NO_FATAL_FAILURE(Run(0.2f));
    EXPECT_NE(GoogleAdManager::instance()->mInterstitialAd, first) << "closed as a close press: renewed";

    // With no card the back key is the menu's: the quit question, with the banner at the bottom
    // right.
    PressBack();
    ASSERT_NO_FATAL_FAILURE(Run(0.6f));
    EXPECT_TRUE(IsOpen(WindowName::kExit));
    ASSERT_TRUE(Overlay().mBanner->activeInHierarchy());
    const engine::RectTransform& banner = *engine::RectTransform::of(*Overlay().mBanner);
    EXPECT_EQ(banner.anchorMin, (engine::Vec2{1, 0}));
    EXPECT_EQ(banner.pivot, (engine::Vec2{1, 0}));
    EXPECT_EQ(banner.sizeDelta, (engine::Vec2{336, 280}));
    ASSERT_TRUE(Press("Btn_WindowClose"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(Overlay().mBanner->activeInHierarchy());
}

// A card's "play free" pill opens the promoted game's page; the card stays up.
TEST_F(AdScenarioTest, ACardsPlayPillOpensThePromotedGamesPage) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    RecordLinks();
    const StoreLinks& links = GameManager::instance()->mStoreLinks;

    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    AdvertiseManager::instance()->Show_InterstitialAd(false);
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    ASSERT_EQ(Covering(), AdFormat::Interstitial);
    const std::string name = Overlay().mFullName->text;
    int card = -1;
    for (int c = 0; c < AdOverlay::kCardCount; ++c)
        if (name == Overlay().mCards[size_t(c)].name) card = c;
    ASSERT_GE(card, 0) << name;
    ASSERT_TRUE(Press("Btn_PlayAd"));
    EXPECT_EQ(links_, std::vector<std::string>{links.houseAd[size_t(card)][0]});
    EXPECT_EQ(Covering(), AdFormat::Interstitial);
}

TEST_F(AdScenarioTest, AVideoClosedEarlyByTheBackKeyPaysNothingAndTheMusicComesBack) {
    ASSERT_NO_FATAL_FAILURE(OpenFreeCoin());
    const float volume = MusicVolume();
    ASSERT_NO_FATAL_FAILURE(WatchVia("Btn_PlayRewardAD"));
    EXPECT_FLOAT_EQ(MusicVolume(), volume * AdOverlay::kMusicDuck);
    ASSERT_NO_FATAL_FAILURE(Run(2));
    PressBack();
    EXPECT_FALSE(Covering());
    EXPECT_FLOAT_EQ(MusicVolume(), volume);
    EXPECT_TRUE(IsOpen(WindowName::kFreeCoin)) << "the key was the card's";
    ASSERT_NO_FATAL_FAILURE(Run(Network().settings().videoSeconds));
    const int32_t start = GameManager::mUser_Coin;
    ASSERT_TRUE(Press("Btn_GetCoin"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(GameManager::mUser_Coin, start + 50) << "no reward: the plain fifty";
}

// No card comes while the player's fighter flies; should one ever, the match waits under it.
TEST_F(AdScenarioTest, ACardOverAFlyingFighterHoldsTheMatchUntilItCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_TRUE(RunUntil([] { return InScene(Scene::InGame) && GameManager::mPlayerData; }, 3));
    ASSERT_NO_FATAL_FAILURE(Run(3));
    Flight_User& user = *GameManager::mPlayerData;
    AdvertiseManager::instance()->Show_InterstitialAd(false);
    ASSERT_NO_FATAL_FAILURE(Run(0.1f));
    ASSERT_EQ(Covering(), AdFormat::Interstitial);
    const engine::Vec3 at = user.transform().position();
    const double clock = scene_->time();
    ASSERT_NO_FATAL_FAILURE(Run(2.5f));
    EXPECT_EQ(user.transform().position(), at);
    EXPECT_EQ(scene_->time(), clock);
    ASSERT_TRUE(Press("Btn_CloseAd"));
    ASSERT_NO_FATAL_FAILURE(Run(0.5f));
    EXPECT_GT(scene_->time(), clock);
    EXPECT_NE(user.transform().position(), at);
}

}  // namespace
