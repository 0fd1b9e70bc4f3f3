/*
 * Pays the free coins as the window closes, not when a button is pressed. Btn_GetCoin merely
 * closes; GetReward_VideoAD only sets mIsGetReward and shows the second page, and the close then
 * pays kVideoCoins instead of kCoins. The same close hides the free-coin button, shows the
 * countdown and starts a new cooldown.
 */
#include "game/ui/UIWindowFreeCoin.h"

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/match/GameManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIWindowMain.h"

void UIWindowFreeCoin::OnBeforeOpen() {
    ShowPage(0);
    // Cleared on each opening, or a video reward from last time would count for this pickup too.
    mIsGetReward = false;
}

// A plain pickup is followed by an interstitial at once.
void UIWindowFreeCoin::OnBeforeClose() {
    // UIWindow::Close clears mIsOpen only after this hook, so it still tells whether the window
    // was open; a forced Close of one never opened must pay nothing.
    if (mIsOpen != true) return;
    GameManager::SetChangeUser_Coin(mIsGetReward ? kVideoCoins : kCoins);
    if (!mIsGetReward)
        if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_InterstitialAd(false);
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::FreeCoin,
                               mIsGetReward ? AnalyticsCode::FreeCoin_Ad_Get : AnalyticsCode::FreeCoin_Get, 0);
    if (UIWindowMain* main = UIWindowMain::instance()) main->GetCoinEffect();
    FreeCoinTimerManager* timer = FreeCoinTimerManager::instance();
    if (timer) {
        if (engine::SceneObject* button = timer->mFreeCoinBtn_Object.get()) button->setActive(false);
        if (engine::SceneObject* countdown = timer->mFreeCoinTimer_Object.get()) countdown->setActive(true);
    }
    // The next free coin waits a full cooldown from now.
    GameManager::mExitDataTime = engine::DateTime::now().toString();
    GameManager::mIsReadyFreeCoin = 0;
    // The cooldown length comes from the timer manager; without one the old mFreeCoinExtraTimer
    // stays.
    if (timer) GameManager::mFreeCoinExtraTimer = timer->mFreeCoinCoolTime;
}

void UIWindowFreeCoin::Btn_GetCoin() { Close(false); }

void UIWindowFreeCoin::Btn_PlayRewardAD() {
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_RewardAd(kRewardType);
}

void UIWindowFreeCoin::GetReward_VideoAD() {
    mIsGetReward = true;
    ShowPage(1);
}

void UIWindowFreeCoin::ShowPage(size_t tPage) {
    for (size_t i = 0; i < mFreeCoinWindow.size(); ++i)
        if (engine::SceneObject* page = mFreeCoinWindow[i].get()) page->setActive(i == tPage);
}

std::span<const HandlerRow<UIWindowFreeCoin>> UIWindowFreeCoin::Handlers() {
    static constexpr HandlerRow<UIWindowFreeCoin> kRows[] = {
        Handler<&UIWindowFreeCoin::Btn_GetCoin>("Btn_GetCoin"),
        Handler<&UIWindowFreeCoin::Btn_PlayRewardAD>("Btn_PlayRewardAD"),
    };
    return kRows;
}
