// The help pages: how to steer and fire with each kind of control, the six fighters and their
// special skills, and the grades, coins and continues. Its arrows leaf through the pages; it
// opens on the first page with the window sound.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

class UIWindowHelp final : public UIWindowOf<UIWindowHelp> {
public:
    static constexpr const char* kClassName = WindowName::kHelp;

    using UIWindowOf::UIWindowOf;

    void OnBeforeOpen() override { ShowPage(0); }
    void OnAfterOpen() override;

    // The next or the previous page, round from the last to the first and back.
    void Btn_NextPage() { ShowPage(mPage + 1); }
    void Btn_PrevPage() { ShowPage(mPage + mPages.size() - 1); }
    void Btn_WindowClose() { Close(false); }
    static std::span<const HandlerRow<UIWindowHelp>> Handlers();

    std::vector<engine::Ref<engine::SceneObject>> mPages;
    size_t mPage = 0;  // the page shown

private:
    void ShowPage(size_t tPage);
};
