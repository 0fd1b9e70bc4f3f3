// The player's fighter: flies at full speed toward the joystick heading, fires automatically,
// levels up from the EXP it earns (which is also the match score) and uses its special skill
// from the skill button. When destroyed it opens the continue window from level 6 up, else the
// result window; a continue brings it back with a share of its EXP.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "game/combat/FlightObjectControl.h"

class CachedManager;
class JoystickController;

class Flight_User : public FlightObjectControl {
public:
    using FlightObjectControl::FlightObjectControl;

    // --- Overrides of the fighter's virtual operations, in slot order ---
    // EXP for a destroyed fighter (tIsFlight, tName its nickname, tExp its level x 10) or a
    // destroyed score object (tExp its EXP). Kills count half toward the EXP, in full toward
    // the all-time score. Several levels can come at once; 45 is the last.
    void GetScore(int32_t tExp, bool tIsFlight, const std::string& tName) override;
    // A new fighter of type tFlightType_Num (0..5) at a random point; the side is always 0.
    void InitFlight(int32_t tFlightType_Num, int32_t tAllyNum) override;
    // The shared stat computation, then the player's body sprite and the eight skill gauges.
    void SetStat() override;
    // Back after death at a new random point, keeping Continue_Contain_EXPRate percent of the
    // EXP, at the level those EXP give and with one skill point per level above 1.
    void Continue_InitFlight() override;
    // The shared destroy animation; 0.15 s later the continue or the result window.
    void DoDestroyAni() override;
    // The end of the destroy animation: the same window choice, at once.
    void Dead_To_ReStart() override;

    // The skill button: nothing while the cooldown runs or once destroyed; else the type's skill.
    void Btn_UseSkill();
    // The special skill of each type with its sound: heal, laser, wingmen, shield, dash, bomb.
    void Active_Skill_0();
    void Active_Skill_1();
    void Active_Skill_2();
    void Active_Skill_3();
    void Active_Skill_4();
    void Active_Skill_5();
    // The banner naming the fighter just shot down; restarts its animation.
    void KilledAnimation(const std::string& tName);
    // Steering toward the joystick heading, the border clamp and the move of this frame.
    void ActorMoveUpdate();
    // Waits 0.15 s, then opens the window the level calls for.
    engine::Routine CheckDead();

    // Volleys, the skill button's cooldown fill and steering.
    void onUpdate() override;

    // --- Fields, in declaration order ---
    engine::Ref<JoystickController> mMoveJoystick;      // empty until the start
    engine::Ref<engine::Transform> mCameraFollowObject;  // the marker the camera follows
    engine::Vec3 mDirectionVector{};      // the joystick direction of this frame
    engine::Vec3 mLastDirectionVector{};  // the heading: the last non-zero direction, unit length
    engine::Vec3 mInputMoveVector{};      // nose minus body of this frame
    engine::Vec3 mLastMoveVector{};       // unit direction of travel, after the border clamp
    engine::Ref<engine::Image> mSkill_CoolTime_Img;    // the skill button's cooldown fill
    bool mIsActiveSkillBtn = false;                    // the special skill is shown as ready
    engine::Ref<engine::SceneObject> mAI_ContactArea;  // "UserArea": on while the fighter flies

    static constexpr float kBorder = 148.5f;        // the fighter's centre stays within +-kBorder
    static constexpr int32_t kContinueLevel = 6;    // from this level a death offers a continue
    static constexpr float kCheckDeadDelay = 0.15f;

private:
    // Opens the result window below level 6 and the continue window from it, unless it is up.
    void OpenDeathWindow();
    // A random point of the arena for the fighter, with the camera rig put on it too.
    void PlaceAtRandomPoint();
    void SetContactArea(bool tOn);
    // The HUD: level and skill-point labels, the EXP label and bar.
    void ShowLevelLabels(CachedManager& cached) const;
    void ShowExpLabel() const;
    // The bar's way from the level's threshold to the next one; full at the top level.
    void ShowExpGauge(CachedManager& cached) const;
    // The skill-upgrade panel up or down; the ranking button and the EXP frame the reverse.
    void ShowSkillUpPanel(CachedManager& cached, bool tUp) const;
    void ShowSkillGauges(CachedManager& cached) const;
};

// The skill-point label: "SKILL POINT : 3".
std::string SkillPointText(int32_t tPoints);
// A stat's gauge fill at its upgrade level: 0.14 per level, from 0.015 at level 0 to 0.995 at 7.
float SkillGaugeFill(int32_t tLevel);
// The EXP bar's fill at tLevel (1..44): how far tExp has come from the level's threshold to the
// next one.
float ExpGaugeFill(const std::array<int32_t, kMaxFlightLevel>& tLevelUp_EXP, int32_t tLevel, int32_t tExp);
