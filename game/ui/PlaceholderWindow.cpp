/*
 * Adds a pop sound, when a sound manager exists, and a bindable close button to the opening and
 * closing inherited from UIWindow.
 */
#include "game/ui/PlaceholderWindow.h"

#include "game/presentation/SoundManager.h"

void PlaceholderWindow::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
}

std::span<const HandlerRow<PlaceholderWindow>> PlaceholderWindow::Handlers() {
    static constexpr HandlerRow<PlaceholderWindow> kRows[] = {
        Handler<&PlaceholderWindow::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
