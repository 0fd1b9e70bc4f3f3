// The HUD window of a match. Every change to the in-game scene opens it: as it opens it hides
// the shot-down banner, empties the EXP bar and shows level 1 with no skill points. Its buttons
// use the player's special skill and show or hide the ranking rows; keys 1 to 8 press the
// upgrade buttons while the upgrade panel is up; the back key asks whether to give up, since
// the HUD itself never closes on it. It also owns the shot-down banner's animation.
#pragma once

#include <array>
#include <span>

#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Animator;
}  // namespace engine

class UIWindowInGame final : public UIWindowOf<UIWindowInGame> {
public:
    static constexpr const char* kClassName = WindowName::kInGame;

    explicit UIWindowInGame(engine::SceneObject& tOwner);

    void OnBeforeOpen() override;
    // The give-up question, while the HUD is open, the main menu is not and mUIIntro is off.
    void NonCloseBack() override;

    // Buttons. Btn_Skill does nothing without a player's fighter.
    void Btn_Skill();
    void Btn_RankClose();
    // "Btn_Skill" and "Btn_RankClose", for the builder to bind.
    static std::span<const HandlerRow<UIWindowInGame>> Handlers();

    // Keys 1 to 8 press mSkillUpButtons while the upgrade panel (CachedManager.mSkillUP_Menu) is up.
    void onUpdate() override;

    // Gives the banner's animator (CachedManager.mKilledAnimator) its state "KilledAni": the
    // banner pops in, stays kKilledAniSeconds in all and switches itself off. Every kill plays
    // it from its start. It runs on real time.
    static void AddKilledAni(engine::Animator& tAnimator);
    static constexpr float kKilledAniSeconds = 2.5f;

    engine::Ref<engine::SceneObject> mRankObject;  // the live ranking's rows
    engine::Ref<engine::SceneObject> mUIIntro;     // an intro overlay: while active, the back key does nothing
    std::array<engine::Ref<engine::Button>, 8> mSkillUpButtons;  // "SkillUP_Btn_0" .. "SkillUP_Btn_7"
};
