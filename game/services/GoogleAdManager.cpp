/*
 * Drives the ad network from requests and events. onStart sets up the first account, the listener
 * of the rewarded video and the first loads; after that, closing or failing ads come back through
 * the listeners and lead to new requests. Failures of the three kinds share one counter in
 * OnLoadFailed, which ends in a single switch of account. The id fields hold the account in use
 * and are read at each request, so changing them redirects later loads.
 */
#include "game/services/GoogleAdManager.h"

#include <cassert>
#include <string>

#include "engine/app/Application.h"
#include "platform/Services.h"

GoogleAdManager::GoogleAdManager(engine::SceneObject& owner, platform::Services& tServices,
                                 const platform::AdConfiguration& tIds)
    : Singleton(owner),
      App_ID(tIds.first.appId),
      HalfBanner_Ad_ID(tIds.first.bannerUnitId),
      Interstitial_Ad_ID(tIds.first.interstitialUnitId),
      Reward_Ad_ID(tIds.first.rewardedUnitId),
      Sub_App_ID(tIds.second.appId),
      Sub_HalfBanner_Ad_ID(tIds.second.bannerUnitId),
      Sub_Interstitial_Ad_ID(tIds.second.interstitialUnitId),
      Sub_Reward_Ad_ID(tIds.second.rewardedUnitId),
      mNetwork(tServices.adNetwork) {}

// The handles are tested because they are still unset if onStart never ran.
GoogleAdManager::~GoogleAdManager() {
    if (mHalfBannerView) mNetwork.destroy(mHalfBannerView);
    if (mInterstitialAd) mNetwork.destroy(mInterstitialAd);
    // The rewarded-video object outlives the scene; its listener must not call into this one.
    if (mRewardAd) mNetwork.setListener(mRewardAd, {});
}

// The order matters: the network is initialised before any request, and the video's listener is
// set before RequestAll so that a failure of the first load is heard.
void GoogleAdManager::onStart() {
    mNetwork.initialize(App_ID);
    StartRewardAd();
    RequestAll();
}

void GoogleAdManager::onUpdate() { mNetwork.update(scene().unscaledDeltaTime()); }

void GoogleAdManager::RequestAll() {
    RequestHalfBanner();
    RequestInterstitialAd();
    RequestRewardAd();
    CloseHalfBannerAd();
    CloseInterstitialAd();
}

// tRewardType must be 0, 1 or 2. Each type has one slot, so a later registration replaces the
// earlier one.
void GoogleAdManager::SetRewardHandler(int32_t tRewardType, engine::Callback tHandler) {
    assert(tRewardType >= 0 && tRewardType < kRewardTypeCount);
    mRewardHandlers[static_cast<size_t>(tRewardType)] = tHandler;
}

// ---------------------------------------------------------------------------------------------
// Requests

void GoogleAdManager::RequestHalfBanner() {
    // The banner it replaces is released, not left behind in the network.
    if (mHalfBannerView) mNetwork.destroy(mHalfBannerView);
    mHalfBannerView = mNetwork.createBanner(HalfBanner_Ad_ID, kHalfBannerSize, platform::AdPosition::BottomRight);
    // Set before load, so a failure of this load finds its listener. The retry ends up here again
    // and gives the new banner its own listener.
    mNetwork.setListener(mHalfBannerView, {.loadFailed = [this](std::string_view) { HandleOnHalfAdFailedToLoad(); }});
    // A replacement for a failed banner must not appear on a screen that has closed its banner.
    if (!mHalfBannerWanted) mNetwork.hide(mHalfBannerView);
    mNetwork.load(mHalfBannerView);
}

void GoogleAdManager::RequestInterstitialAd() {
    if (mInterstitialAd) mNetwork.destroy(mInterstitialAd);
    mInterstitialAd = mNetwork.createInterstitial(Interstitial_Ad_ID);
    mNetwork.setListener(mInterstitialAd, {.loadFailed = [this](std::string_view) { HandleOnFullAdFailedToLoad(); },
                                           .closed = [this] { HandleOnInterstitialAdClosed(); }});
    mNetwork.load(mInterstitialAd);
}

// The one listener of the shared object, set once for the run of this manager: every event of
// the video is handled exactly once, on either account.
void GoogleAdManager::StartRewardAd() {
    mRewardAd = mNetwork.rewardedVideo();
    mNetwork.setListener(mRewardAd, {.loaded = [this] { HandleOnRewardLoaded(); },
                                     .loadFailed = [this](std::string_view) { HandleOnRewardAdFailedToLoad(); },
                                     .closed = [this] { HandleOnRewardAdClosed(); },
                                     .rewarded = [this] { HandleOnRewardAdReward(); }});
}

