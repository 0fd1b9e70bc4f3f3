// The question whether to abandon the running match, asked by the HUD's back key. The match
// goes on while it is up; the back key closes it as a "no". Giving up records nothing, shows an
// interstitial at once and fades back to the main menu, closing the HUD only under the cover.
#pragma once

#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

class UIWindowGiveUp final : public UIWindowOf<UIWindowGiveUp> {
public:
    static constexpr const char* kClassName = WindowName::kGiveUp;
    using UIWindowOf::UIWindowOf;

    void OnBeforeOpen() override;
    void OnAfterOpen() override;
    void OnAfterClose() override;

    // Buttons: give up, and "no" (a plain close).
    void DoGiveUp_Btn();
    void Btn_Close();
    static std::span<const HandlerRow<UIWindowGiveUp>> Handlers();

    // The after-fade action of the way back to the menu, shared with the result window.
    static void CloseInGameWindow();
};
