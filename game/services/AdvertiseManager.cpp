/*
 * Passes advertisement requests on to GoogleAdManager and drops them when that reference is empty.
 * Rewarded videos also keep a count of misses, which decides when the player gets a message.
 */
#include "game/services/AdvertiseManager.h"

#include "game/match/GameManager.h"
#include "game/services/AltAdManager.h"
#include "game/services/GoogleAdManager.h"

AdvertiseManager::AdvertiseManager(engine::SceneObject& owner, GoogleAdManager& tGoogleAd, AltAdManager& tAltAd)
    : Singleton(owner), mGoogleAd(&tGoogleAd), mAltAd(&tAltAd) {}

void AdvertiseManager::Show_RewardAd(int32_t tRewardType) {
    GoogleAdManager* google = mGoogleAd.get();
    if (mIsGoogleAd && google) {
        if (google->GetRewardIsLoaded()) {
            mCount = 0;
            google->ShowRewardAd(tRewardType);
            return;
        }
        // A miss requests a load, so a later press may find a video. Misses 1 to 4 pass silently;
        // the fifth and those after it show the message, until a loaded video sets the count back
        // to 0.
        ++mCount;
        google->DoRequestRewardAd();
    } else {
        ++mCount;
    }
    if (mCount < kToastAfterPresses) return;
    if (GameManager* gm = GameManager::instance()) gm->ToastMessage(GameManager::mIsKorean ? kNoAdsKorean : kNoAdsEnglish);
}

void AdvertiseManager::Show_HalfAd() {
    if (GoogleAdManager* google = mGoogleAd.get()) google->ShowHalfBannerAd();
}

void AdvertiseManager::Close_HalfAd() {
    if (GoogleAdManager* google = mGoogleAd.get()) google->CloseHalfBannerAd();
}

void AdvertiseManager::Show_InterstitialAd(bool tIsDelay) {
    if (tIsDelay) {
        startRoutine(DelayPop());
        return;
    }
    if (GoogleAdManager* google = mGoogleAd.get()) google->ShowInterstitialAd();
}

void AdvertiseManager::Close_InterstitialAd() {
    if (GoogleAdManager* google = mGoogleAd.get()) google->CloseInterstitialAd();
}

engine::Routine AdvertiseManager::DelayPop() {
    co_await engine::Wait(kDelayPopSeconds);
    // Fetched after the wait, because the manager may have gone in the meantime.
    if (GoogleAdManager* google = mGoogleAd.get()) google->ShowInterstitialAd();
}
