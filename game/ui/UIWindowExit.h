// The quit question the back key asks in the main menu. Yes saves everything and quits the game;
// no, or the back key again, closes the window. Its third button leads to the maker's other
// games and leaves the window open. The half banner shows while it is open.
#pragma once

#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

class UIWindowExit final : public UIWindowOf<UIWindowExit> {
public:
    static constexpr const char* kClassName = WindowName::kExit;

    using UIWindowOf::UIWindowOf;

    void OnBeforeOpen() override;
    // Closing an open window, unforced (its close button, the back key), counts as declining.
    void Close(bool tForce = false) override;

    void Btn_GameExit();
    void Btn_MoreGame();
    void Btn_WindowClose();
    static std::span<const HandlerRow<UIWindowExit>> Handlers();
};
