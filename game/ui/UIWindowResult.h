// The end of a match: the destroyer's name, the fighter and its special skill, the match's
// score, kills, level and coins, each also reported as a "game over" event; new best score and
// best kill count marked and saved (the best score also sent to the leaderboard when signed
// in); 50 bonus coins for a rewarded video; the way back to the main menu. Coins were credited
// at each pickup, so only the bonus adds to the player's coins here.
#pragma once

#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

class UIWindowResult final : public UIWindowOf<UIWindowResult> {
public:
    static constexpr const char* kClassName = WindowName::kResult;

    explicit UIWindowResult(engine::SceneObject& tOwner);

    void Open(bool tForce = false) override;  // fills and reports everything shown
    void OnAfterOpen() override;              // the window sound; an interstitial a moment later
    // The back key leaves for the menu, as the exit button does.
    void NonCloseBack() override;

    // Buttons.
    void GoToMainScene();
    void Btn_CoinBonusAd();
    static std::span<const HandlerRow<UIWindowResult>> Handlers();

    // The bonus video (reward type kRewardType) has paid out: +50 coins, shown, and the exit
    // button moved to the middle.
    void GetCoinReward();

    static constexpr int32_t kBonusCoins = 50;
    static constexpr int32_t kRewardType = 1;  // the rewarded video's reward type of the bonus
    static constexpr engine::Vec2 kExitBesideBonus{-183, -253};
    static constexpr engine::Vec2 kExitAlone{0, -253};

    engine::Ref<engine::TextLabel> mResult_UserCoinText;
    engine::Ref<engine::Image> mFlight_Img;
    engine::Ref<engine::Image> mFlightSkill_Img;
    engine::Ref<engine::TextLabel> mFlightSkill_Text;
    engine::Ref<engine::RectTransform> mResult_ExitBtn_Trans;
    engine::Ref<engine::SceneObject> mCoinAd_Btn;
    engine::Ref<engine::Image> mUser_BestScore_Img;
    engine::Ref<engine::Image> mUser_BestKill_Img;
    engine::Ref<engine::Image> mUser_Bonus_Img;

private:
    void ShowMatchValues();
    void RecordBests();
};
