// Advertising over the desktop ad network: the toast after five video presses without a video,
// rewards paid only by a video watched to the end and routed by type, the banner renewed after
// its second showing, the delayed interstitial, the retries and the one-way move to the second
// account.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/AdConfigLoader.h"
#include "engine/scene/Scene.h"
#include "game/match/GameManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/AltAdManager.h"
#include "game/services/GoogleAdManager.h"
#include "platform/AdNetwork.h"
#include "platform/DeviceBridge.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

using platform::AdFormat;

namespace {

constexpr float kDt = 1 / 60.f;
constexpr float kLatency = 0.5f;

platform::AdConfiguration ShippedIds() {
    platform::AdConfiguration ids;
    std::string error;
    EXPECT_TRUE(LoadAdConfiguration(DefaultAdConfigurationPath(), ids, error)) << error;
    return ids;
}

// Counts the rewards of each type a window would have been paid.
void CountReward(void* tCounts, int tType) { ++(*static_cast<std::array<int, 4>*>(tCounts))[tType]; }

struct AdvertiseTest : ::testing::Test {
    FreshClassState classState;
    TestServices services;
    platform::AdNetwork& network = services.adNetwork;
    const platform::AdConfiguration ids = ShippedIds();
    engine::Scene scene;
    engine::SceneObject& managers = scene.createObject("Managers");
    GameManager& gm = managers.addComponent<GameManager>(services);
    GoogleAdManager& google = managers.addComponent<GoogleAdManager>(services, ids);
    AltAdManager& alt = managers.addComponent<AltAdManager>(ids.secondProviderGameId);
    AdvertiseManager& ads = managers.addComponent<AdvertiseManager>(google, alt);
    std::vector<std::string> toasts;
    std::array<int, 4> rewards{};

    AdvertiseTest() {
        platform::DeviceBridge::setToastHandler([this](const std::string& t) { toasts.push_back(t); });
        network.settings().latencyMinSeconds = kLatency;
        network.settings().latencyMaxSeconds = kLatency;
        network.settings().fillRate = 1;
        for (int type = 0; type < GoogleAdManager::kRewardTypeCount; ++type)
            google.SetRewardHandler(type, engine::Callback(&CountReward, &rewards, type));
    }
    ~AdvertiseTest() override { platform::DeviceBridge::setToastHandler(nullptr); }

    void Run(float tSeconds) {
        for (float t = 0; t < tSeconds; t += kDt) scene.frame(kDt);
    }
    // The start-up, and every first load filled or failed.
    void StartAndLoad() { Run(kLatency + 0.1f); }
    int Requests(AdFormat tFormat) const { return network.loadRequests(tFormat); }
    bool VideoShown() const {
        const auto shown = network.fullScreenAd();
        return shown && shown->format == AdFormat::RewardedVideo;
    }
};

}  // namespace

TEST_F(AdvertiseTest, FromTheFifthPressWithoutAVideoEveryPressToastsUntilAVideoShows) {
    network.settings().fillRate = 0;
    scene.frame(kDt);  // start-up: the first video is on its way and will not fill
    const int before = Requests(AdFormat::RewardedVideo);
    for (int press = 1; press <= 4; ++press) ads.Show_RewardAd(0);
    EXPECT_EQ(Requests(AdFormat::RewardedVideo), before + 4);
    EXPECT_TRUE(toasts.empty());

    ads.Show_RewardAd(0);
    EXPECT_EQ(toasts, std::vector<std::string>{"No have any remaining Ads. Please try again in a few minutes."});
    GameManager::mIsKorean = true;
    ads.Show_RewardAd(0);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1], "잔여 광고가 없습니다. 잠시후 다시 시도해주세요.");

    // A filled video shows and the count starts again.
    network.settings().fillRate = 1;
    Run(2);
    ASSERT_TRUE(google.GetRewardIsLoaded());
    ads.Show_RewardAd(0);
    EXPECT_TRUE(VideoShown());
    EXPECT_EQ(ads.mCount, 0);
    Run(6);
    for (int press = 1; press <= 4; ++press) ads.Show_RewardAd(0);  // nothing loaded while the next loads
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(AdvertiseTest, WithoutNetworkVideosNoPressShowsOneOrAsksForOne) {
    StartAndLoad();
    ads.mIsGoogleAd = false;
    const int before = Requests(AdFormat::RewardedVideo);
    for (int press = 1; press <= 5; ++press) ads.Show_RewardAd(1);
    EXPECT_FALSE(network.fullScreenAd());
    EXPECT_EQ(Requests(AdFormat::RewardedVideo), before);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(ads.mCount, 5);
}

