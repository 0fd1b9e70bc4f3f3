// The in-match HUD window (UIWindowInGame): joystick, special-skill button, EXP bar with the
// level and skill-point labels, the skill-upgrade panel, the live ranking panel, the shot-down
// banner and the mini-map, laid out on a 1280 x 720 reference canvas for landscape screens (the
// canvas manager scales it to the screen), drawn from the art forge's UI sprites, and registered
// in the scene registry (CachedManager) for the gameplay code. Its buttons are bound to the
// window's handlers and the upgrade buttons to the match controller's.
//
//   Hud hud = HudBuilder::Build(inGameUiParent, book, cached, {.controlRight = true}, gameManager);
#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class CanvasScaler;
class RectTransform;
}  // namespace engine
class CachedManager;
class GameManager;
class MiniMap;
class SpriteBook;
class UIWindowInGame;

struct HudOptions {
    bool controlRight = false;  // the joystick lower right and the skill button lower left
};

struct Hud {
    engine::Ref<engine::SceneObject> root;           // the HUD canvas
    engine::Ref<UIWindowInGame> window;               // on the root
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::Button> skillButton;          // "Btn_Skill"
    engine::Ref<engine::RectTransform> joystick;      // the joystick's base and the skill button,
    engine::Ref<engine::RectTransform> skill;         // moved to the places below at match start
    // Where they go by the control side: empty rectangles beside them.
    engine::Ref<engine::RectTransform> joystickLeft, joystickRight, skillLeft, skillRight;
    engine::Ref<engine::Button> rankToggleButton;     // "Btn_RankClose": the ranking header
    engine::Ref<engine::SceneObject> rankRows;        // the ranking panel's rows, shown or hidden
    std::array<engine::Ref<engine::Button>, 8> upgradeButtons;  // "SkillUP_Btn_0" .. "SkillUP_Btn_7"
    engine::Ref<MiniMap> miniMap;
};

class HudBuilder {
public:
    static constexpr engine::Vec2 kReference{1280, 720};
    // The lit plate under the player's own row of the ranking: deep enough that the row's white
    // name and gold score stay readable on it.
    static constexpr engine::Color kOwnRow = engine::Color::rgb(0x1d6fb8, 0.6f);

    // Builds the HUD window under tParent and fills tCached's HUD members. The upgrade panel and
    // the banner start hidden; the window is put into its initial state (closed) by the window
    // registry. The upgrade buttons call tGameManager's handlers (none: they stay unbound).
    static Hud Build(engine::Transform& tParent, const SpriteBook& tBook, CachedManager& tCached,
                     const HudOptions& tOptions, GameManager* tGameManager = nullptr);

    // Display names of the eight upgradable stats, in skill order, in both languages.
    struct StatName {
        const char* korean;
        const char* english;
    };
    static const std::array<StatName, 8>& StatNames();
};
