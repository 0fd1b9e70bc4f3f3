// The free-coin reward: a free coin is ready, and the player takes 50 coins (an interstitial
// follows), or 100 after watching a rewarded video. However the open window is closed (its
// button, the back key) the coins are paid, the menu plays its coin-gain effect and the next free
// coin waits a full cooldown.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

class UIWindowFreeCoin final : public UIWindowOf<UIWindowFreeCoin> {
public:
    static constexpr const char* kClassName = WindowName::kFreeCoin;
    static constexpr int32_t kCoins = 50;
    static constexpr int32_t kVideoCoins = 100;
    static constexpr int32_t kRewardType = 0;  // the rewarded video's reward type of the free coins

    using UIWindowOf::UIWindowOf;

    // The offer's page, the reward not yet paid.
    void OnBeforeOpen() override;
    // Pays, when the window was open (a forced close at start-up pays nothing).
    void OnBeforeClose() override;

    void Btn_GetCoin();
    void Btn_PlayRewardAD();
    // The free-coin video has paid out: the thanks page, and 100 coins at the close.
    void GetReward_VideoAD();
    static std::span<const HandlerRow<UIWindowFreeCoin>> Handlers();

    std::array<engine::Ref<engine::SceneObject>, 2> mFreeCoinWindow;  // the offer; after the video
    bool mIsGetReward = false;  // the video paid out during this opening

private:
    void ShowPage(size_t tPage);
};