TEST_F(AdvertiseTest, AVideoClosedBeforeItsEndPaysNothingAndTheNextIsRequested) {
    StartAndLoad();
    ads.Show_RewardAd(1);
    ASSERT_TRUE(VideoShown());
    Run(1);
    const int before = Requests(AdFormat::RewardedVideo);
    ASSERT_TRUE(network.pressClose());
    Run(kLatency + 0.1f);
    EXPECT_EQ(rewards, (std::array<int, 4>{}));
    EXPECT_EQ(Requests(AdFormat::RewardedVideo), before + 1);
    EXPECT_TRUE(google.GetRewardIsLoaded());

    // The back key is a close press too.
    ads.Show_RewardAd(1);
    ASSERT_TRUE(network.pressBack());
    Run(kLatency + 0.1f);
    EXPECT_EQ(rewards, (std::array<int, 4>{}));
}

TEST_F(AdvertiseTest, AVideoWatchedToTheEndPaysTheWindowOfItsTypeOnce) {
    StartAndLoad();
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        const std::array<int, 4> before = rewards;
        ASSERT_TRUE(google.GetRewardIsLoaded());
        ads.Show_RewardAd(type);
        Run(network.settings().videoSeconds + kLatency + 0.2f);  // the video, then the next load
        EXPECT_FALSE(network.fullScreenAd());
        std::array<int, 4> expected = before;
        if (type < GoogleAdManager::kRewardTypeCount) ++expected[type];
        EXPECT_EQ(rewards, expected);
    }
}

TEST_F(AdvertiseTest, TheResultBonusPaysFiftyCoinsAlsoOnTheSecondAccount) {
    google.SetRewardHandler(1, engine::Callback([](void*, int) { GameManager::SetChangeUser_Coin(50); }));
    GameManager::SetChangeUser_Coin(7 - GameManager::GetUser_Coin());
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        if (second) {
            // Interstitials renewed until the first account has failed 21 times.
            network.settings().fillRate = 0;
            for (int round = 0; round < 30 && !google.mIsSub_AdAccount; ++round) {
                ads.Close_InterstitialAd();
                Run(kLatency + 0.1f);
            }
            ASSERT_TRUE(google.mIsSub_AdAccount);
            network.settings().fillRate = 1;
            ads.Show_RewardAd(1);  // nothing loaded on the new account yet: this asks for one
        }
        StartAndLoad();
        const int32_t coins = GameManager::GetUser_Coin();
        ads.Show_RewardAd(1);
        ASSERT_TRUE(VideoShown());
        Run(network.settings().videoSeconds + 0.1f);
        EXPECT_EQ(GameManager::GetUser_Coin(), coins + 50);
    }
}

