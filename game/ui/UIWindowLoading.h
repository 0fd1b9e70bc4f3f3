// The loading screen's window: a plain window with nothing of its own. Nothing in the game opens
// it; it waits under the loading scene object, closed.
#pragma once

#include "game/core/ResourceNames.h"
#include "game/ui/UIWindowManager.h"

class UIWindowLoading final : public UIWindowOf<UIWindowLoading> {
public:
    static constexpr const char* kClassName = WindowName::kLoading;
    using UIWindowOf::UIWindowOf;
};
