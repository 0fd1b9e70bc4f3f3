// The advertising the match windows ask for: interstitials after a match and the rewarded video
// of the result window's bonus. The advertising manager implements it and, once made, is the
// current one; until one exists the windows reach a stand-in that only logs the request.
//
//   MatchAds::Current().Show_InterstitialAd(0.2f);
//   MatchAds::Current().Show_RewardAd(MatchAds::kRewardResultBonus);
#pragma once

#include <cstdint>

class MatchAds {
public:
    MatchAds(const MatchAds&) = delete;
    MatchAds& operator=(const MatchAds&) = delete;
    virtual ~MatchAds();

    // An interstitial after tDelay seconds (0: at once).
    virtual void Show_InterstitialAd(float tDelay) = 0;
    // A rewarded video; one watched to the end pays reward tRewardType to its window (for
    // kRewardResultBonus, UIWindowResult::GetCoinReward).
    virtual void Show_RewardAd(int32_t tRewardType) = 0;

    static constexpr int32_t kRewardResultBonus = 1;

    // The implementation made last while it lives, else the logging stand-in.
    static MatchAds& Current();

protected:
    explicit MatchAds(bool tBecomeCurrent = true);  // by default becomes Current()
};
