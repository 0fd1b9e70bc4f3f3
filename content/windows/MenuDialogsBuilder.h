// The small windows over the main menu, each a dialog panel with its title bar and close button
// over a dimmed screen: the quit question (UIWindowExit), the trial question
// (UIWindowTrialQuestion), the free-coin reward (UIWindowFreeCoin), the house advertisement
// (UIWindowHouseAD), the games service's screen (UIWindowGamesService), the help pages
// (UIWindowHelp) and the options (UIWindowOption). They share one canvas above the menu and fill
// the scene registry's dialog labels 0 (quit) and 3 (trial).
//
//   MenuDialogs dialogs = MenuDialogsBuilder::Build(mainScene, book, cached);
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasScaler;
}  // namespace engine
class CachedManager;
class SpriteBook;
class UIWindowExit;
class UIWindowFreeCoin;
class UIWindowGamesService;
class UIWindowHelp;
class UIWindowHouseAD;
class UIWindowOption;
class UIWindowTrialQuestion;

struct MenuDialogs {
    engine::Ref<engine::SceneObject> root;  // their canvas
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<UIWindowExit> exit;
    engine::Ref<UIWindowTrialQuestion> trialQuestion;
    engine::Ref<UIWindowFreeCoin> freeCoin;
    engine::Ref<UIWindowHouseAD> houseAd;
    engine::Ref<UIWindowGamesService> gamesService;
    engine::Ref<UIWindowHelp> help;
    engine::Ref<UIWindowOption> option;
};

class MenuDialogsBuilder {
public:
    // Builds the dialogs under tParent (the main-menu scene object); the window registry puts
    // each into its initial state (closed).
    static MenuDialogs Build(engine::Transform& tParent, const SpriteBook& tBook, CachedManager& tCached);
};
