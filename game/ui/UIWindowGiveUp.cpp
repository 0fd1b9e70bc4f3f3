/*
 * Asks for confirmation before leaving a match and carries the departure out. A flag in
 * GameManager is up from just before the window opens until after it has closed. Giving up removes
 * the player, closes this window, asks for an interstitial and starts the scene change, which is
 * handed CloseInGameWindow to run later.
 */
#include "game/ui/UIWindowGiveUp.h"

#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowInGame.h"

void UIWindowGiveUp::OnBeforeOpen() { GameManager::mIsActive_GiveUpPopUp = true; }

void UIWindowGiveUp::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
}

// Pairs with OnBeforeOpen; both buttons reach it through Close, so "no" and giving up lower the
// flag alike.
void UIWindowGiveUp::OnAfterClose() { GameManager::mIsActive_GiveUpPopUp = false; }

void UIWindowGiveUp::DoGiveUp_Btn() {
    if (GameManager* gm = GameManager::instance()) gm->DeleteUser_InGame();
    Close(false);
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_InterstitialAd(false);
    // The HUD is not closed here but by the callback, so it stays up while the change begins.
    GameSceneManager::ChangeScene(GameSceneManager::SceneType::Main, &UIWindowGiveUp::CloseInGameWindow);
}

void UIWindowGiveUp::Btn_Close() { Close(false); }

void UIWindowGiveUp::CloseInGameWindow() {
    if (UIWindowInGame* hud = UIWindowInGame::instance()) hud->Close(false);
}

std::span<const HandlerRow<UIWindowGiveUp>> UIWindowGiveUp::Handlers() {
    static constexpr HandlerRow<UIWindowGiveUp> kRows[] = {
        Handler<&UIWindowGiveUp::DoGiveUp_Btn>("DoGiveUp_Btn"),
        Handler<&UIWindowGiveUp::Btn_Close>("Btn_Close"),
    };
    return kRows;
}
