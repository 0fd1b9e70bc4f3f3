// The question a start with a locked fighter asks: watch a rewarded video to fly that fighter
// for one match. Its watch button shows the video; once the video has paid out, the main menu
// closes this window and starts the trial match. Declining closes it.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

class UIWindowTrialQuestion final : public UIWindowOf<UIWindowTrialQuestion> {
public:
    static constexpr const char* kClassName = WindowName::kTrialQuestion;
    static constexpr int32_t kRewardType = 2;  // the rewarded video's reward type of the trial

    using UIWindowOf::UIWindowOf;

    // A rewarded video of the trial's reward type; when it pays out, UIWindowMain::Trial_RewardStart.
    void Btn_WatchAd();
    void Btn_WindowClose();
    static std::span<const HandlerRow<UIWindowTrialQuestion>> Handlers();
};