// Three loads are in flight from the start-up, all of the same latency, failing together: the
// banner's, the interstitial's and the video's, in that order. Six rounds make 18 failures, the
// seventh brings the 19th to 21st.
TEST_F(AdvertiseTest, TheTwentyFirstFailureOverAllKindsMovesEveryIdToTheSecondAccountForGood) {
    network.settings().fillRate = 0;
    scene.frame(kDt);
    Run(6 * kLatency + 0.1f);
    EXPECT_EQ(google.mLoadFail_Count, 18);
    EXPECT_FALSE(google.mIsSub_AdAccount);
    EXPECT_EQ(network.applicationId(), ids.first.appId);

    Run(kLatency);
    ASSERT_TRUE(google.mIsSub_AdAccount);
    EXPECT_EQ(google.mLoadFail_Count, 0);
    EXPECT_EQ(network.applicationId(), ids.second.appId);
    EXPECT_EQ(google.App_ID, ids.second.appId);
    EXPECT_EQ(google.Reward_Ad_ID, ids.second.rewardedUnitId);
    // Every kind is asked for again, on the second account's units; a video load of the first
    // account still on its way is followed by the second account's.
    EXPECT_EQ(network.unitId(google.mHalfBannerView), ids.second.bannerUnitId);
    EXPECT_EQ(network.unitId(google.mInterstitialAd), ids.second.interstitialUnitId);
    Run(kLatency + 0.1f);
    EXPECT_EQ(network.unitId(google.mRewardAd), ids.second.rewardedUnitId);
    EXPECT_FALSE(network.shownBanner());

    const std::array<int, 3> requests{Requests(AdFormat::Banner), Requests(AdFormat::Interstitial),
                                      Requests(AdFormat::RewardedVideo)};
    Run(5);  // the second account's loads fail too, and are not retried
    EXPECT_EQ(requests, (std::array<int, 3>{Requests(AdFormat::Banner), Requests(AdFormat::Interstitial),
                                            Requests(AdFormat::RewardedVideo)}));
    EXPECT_TRUE(google.mIsSub_AdAccount);
    EXPECT_EQ(google.mLoadFail_Count, 0);
}

TEST_F(AdvertiseTest, TheBannerIsRenewedHiddenWhenHiddenAfterItsSecondShowing) {
    StartAndLoad();
    EXPECT_FALSE(network.shownBanner());  // hidden from the start
    const platform::AdHandle first = google.mHalfBannerView;

    ads.Show_HalfAd();
    ASSERT_TRUE(network.shownBanner());
    EXPECT_EQ(network.shownBanner()->size.width, 336);
    EXPECT_EQ(network.shownBanner()->size.height, 280);
    EXPECT_EQ(network.shownBanner()->position, platform::AdPosition::BottomRight);
    ads.Close_HalfAd();
    EXPECT_FALSE(network.shownBanner());
    EXPECT_EQ(google.mHalfBannerView, first);

    ads.Show_HalfAd();
    ads.Close_HalfAd();
    EXPECT_NE(google.mHalfBannerView, first);
    EXPECT_EQ(google.mHalfShowCount, 0);
    Run(kLatency + 0.1f);
    EXPECT_TRUE(network.isLoaded(google.mHalfBannerView));
    EXPECT_FALSE(network.shownBanner());
}

TEST_F(AdvertiseTest, TheDelayedInterstitialComesAFifthOfASecondAfterTheCall) {
    StartAndLoad();
    ads.Show_InterstitialAd(true);
    Run(0.15f);
    EXPECT_FALSE(network.fullScreenAd());
    Run(0.1f);
    ASSERT_TRUE(network.fullScreenAd());
    EXPECT_EQ(network.fullScreenAd()->format, AdFormat::Interstitial);
}

TEST_F(AdvertiseTest, AnInterstitialIsRenewedAfterEachShowingAndAskedForWhenNoneIsLoaded) {
    StartAndLoad();
    const platform::AdHandle first = google.mInterstitialAd;
    ads.Show_InterstitialAd(false);
    ASSERT_TRUE(network.fullScreenAd());
    EXPECT_FALSE(network.pressClose());  // no close button yet
    Run(2.1f);
    EXPECT_TRUE(network.pressClose());
    scene.frame(kDt);
    EXPECT_NE(google.mInterstitialAd, first);

    // Nothing loaded: nothing shows, a new one is asked for.
    const int before = Requests(AdFormat::Interstitial);
    ads.Show_InterstitialAd(false);
    EXPECT_FALSE(network.fullScreenAd());
    EXPECT_EQ(Requests(AdFormat::Interstitial), before + 1);
}
