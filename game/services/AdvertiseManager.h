// The advertising the windows ask for: the half banner of the exit and option windows, the
// interstitials after a match or a free-coin pickup, and the rewarded videos that pay free coins,
// the result bonus and the trial match. From the fifth press in a row that finds no video, the
// player is told that no advertisement is left.
#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Singleton.h"

class AltAdManager;
class GoogleAdManager;

class AdvertiseManager : public Singleton<AdvertiseManager> {
public:
    // Presses in a row without a video before the toast appears.
    static constexpr int32_t kToastAfterPresses = 5;
    // The result window's interstitial waits this long after the window opened.
    static constexpr float kDelayPopSeconds = 0.2f;

    static constexpr const char* kNoAdsKorean = "잔여 광고가 없습니다. 잠시후 다시 시도해주세요.";
    static constexpr const char* kNoAdsEnglish = "No have any remaining Ads. Please try again in a few minutes.";

    AdvertiseManager(engine::SceneObject& owner, GoogleAdManager& tGoogleAd, AltAdManager& tAltAd);

    engine::Ref<GoogleAdManager> mGoogleAd;
    engine::Ref<AltAdManager> mAltAd;  // configured, not called
    // Rewarded videos go through the ad network; false: there are none to show.
    bool mIsGoogleAd = true;
    int32_t mCount = 0;  // video presses in a row that found nothing to show

    // tRewardType: 0 free coins, 1 the result bonus, 2 the trial match.
    void Show_RewardAd(int32_t tRewardType);
    void Show_HalfAd();
    void Close_HalfAd();
    // tIsDelay: shown kDelayPopSeconds later, on the game's clock.
    void Show_InterstitialAd(bool tIsDelay);
    void Close_InterstitialAd();

private:
    engine::Routine DelayPop();
};
