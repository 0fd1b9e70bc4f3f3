/*
 * Shows how a match ended and leads the player out of it. Opening stops the play timer, shows and
 * reports the match's values, records new bests and may bring up the review question. The values
 * are read from the player's fighter, which therefore has to exist until GoToMainScene deletes it.
 * The bonus mark doubles as state: ShowMatchValues hides it, GetCoinReward shows it, and
 * GoToMainScene reads it to tell whether the bonus was taken.
 */
#include "game/ui/UIWindowResult.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/Flight_User.h"
#include "game/match/Achievements.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowGiveUp.h"
#include "game/ui/UIWindowReview.h"

namespace {

// The review question comes once a player has this many kills in all.
constexpr int32_t kReviewKills = 50;

// Sends one game-over event carrying a single parameter, so a match reports its values as several
// events. Without an analytics manager nothing is sent.
void GameOver(const char* tParameter, int32_t tValue) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::GameOver, tParameter, tValue);
}

void SetText(const engine::Ref<engine::TextLabel>& tLabel, std::string tText) {
    if (engine::TextLabel* label = tLabel.get()) label->text = std::move(tText);
}

// Shows tValue in tLabel and reports it under tParameter.
void ShowAndReport(engine::TextLabel* tLabel, const char* tParameter, int32_t tValue) {
    // A missing label stops only the display; the value is reported all the same.
    if (tLabel) tLabel->text = std::to_string(tValue);
    GameOver(tParameter, tValue);
}

void Show(const engine::Ref<engine::Image>& tMark, bool tShown) {
    if (engine::Image* mark = tMark.get()) mark->sceneObject().setActive(tShown);
}

// A mark that is not set counts as not shown, so GoToMainScene then reports a plain exit.
bool Shown(const engine::Ref<engine::Image>& tMark) {
    const engine::Image* mark = tMark.get();
    return mark && mark->sceneObject().activeSelf();
}

void SetSprite(const engine::Ref<engine::Image>& tImage, const engine::Sprite& tSprite) {
    if (engine::Image* image = tImage.get()) image->sprite = tSprite;
}

}  // namespace

// Sends the back key to NonCloseBack instead of a bare Close, which would leave the match's
// fighter and scene in place.
UIWindowResult::UIWindowResult(engine::SceneObject& tOwner) : UIWindowOf(tOwner) { mIsCanCloseESC = false; }

void UIWindowResult::Open(bool tForce) {
    const bool wasOpen = mIsOpen == true;
    UIWindow::Open(tForce);
    // A repeated unforced Open stops here, or the same match would be reported twice. A forced one
    // goes through everything again.
    if (wasOpen && !tForce) return;
    GameManager::mUse_Joystick = false;
    if (GameManager* gm = GameManager::instance()) gm->StopUserGamePlayTimer();
    ShowMatchValues();
    RecordBests();
    // The question whether to give up has no meaning once the match has ended, so one that is
    // still up is closed.
    if (GameManager::mIsActive_GiveUpPopUp)
        if (UIWindowGiveUp* giveUp = UIWindowGiveUp::instance()) giveUp->Close(false);
    // All three must hold: the review not yet cleared, enough kills over all matches, and no
    // question yet by mThisTimeReviewPop. At 49 total kills nothing opens; at 50 it does. It opens
    // after this window, and so lies on top of it.
    const bool reviewDue = GameManager::mReviewClear == 0 && GameManager::mUser_TotalKill >= kReviewKills &&
                           GameManager::mThisTimeReviewPop == 0;
    if (!reviewDue) return;
    if (UIWindowReview* review = UIWindowReview::instance()) review->Open(false);
}

void UIWindowResult::ShowMatchValues() {
    SetText(mResult_UserCoinText, std::to_string(GameManager::GetUser_Coin()));
    CachedManager* cached = CachedManager::instance();
    // May be null; the score, kills, level and coins are then shown and reported as 0, and the
    // picture stays as it was.
    const Flight_User* user = GameManager::mPlayerData.get();
    const auto type = static_cast<size_t>(GameManager::mActor_FlightType);
    if (cached) {
        SetText(cached->mResult_KiledByName_Text, cached->mUserKilledByNickName_String);
        // The picture goes by the type the fighter itself carries, the skill icon and name by
        // mActor_FlightType. Each index must lie within its table, since at() rejects one outside
        // it, and a negative type turns into a huge index.
        if (user) SetSprite(mFlight_Img, cached->mUserFlight_Sprite.at(static_cast<size_t>(user->mFlightType_Num)));
        SetSprite(mFlightSkill_Img, cached->mUserSkill_Sprite.at(type));
        SetText(mFlightSkill_Text, cached->mMainSkillName.at(type));
    }
    ShowAndReport(cached ? cached->mResult_Score_Text.get() : nullptr, AnalyticsCode::GameOver_Score, user ? user->mGetTotalExp : 0);
    ShowAndReport(cached ? cached->mResult_Kill_Text.get() : nullptr, AnalyticsCode::GameOver_Kill, user ? user->mKillCount : 0);
    ShowAndReport(cached ? cached->mResult_Level_Text.get() : nullptr, AnalyticsCode::GameOver_Level, user ? user->mFlight_Level : 0);
    ShowAndReport(cached ? cached->mResult_Coin_Text.get() : nullptr, AnalyticsCode::GameOver_Coin, user ? user->mGetTotalCoin : 0);
    GameOver(AnalyticsCode::GameOver_Special, GameManager::mActor_UseSpecialCount);

    // Undoes what GetCoinReward left behind after an earlier match: the video button returns, the
    // exit button moves back beside it and the bonus mark goes.
    if (engine::SceneObject* video = mCoinAd_Btn.get()) video->setActive(true);
    if (engine::RectTransform* exit = mResult_ExitBtn_Trans.get()) exit->anchoredPosition = kExitBesideBonus;
    Show(mUser_Bonus_Img, false);
}

