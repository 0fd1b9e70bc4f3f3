// The main menu (UIWindowMain) over the running arena: the game's title, the fighter on its
// scope between the carousel arrows with its lock, condition panel and unlock button, the
// special skill and the bullet preview, the coin counter with the free-coin button or its
// countdown, the nickname field with its dice, the big start button, and a row of round buttons
// to the other windows and services. Laid out on the 1280 x 720 reference canvas from the art
// forge's sprites, in Korean or English by the language the start-up chooses. It fills the
// scene registry's main-menu members and the free-coin timer's widgets, and binds the window's
// handlers.
//
//   MainMenu menu = MainWindowBuilder::Build(mainScene, book, cached, hud, {.intro = intro}, timer);
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class CanvasScaler;
class InputField;
}  // namespace engine
class CachedManager;
class FreeCoinTimerManager;
class SpriteBook;
class UIWindowMain;
struct Hud;

struct MainMenuOptions {
    // While active, the back key does nothing in the menu (the launch's intro).
    engine::Ref<engine::SceneObject> intro;
};

struct MainMenu {
    engine::Ref<engine::SceneObject> root;  // the menu's canvas
    engine::Ref<UIWindowMain> window;       // on the root
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::InputField> nickName;
    engine::Ref<engine::Button> startButton;  // "Btn_GameStart"
};

class MainWindowBuilder {
public:
    // Builds the menu under tParent (the main-menu scene object). The HUD's controls and their
    // places come from tHud; the free-coin button and countdown go to tFreeCoin when given.
    // The window is put into its initial state (closed) by the window registry.
    static MainMenu Build(engine::Transform& tParent, const SpriteBook& tBook, CachedManager& tCached, const Hud& tHud,
                          const MainMenuOptions& tOptions, FreeCoinTimerManager* tFreeCoin);
};
