/*
 * Holds an unowned pointer to the advertising object in use; constructors and destructors keep it
 * up to date, and Current falls back to a logging object when it is null.
 */
#include "game/services/MatchAds.h"

#include <string>

#include "engine/app/Application.h"

namespace {

MatchAds* gCurrent = nullptr;

// With no advertising in the game the requests are only written to the log.
class LoggingAds final : public MatchAds {
public:
    LoggingAds() : MatchAds(false) {}
    void Show_InterstitialAd(float tDelay) override {
        engine::logLine("ads: no advertising; interstitial after " + std::to_string(tDelay) + " s not shown");
    }
    void Show_RewardAd(int32_t tRewardType) override {
        engine::logLine("ads: no advertising; rewarded video " + std::to_string(tRewardType) + " not shown");
    }
};

}  // namespace

MatchAds::MatchAds(bool tBecomeCurrent) {
    if (tBecomeCurrent) gCurrent = this;
}

MatchAds::~MatchAds() {
    // An older object destroyed after a newer one was made must not unregister the newer one.
    if (gCurrent == this) gCurrent = nullptr;
}

MatchAds& MatchAds::Current() {
    if (gCurrent) return *gCurrent;
    static LoggingAds standIn;
    return standIn;
}
