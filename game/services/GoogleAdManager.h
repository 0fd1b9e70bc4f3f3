// The ad objects of the ad network: the half banner, the interstitial and the network's one
// rewarded video. Keeps them loaded, renews the banner after every second showing and the
// interstitial after each showing, retries failed loads at once up to 20 failures in total over
// the three kinds, then moves once and for good to the second account, where failures are not
// retried. A paid-out video is routed by its reward type to the handler a window registered.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Callback.h"
#include "game/core/Singleton.h"
#include "platform/AdNetwork.h"

namespace platform {
struct Services;
}  // namespace platform

class GoogleAdManager : public Singleton<GoogleAdManager> {
public:
    // The rewards a video can pay: 0 free coins, 1 the result bonus, 2 the trial match.
    static constexpr int kRewardTypeCount = 3;
    // Failures retried on the first account; the next one moves to the second.
    static constexpr int32_t kMaxLoadFailures = 20;
    // The half banner's fixed size, anchored at the bottom-right corner.
    static constexpr platform::AdSize kHalfBannerSize{336, 280};

    GoogleAdManager(engine::SceneObject& owner, platform::Services& tServices, const platform::AdConfiguration& tIds);
    // Events of the network still on their way no longer reach this manager.
    ~GoogleAdManager() override;

    // The first account's ids; the second account's are copied over them by Sub_AdAccount_Load.
    std::string App_ID, HalfBanner_Ad_ID, Interstitial_Ad_ID, Reward_Ad_ID;
    std::string Sub_App_ID, Sub_HalfBanner_Ad_ID, Sub_Interstitial_Ad_ID, Sub_Reward_Ad_ID;

    int32_t mRewardType = 0;
    int32_t mHalfShowCount = 0;  // banner showings since the banner was created
    platform::AdHandle mHalfBannerView;
    platform::AdHandle mInterstitialAd;
    platform::AdHandle mRewardAd;
    int32_t mLoadFail_Count = 0;  // over all three kinds since start-up; a fill does not reset it
    bool mIsSub_AdAccount = false;

    // What a window runs when a video of tRewardType has paid out (UIWindowFreeCoin's
    // GetReward_VideoAD for 0, UIWindowResult's GetCoinReward for 1, UIWindowMain's
    // Trial_RewardStart for 2). A handler bound to a window that is gone does nothing.
    void SetRewardHandler(int32_t tRewardType, engine::Callback tHandler);

    void RequestHalfBanner();
    void RequestInterstitialAd();
    void StartRewardAd();
    void RequestRewardAd();
    void DoRequestRewardAd() { RequestRewardAd(); }
    void ShowHalfBannerAd();
    void CloseHalfBannerAd();
    void ShowInterstitialAd();
    void CloseInterstitialAd();
    void ShowRewardAd(int32_t tRewardType);
    bool GetRewardIsLoaded() const;
    void Sub_AdAccount_Load();

    void HandleOnHalfAdFailedToLoad();
    void HandleOnFullAdFailedToLoad();
    void HandleOnRewardAdFailedToLoad();
    void HandleOnInterstitialAdClosed();
    void HandleOnRewardLoaded() {}
    void HandleOnRewardAdClosed();
    void HandleOnRewardAdReward();

    platform::AdNetwork& Network() { return mNetwork; }

    // Start-up: the network, the three kinds of ad, the banner hidden, the interstitial renewed.
    void onStart() override;
    // The network's events arrive here, once a frame, in real time.
    void onUpdate() override;

private:
    enum class Kind { Banner, Interstitial, Reward };
    // A failed load of tKind: retried, or the move to the second account, or nothing there.
    void OnLoadFailed(Kind tKind);
    // Requests of start-up steps 2, 3, 5 and 6, also run on the second account.
    void RequestAll();

    platform::AdNetwork& mNetwork;
    std::array<engine::Callback, kRewardTypeCount> mRewardHandlers{};
    // The game wants the banner visible (between ShowHalfBannerAd and CloseHalfBannerAd): a
    // banner made to replace a failed one shows itself only then.
    bool mHalfBannerWanted = false;
};
