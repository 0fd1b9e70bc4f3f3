// The house advertisement: one of three pictures of the maker's other games, picked at random at
// every opening, each with two app buttons. The main menu shows it by itself at its first opening in a run; closing that
// showing hands over to the free-coin window when a free coin is ready.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/Sprite.h"
#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Image;
}  // namespace engine

class UIWindowHouseAD final : public UIWindowOf<UIWindowHouseAD> {
public:
    static constexpr const char* kClassName = WindowName::kHouseAD;

    using UIWindowOf::UIWindowOf;

    // Picks the picture on every call, forced or not, then opens.
    void Open(bool tForce = false) override;
    void OnBeforeClose() override { mIsClosingShown = mIsOpen == true; }
    // The first showing of the run is over: the free coin follows when one is ready. A close of
    // a window that was not showing (the forced one at start-up) does nothing, or it would take
    // the ready free coin into a window nobody sees.
    void OnAfterClose() override;

    // The store page of app tType (0 the first, any other value the second) of the picture shown.
    void Btn_HouseAD_GoToApp(int tType);
    void Btn_HouseAD_Close();
    static std::span<const HandlerRow<UIWindowHouseAD>> Handlers();

    engine::Ref<engine::Image> mpHouseAD_Window_Img;
    std::array<engine::Sprite, 3> mpHouseAD_Window_Spr;
    // The tiles of the two apps the picture shows, from the tiles of the three games: picture i
    // advertises game i and the one after it.
    std::array<engine::Ref<engine::Image>, 2> mpHouseAD_App_Img;
    std::array<engine::Sprite, 3> mpHouseAD_App_Spr;
    int32_t mWindow_Type = 0;  // the picture shown

private:
    bool mIsClosingShown = false;  // the close under way is of a window that was open
};
