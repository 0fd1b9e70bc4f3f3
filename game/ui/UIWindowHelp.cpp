/*
 * Shows one help page at a time out of mPages and plays the window sound on opening.
 */
#include "game/ui/UIWindowHelp.h"

#include "game/presentation/SoundManager.h"

void UIWindowHelp::OnAfterOpen() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_MenuWindow_Pop();
}

void UIWindowHelp::ShowPage(size_t tPage) {
    if (mPages.empty()) return;
    // The modulo does the wrapping for both arrows. With 3 pages, next from page 2 gives 3 % 3 =
    // 0, and previous from page 0 gives (0 + 3 - 1) % 3 = 2. The empty check above must come
    // first, as a modulo by zero is undefined.
    mPage = tPage % mPages.size();
    for (size_t i = 0; i < mPages.size(); ++i)
        if (engine::SceneObject* page = mPages[i].get()) page->setActive(i == mPage);
}

std::span<const HandlerRow<UIWindowHelp>> UIWindowHelp::Handlers() {
    static constexpr HandlerRow<UIWindowHelp> kRows[] = {
        Handler<&UIWindowHelp::Btn_NextPage>("Btn_NextPage"),
        Handler<&UIWindowHelp::Btn_PrevPage>("Btn_PrevPage"),
        Handler<&UIWindowHelp::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
