// The continue question after the death of a fighter at level 6 or more: the player pays
// 50 coins times the continues already bought in this match plus one to fly on, against a
// 6.6-second countdown whose bar glides after a value stepping down every 0.1 s. The match
// music is silent while it is up. A decline, the end of the countdown and the back key all
// hand over to the result window.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class UIWindowContinueMsg final : public UIWindowOf<UIWindowContinueMsg> {
public:
    static constexpr const char* kClassName = WindowName::kContinueMsg;

    explicit UIWindowContinueMsg(engine::SceneObject& tOwner);

    // The price of the next continue of this match.
    static int32_t ContinuePrice();

    void Open(bool tForce = false) override;   // also takes the joystick from the player
    void Close(bool tForce = false) override;  // also sends "retry_ok" or "retry_cancle"
    void OnBeforeOpen() override;
    void OnAfterOpen() override;
    void OnBeforeClose() override;  // stops the countdown
    void OnAfterClose() override;
    // The back key declines, as the decline button does: a dead player is never left without
    // a way on.
    void NonCloseBack() override;

    // Buttons. Paying without enough coins does nothing and the countdown goes on.
    void Btn_DoContinue_Coin();
    void Btn_CancleContinue();
    static std::span<const HandlerRow<UIWindowContinueMsg>> Handlers();

    // The bar glides after mGuageNum.
    void onUpdate() override;

    // The countdown: mGuageNum falls by kGuageStep at once and then every kStepSeconds.
    static constexpr float kGuageStep = 0.015f;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kGlide = 0.1f;  // share of the way the bar moves each frame

    engine::Ref<engine::TextLabel> mContinueCost_Text;
    engine::Ref<engine::TextLabel> mContinue_UserCoinText;
    engine::Ref<engine::Image> mContinueGuage_Img;
    bool mIsContinueTime = false;
    bool mIsContinue = false;
    engine::RoutineHandle mContinueTimer;
    float mGuageNum = 1.0f;

private:
    engine::Routine ContinueTimer();
};