// A value equal to the best is no new best.
void UIWindowResult::RecordBests() {
    const Flight_User* user = GameManager::mPlayerData.get();
    const int32_t score = user ? user->mGetTotalExp : 0;
    const int32_t kills = user ? user->mKillCount : 0;
    // With a best of 1200, a score of 1200 hides the mark and saves nothing, while 1201 shows it
    // and is saved.
    const bool bestScore = GameManager::mUser_BestScore < score;
    Show(mUser_BestScore_Img, bestScore);
    if (bestScore) {
        // Set before saving, because SaveData_BestScore takes no argument and has to find the new
        // value in the field.
        GameManager::mUser_BestScore = score;
        GameManager::SaveData_BestScore();
        Achievements::ReportBestScore(score);  // only while signed in
    }
    // Judged apart from the score, so a match can set either best, both or neither. Only the score
    // is passed on to the achievements.
    const bool bestKill = GameManager::mUser_BestKill < kills;
    Show(mUser_BestKill_Img, bestKill);
    if (bestKill) {
        GameManager::mUser_BestKill = kills;
        GameManager::SaveData_BestKill();
    }
}

void UIWindowResult::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_InterstitialAd(true);  // 0.2 s later
}

// Only asks for the video; no coins are given here. They come with GetCoinReward.
void UIWindowResult::Btn_CoinBonusAd() {
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_RewardAd(kRewardType);
}

void UIWindowResult::GetCoinReward() {
    // Hidden first, so the bonus cannot be asked for again from this result.
    if (engine::SceneObject* video = mCoinAd_Btn.get()) video->setActive(false);
    const Flight_User* user = GameManager::mPlayerData.get();
    if (CachedManager* cached = CachedManager::instance())
        SetText(cached->mResult_Coin_Text, std::to_string((user ? user->mGetTotalCoin : 0) + kBonusCoins));
    // Only the bonus is added to the balance here. The label above shows it together with the
    // match's coins: with 30 collected it reads 30 plus kBonusCoins, yet the 30 are not part of
    // this call.
    GameManager::SetChangeUser_Coin(kBonusCoins);
    if (engine::RectTransform* exit = mResult_ExitBtn_Trans.get()) exit->anchoredPosition = kExitAlone;
    Show(mUser_Bonus_Img, true);
    GameOver(AnalyticsCode::GameOver_Ad_Bonus, 0);
}

void UIWindowResult::GoToMainScene() {
    // A player who took the bonus has already been reported by GetCoinReward, so the exit event
    // stands for those who left without it.
    if (!Shown(mUser_Bonus_Img)) GameOver(AnalyticsCode::GameOver_Exit, 0);
    // The values on show and the bonus sum are read from this fighter, so it goes only now that
    // the player is leaving.
    if (GameManager* gm = GameManager::instance()) gm->DeleteUser_InGame();
    Close(false);
    GameSceneManager::ChangeScene(GameSceneManager::SceneType::Main, &UIWindowGiveUp::CloseInGameWindow);
}

void UIWindowResult::NonCloseBack() {
    // The exit button runs the same function, so both ways out report, clean up and change the
    // scene alike. The check keeps a press from leaving again once the window has closed.
    if (mIsOpen == true) GoToMainScene();
}

std::span<const HandlerRow<UIWindowResult>> UIWindowResult::Handlers() {
    // Static, since the caller receives a view of the table and not a copy.
    static constexpr HandlerRow<UIWindowResult> kRows[] = {
        Handler<&UIWindowResult::GoToMainScene>("GoToMainScene"),
        Handler<&UIWindowResult::Btn_CoinBonusAd>("Btn_CoinBonusAd"),
    };
    return kRows;
}
