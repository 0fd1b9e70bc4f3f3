// The options: sound, which is muted or heard again at once; the control side and the mini-map,
// which the next match start lays out; and the games-service sign-in. The half banner shows
// while the window is open, and the options are saved every time it has closed.
#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Image;
}  // namespace engine

class UIWindowOption final : public UIWindowOf<UIWindowOption> {
public:
    static constexpr const char* kClassName = WindowName::kOption;

    using UIWindowOf::UIWindowOf;

    // The marks as the options stand, the sign-in indicator, the half banner.
    void OnBeforeOpen() override;
    void OnAfterOpen() override;
    // Closing the open window, unforced, takes the half banner away.
    void Close(bool tForce = false) override;
    // Also after the forced close at start-up, so the saved state must be loaded by then.
    void OnAfterClose() override;

    void Btn_Sound();
    void Btn_Control();
    void Btn_MiniMap();
    // Signs out when signed in (with a toast), else asks the games service to sign in; the
    // indicator follows the answer when it comes.
    void Btn_GoogleLogin();
    void Btn_WindowClose() { Close(false); }
    static std::span<const HandlerRow<UIWindowOption>> Handlers();

    engine::Ref<engine::Image> mSound_CheckImg;
    engine::Ref<engine::Image> mControl_RightCheckImg;
    engine::Ref<engine::Image> mControl_LeftCheckImg;
    engine::Ref<engine::Image> mMiniMap_CheckImg;
    engine::Ref<engine::Image> mGoogleLogin_Img;  // shown while signed out

private:
    void ShowMarks();
    void Login_Success();
    void Login_Fail();
    void Logout_Done();
};
