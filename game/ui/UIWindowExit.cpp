/*
 * Asks before quitting and reports the player's choice to analytics. The two answers take
 * different routes: Btn_GameExit reports, saves and quits without closing the window, while a
 * refusal passes through Close, which takes the half banner down and reports the cancel.
 */
#include "game/ui/UIWindowExit.h"

#include "engine/app/Application.h"
#include "game/match/GameManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"

namespace {

void ExitEvent(const char* tParameter) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::Exit, tParameter, 0);
}

}  // namespace

void UIWindowExit::OnBeforeOpen() {
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_HalfAd();
}

void UIWindowExit::Close(bool tForce) {
    const bool wasOpen = mIsOpen == true;
    UIWindow::Close(tForce);
    // wasOpen was read before the base Close cleared mIsOpen; a repeated Close, or a forced one,
    // is no refusal and reports nothing.
    if (tForce || !wasOpen) return;
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Close_HalfAd();
    ExitEvent(AnalyticsCode::Exit_Cancle);
}

// The quit handlers save once more as the app ends.
void UIWindowExit::Btn_GameExit() {
    ExitEvent(AnalyticsCode::Exit_OK);
    GameManager::SaveData();
    engine::Application::quit();
}

void UIWindowExit::Btn_MoreGame() {
    // The event below goes out even when no GameManager exists to open the link.
    if (GameManager* gm = GameManager::instance()) gm->OpenLink(gm->mStoreLinks.maker);
    ExitEvent(AnalyticsCode::Exit_MoreGame);
}

void UIWindowExit::Btn_WindowClose() { Close(false); }

std::span<const HandlerRow<UIWindowExit>> UIWindowExit::Handlers() {
    static constexpr HandlerRow<UIWindowExit> kRows[] = {
        Handler<&UIWindowExit::Btn_GameExit>("Btn_GameExit"),
        Handler<&UIWindowExit::Btn_MoreGame>("Btn_MoreGame"),
        Handler<&UIWindowExit::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
