/*
 * Passes on the two answers to the trial question: watching requests a rewarded video with the
 * trial's reward type and leaves the window open, declining closes it.
 */
#include "game/ui/UIWindowTrialQuestion.h"

#include "game/services/AdvertiseManager.h"

void UIWindowTrialQuestion::Btn_WatchAd() {
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_RewardAd(kRewardType);
}

void UIWindowTrialQuestion::Btn_WindowClose() { Close(false); }

std::span<const HandlerRow<UIWindowTrialQuestion>> UIWindowTrialQuestion::Handlers() {
    static constexpr HandlerRow<UIWindowTrialQuestion> kRows[] = {
        Handler<&UIWindowTrialQuestion::Btn_WatchAd>("Btn_WatchAd"),
        Handler<&UIWindowTrialQuestion::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
