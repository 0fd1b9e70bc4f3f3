/*
 * Draws a random picture, dresses the window to match and only then opens it. The drawn index,
 * mWindow_Type, also selects the two app tiles and the store links, so all three must keep the
 * same order of games. After the first visible showing closes, control may pass on to the main
 * menu's free-coin button handler.
 */
#include "game/ui/UIWindowHouseAD.h"

#include "engine/app/Random.h"
#include "engine/ui/Image.h"
#include "game/match/GameManager.h"
#include "game/ui/UIWindowMain.h"

void UIWindowHouseAD::Open(bool tForce) {
    mWindow_Type = engine::random().range(0, static_cast<int>(mpHouseAD_Window_Spr.size()));
    if (engine::Image* picture = mpHouseAD_Window_Img.get())
        picture->sprite = mpHouseAD_Window_Spr[static_cast<size_t>(mWindow_Type)];
    // The tiles wrap round the three games: picture 2 shows tile 2 and then (2 + 1) % 3 = 0.
    for (size_t app = 0; app < mpHouseAD_App_Img.size(); ++app)
        if (engine::Image* tile = mpHouseAD_App_Img[app].get())
            tile->sprite = mpHouseAD_App_Spr[(static_cast<size_t>(mWindow_Type) + app) % mpHouseAD_App_Spr.size()];
    UIWindow::Open(tForce);
}

void UIWindowHouseAD::OnAfterClose() {
    if (!mIsClosingShown || !GameManager::mIsFirstOpen_HouseAD) return;
    // Cleared before the free-coin test, so the first showing is used up even when no coin is
    // ready.
    GameManager::mIsFirstOpen_HouseAD = false;
    if (GameManager::mIsReadyFreeCoin != 1) return;
    if (UIWindowMain* main = UIWindowMain::instance()) main->Btn_FreeCoin();
}

void UIWindowHouseAD::Btn_HouseAD_GoToApp(int tType) {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    // at() throws when mWindow_Type has no entry in the link table.
    const auto& links = gm->mStoreLinks.houseAd.at(static_cast<size_t>(mWindow_Type));
    gm->OpenLink(links[tType == 0 ? 0 : 1]);
}

void UIWindowHouseAD::Btn_HouseAD_Close() { Close(false); }

std::span<const HandlerRow<UIWindowHouseAD>> UIWindowHouseAD::Handlers() {
    static constexpr HandlerRow<UIWindowHouseAD> kRows[] = {
        Handler<&UIWindowHouseAD::Btn_HouseAD_Close>("Btn_HouseAD_Close"),
    };
    return kRows;
}
