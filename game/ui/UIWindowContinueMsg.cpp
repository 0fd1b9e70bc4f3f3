/*
 * Runs the paid-continue question from opening to one of two ends. Opening resets the gauge,
 * silences the music and starts a timer routine that lowers mGuageNum, while the frame update
 * moves the bar after it. Paying puts the player's fighter back in play and closes; declining, by
 * button, back key or timeout, goes through Btn_CancleContinue, which opens the result. Both ends
 * meet in Close, which reports the outcome from mIsContinue.
 */
#include "game/ui/UIWindowContinueMsg.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowResult.h"

namespace {

constexpr int32_t kPriceStep = 50;

void Retry(const char* tParameter, int32_t tValue) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->CustomEvent(AnalyticsCode::Retry, tParameter, tValue);
}

}  // namespace

UIWindowContinueMsg::UIWindowContinueMsg(engine::SceneObject& tOwner) : UIWindowOf(tOwner) {
    mIsCanCloseESC = false;
}

// With no continue bought yet the price is 50 * (0 + 1) = 50; after two it is 150.
int32_t UIWindowContinueMsg::ContinuePrice() { return kPriceStep * (GameManager::mContinueCount + 1); }

void UIWindowContinueMsg::Open(bool tForce) {
    UIWindow::Open(tForce);
    GameManager::mUse_Joystick = false;
}

void UIWindowContinueMsg::OnBeforeOpen() {
    if (engine::TextLabel* cost = mContinueCost_Text.get()) cost->text = std::to_string(ContinuePrice());
    if (engine::TextLabel* coins = mContinue_UserCoinText.get()) coins->text = std::to_string(GameManager::GetUser_Coin());
    mGuageNum = 1.0f;
    if (engine::Image* gauge = mContinueGuage_Img.get()) gauge->fillAmount = 1.0f;
    mIsContinueTime = true;
    mIsContinue = false;
    GameManager::mIsActive_Continue = true;
    SoundManager::StopBGMSound();
}

void UIWindowContinueMsg::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
    const Flight_User* user = GameManager::mPlayerData.get();
    Retry(AnalyticsCode::Retry_Level, user ? user->mFlight_Level : 0);
    // A forced Open of a window already open finds the timer running and keeps it; OnBeforeOpen
    // has put mGuageNum back to 1, so the count starts over without a second routine.
    if (!mContinueTimer || !isRoutineRunning(mContinueTimer)) mContinueTimer = startRoutine(ContinueTimer());
}

engine::Routine UIWindowContinueMsg::ContinueTimer() {
    while (mIsContinueTime) {
        // After 66 steps about 0.01 is left and the 67th goes below zero; the first step has no
        // wait before it, so 66 waits of 0.1 s make the 6.6 s.
        mGuageNum -= kGuageStep;
        if (mGuageNum > 0) {
            co_await engine::Wait(kStepSeconds);
            continue;
        }
        // The glide only nears its target, so the empty bar is set outright.
        if (engine::Image* gauge = mContinueGuage_Img.get()) gauge->fillAmount = 0;
        Btn_CancleContinue();
        co_return;
    }
}

void UIWindowContinueMsg::onUpdate() {
    if (!mIsContinueTime) return;
    if (engine::Image* gauge = mContinueGuage_Img.get()) gauge->fillAmount += (mGuageNum - gauge->fillAmount) * kGlide;
}

void UIWindowContinueMsg::Btn_DoContinue_Coin() {
    // Taken before mContinueCount rises below, which would already give the price of the next
    // continue.
    const int32_t price = ContinuePrice();
    if (!GameManager::IsCheckCoin(price)) return;
    GameManager::SetChangeUser_Coin(-price);
    // Set before Close, which chooses between the paid and the declined event by it.
    mIsContinue = true;
    GameManager::SaveData_Coin();
    if (UIWindowResult* result = UIWindowResult::instance())
        if (engine::TextLabel* coins = result->mResult_UserCoinText.get())
            coins->text = std::to_string(GameManager::GetUser_Coin());
    ++GameManager::mContinueCount;
    if (Flight_User* user = GameManager::mPlayerData.get()) user->Continue_InitFlight();
    Close(false);
    SoundManager::BGM_Game();
}

void UIWindowContinueMsg::Btn_CancleContinue() {
    if (UIWindowResult* result = UIWindowResult::instance()) {
        result->InitWindow();
        result->Open(false);
    }
    Close(false);
}

void UIWindowContinueMsg::NonCloseBack() {
    // During the close clip mIsOpen is already false, so a back key pressed then cannot open the
    // result after a paid continue.
    if (mIsOpen == true) Btn_CancleContinue();
}

void UIWindowContinueMsg::Close(bool tForce) {
    // Read first because the base Close clears mIsOpen.
    const bool wasOpen = mIsOpen == true;
    UIWindow::Close(tForce);
    // The window's initial forced close at launch is no decline.
    if (!wasOpen) return;
    Retry(mIsContinue ? AnalyticsCode::Retry_OK : AnalyticsCode::Retry_Cancle, GameManager::mContinueCount);
}

// The countdown ends with the close itself, not after the window's close clip: run out during
// the clip, it would hand a paid continue over to the result.
void UIWindowContinueMsg::OnBeforeClose() {
    mIsContinueTime = false;
    if (mContinueTimer) stopRoutine(mContinueTimer);
    mContinueTimer.reset();
}

void UIWindowContinueMsg::OnAfterClose() { GameManager::mIsActive_Continue = false; }

std::span<const HandlerRow<UIWindowContinueMsg>> UIWindowContinueMsg::Handlers() {
    static constexpr HandlerRow<UIWindowContinueMsg> kRows[] = {
        Handler<&UIWindowContinueMsg::Btn_DoContinue_Coin>("Btn_DoContinue_Coin"),
        Handler<&UIWindowContinueMsg::Btn_CancleContinue>("Btn_CancleContinue"),
    };
    return kRows;
}