// Loads into the shared object, so the listener from StartRewardAd stays in force. The unit id is
// read now, which lets the same call serve either account.
void GoogleAdManager::RequestRewardAd() { mNetwork.loadRewardedVideo(Reward_Ad_ID); }

// ---------------------------------------------------------------------------------------------
// Showing

void GoogleAdManager::ShowHalfBannerAd() {
    ++mHalfShowCount;
    mHalfBannerWanted = true;
    mNetwork.show(mHalfBannerView);
}

void GoogleAdManager::CloseHalfBannerAd() {
    // Cleared before the renewal below, so that RequestHalfBanner creates the new banner hidden.
    mHalfBannerWanted = false;
    mNetwork.hide(mHalfBannerView);
    // Show and close once: the count is 1 and the banner is kept. Show and close again: the count
    // is 2, so it returns to 0 and a new banner is loaded.
    if (mHalfShowCount > 1) {
        mHalfShowCount = 0;
        RequestHalfBanner();
    }
    // The handle may have changed above; this hides whichever banner is current.
    mNetwork.hide(mHalfBannerView);
}

// Shows only an ad that is already loaded. Otherwise it starts a fresh request and nothing appears
// when that one fills; the caller has to ask again.
void GoogleAdManager::ShowInterstitialAd() {
    if (mNetwork.isLoaded(mInterstitialAd)) {
        mNetwork.show(mInterstitialAd);
        return;
    }
    RequestInterstitialAd();
}

void GoogleAdManager::CloseInterstitialAd() { RequestInterstitialAd(); }

void GoogleAdManager::HandleOnInterstitialAdClosed() { RequestInterstitialAd(); }

void GoogleAdManager::ShowRewardAd(int32_t tRewardType) {
    // Kept until the rewarded event, which carries no type of its own. It is stored even when no
    // video is ready, and the next call overwrites it.
    mRewardType = tRewardType;
    if (GetRewardIsLoaded()) {
        mNetwork.show(mRewardAd);
        return;
    }
    RequestRewardAd();
}

bool GoogleAdManager::GetRewardIsLoaded() const { return mNetwork.isLoaded(mRewardAd); }

// The reward comes with this event alone: a video closed before its end pays nothing.
void GoogleAdManager::HandleOnRewardAdReward() {
    // ShowRewardAd stores its argument unchecked, so the range is tested here before it indexes
    // the handler array.
    if (mRewardType < 0 || mRewardType >= kRewardTypeCount) return;
    // A copy, so a handler that registers another for the same type does not replace the one being
    // run.
    const engine::Callback handler = mRewardHandlers[static_cast<size_t>(mRewardType)];
    if (!handler) {
        engine::logLine("ads: no window takes the reward of type " + std::to_string(mRewardType));
        return;
    }
    handler();
}

// Loads the next video whether or not this one paid out.
void GoogleAdManager::HandleOnRewardAdClosed() { RequestRewardAd(); }

// ---------------------------------------------------------------------------------------------
// Failures and the second account

void GoogleAdManager::HandleOnHalfAdFailedToLoad() { OnLoadFailed(Kind::Banner); }
void GoogleAdManager::HandleOnFullAdFailedToLoad() { OnLoadFailed(Kind::Interstitial); }
void GoogleAdManager::HandleOnRewardAdFailedToLoad() { OnLoadFailed(Kind::Reward); }

void GoogleAdManager::OnLoadFailed(Kind tKind) {
    if (mIsSub_AdAccount) {
        // A video load of the first account that was still on its way took in the switch's
        // request; that request is made now, on the second account. Not a retry.
        if (tKind == Kind::Reward && mNetwork.unitId(mRewardAd) != Reward_Ad_ID) RequestRewardAd();
        return;
    }
    // The limit is shared: 12 banner and 8 video failures make 20, all retried; the next failure
    // of any kind is number 21 and switches the account instead.
    if (++mLoadFail_Count > kMaxLoadFailures) {
        mLoadFail_Count = 0;
        // Set before the new requests, so their failures take the branch above and are not
        // retried.
        mIsSub_AdAccount = true;
        Sub_AdAccount_Load();
        return;
    }
    switch (tKind) {
        case Kind::Banner: return RequestHalfBanner();
        case Kind::Interstitial: return RequestInterstitialAd();
        case Kind::Reward: return RequestRewardAd();
    }
}

// The ids are copied first because initialize and the requests read them. RequestAll also leaves
// the banner hidden until the next ShowHalfBannerAd.
void GoogleAdManager::Sub_AdAccount_Load() {
    App_ID = Sub_App_ID;
    HalfBanner_Ad_ID = Sub_HalfBanner_Ad_ID;
    Interstitial_Ad_ID = Sub_Interstitial_Ad_ID;
    Reward_Ad_ID = Sub_Reward_Ad_ID;
    mNetwork.initialize(App_ID);
    RequestAll();
}
