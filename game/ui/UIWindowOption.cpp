/*
 * Lets the player flip the options, which live in GameManager's static fields; the window holds no
 * copy and redraws its marks from those fields after each flip. Sound is also applied on the spot,
 * while the control side and the mini-map are only stored. Signing in or out is handed to
 * GoogleManager, whose callbacks set the signed-in flag and the indicator together.
 */
#include "game/ui/UIWindowOption.h"

#include "engine/ui/Image.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/GoogleManager.h"

namespace {

// Switches the mark's whole scene object on or off. A mark that is not set is skipped, so a scene
// may leave one out.
void Show(const engine::Ref<engine::Image>& tMark, bool tShown) {
    if (engine::Image* mark = tMark.get()) mark->sceneObject().setActive(tShown);
}

}  // namespace

void UIWindowOption::OnBeforeOpen() {
    ShowMarks();
    Show(mGoogleLogin_Img, !GameManager::mIsGoogleLogin);
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Show_HalfAd();
}

void UIWindowOption::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
}

void UIWindowOption::Close(bool tForce) {
    // Read before the base Close runs, because that call is what changes the open state.
    const bool wasOpen = mIsOpen == true;
    UIWindow::Close(tForce);
    // The banner is taken away only for a window that really was open. The forced close at
    // start-up and a repeated Close leave it alone, since another window may be showing it by
    // then.
    if (tForce || !wasOpen) return;
    if (AdvertiseManager* ads = AdvertiseManager::instance()) ads->Close_HalfAd();
}

// The buttons change the options in memory only; this is where they are written, once per closing
// however many were pressed.
void UIWindowOption::OnAfterClose() { GameManager::SaveData_Option(); }

// Both control marks are drawn from the one flag, so right and left can never be shown together.
void UIWindowOption::ShowMarks() {
    Show(mSound_CheckImg, GameManager::mIsSound_On);
    Show(mControl_RightCheckImg, GameManager::mIsControl_Right);
    Show(mControl_LeftCheckImg, !GameManager::mIsControl_Right);
    Show(mMiniMap_CheckImg, GameManager::mIsMiniMap_On);
}

void UIWindowOption::Btn_Sound() {
    GameManager::mIsSound_On = !GameManager::mIsSound_On;
    ShowMarks();
    // Comes after the flip, so the listener gets the new value: from on, the flag turns false, the
    // mark goes and the listener is given false.
    GameManager::SetAudioListener(GameManager::mIsSound_On);
}

void UIWindowOption::Btn_Control() {
    GameManager::mIsControl_Right = !GameManager::mIsControl_Right;
    ShowMarks();
}

void UIWindowOption::Btn_MiniMap() {
    GameManager::mIsMiniMap_On = !GameManager::mIsMiniMap_On;
    ShowMarks();
}

void UIWindowOption::Btn_GoogleLogin() {
    GoogleManager* google = GoogleManager::instance();
    if (!google) return;
    if (GameManager::mIsGoogleLogin) {
        // The flag stays true until Logout_Done runs, so the window goes on showing the player as
        // signed in while the service is working.
        google->Option_GoogleLogout(engine::Callback::member<&UIWindowOption::Logout_Done>(*this));
        return;
    }
    google->Option_GoogleLogin(engine::Callback::member<&UIWindowOption::Login_Success>(*this),
                               engine::Callback::member<&UIWindowOption::Login_Fail>(*this));
    // A player the service still had signed in is signed in again at once, with neither action.
    Show(mGoogleLogin_Img, !GameManager::mIsGoogleLogin);
}

void UIWindowOption::Login_Success() {
    Show(mGoogleLogin_Img, false);
    GameManager::mIsGoogleLogin = true;
}

void UIWindowOption::Login_Fail() {
    Show(mGoogleLogin_Img, true);
    GameManager::mIsGoogleLogin = false;
}

// Signing out ends in the same state as a failed sign-in, flag false and indicator shown, so that
// step is shared. The toast belongs to the sign-out alone.
void UIWindowOption::Logout_Done() {
    Login_Fail();
    if (GameManager* gm = GameManager::instance()) gm->ToastMessage(GameManager::mIsKorean ? "- 로그아웃 -" : "- Logout -");
}

std::span<const HandlerRow<UIWindowOption>> UIWindowOption::Handlers() {
    // Static, because the returned span points into this table and must outlive the call.
    static constexpr HandlerRow<UIWindowOption> kRows[] = {
        Handler<&UIWindowOption::Btn_Sound>("Btn_Sound"),
        Handler<&UIWindowOption::Btn_Control>("Btn_Control"),
        Handler<&UIWindowOption::Btn_MiniMap>("Btn_MiniMap"),
        Handler<&UIWindowOption::Btn_GoogleLogin>("Btn_GoogleLogin"),
        Handler<&UIWindowOption::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
