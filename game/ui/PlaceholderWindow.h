// A window whose own rules are still to come (the options, the help page): a panel with its
// title and a close button, filed under the name its class will have, so the buttons that open
// it and the back key already work. It plays the window sound as it opens, as both will.
#pragma once

#include <span>

#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindow.h"

class PlaceholderWindow final : public UIWindow {
public:
    // tClassName outlives the window (a WindowName entry).
    PlaceholderWindow(engine::SceneObject& tOwner, const char* tClassName) : UIWindow(tOwner, tClassName) {}

    void OnAfterOpen() override;

    void Btn_WindowClose() { Close(false); }
    static std::span<const HandlerRow<PlaceholderWindow>> Handlers();
};
