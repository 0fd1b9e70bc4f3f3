// The wingmen of a type-2 fighter: up to four that hang from this component's own transform (the
// pivot), circle the owner and fire volleys of their own for the owner, who is credited with
// their hits. How many come out follows the owner's grade at the summon.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

class FlightObjectControl;

class SubFlightControl : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Summons the wingmen for tTime seconds.
    void ActiveSkill_SubFlight(float tTime);
    // Dismisses the wingmen (also when the owner dies).
    void DeActiveSkill_SubFlight();
    // Takes grade and side from the owner, resets the rotations and hides every wingman.
    void InitSubFlight();
    // Shows the wingmen of the grade at their places.
    void SetFlightTrans();
    // Every wingman fires toward the fire-direction marker, as seen from wingman 0.
    void SetFireDirection();
    void DoFireAttack();
    engine::Routine Skill_Duration(float tTime);
    engine::Routine AttackCooltimeCheckUpdate();

    void onUpdate() override;

    bool mIsCanAttack() const { return mCurrentAttackSpeedTimer <= 0; }

    // Fields, in declaration order. The wingmen's HP, crash damage and critical are carried
    // but play no part: nothing damages a wingman, and the owner's critical decides its hits.
    int32_t mAllyNum = 0;
    int32_t mCurrentHP = 0;
    int32_t mMaxHP = 120;
    int32_t mMissileDamage = 15;
    int32_t mBodyDamage = 30;
    float mAttackCoolTime = 1;
    int32_t mCritical = 15;
    int32_t mSkillGrade = 0;
    std::array<engine::Ref<engine::Transform>, 4> mSubFlight_Trans;
    engine::Ref<engine::Transform> mSubFlight_FireDir;
    engine::Vec3 mSubFlight_FireDir_Vec{};
    bool mIsActive = false;
    engine::Vec3 mRotateSpeed{0, 0, 1};  // degrees per frame
    engine::Ref<FlightObjectControl> mParentFlight;
    engine::Ref<engine::Transform> mParentFlight_Trans;
    engine::Ref<engine::Transform> mParentHeadTrans;
    float mCurrentAttackSpeedTimer = 0;
    engine::RoutineHandle mAttackCooltimeCheckRoutine;

    static constexpr int32_t kBulletGrade = 4;  // wingman bullets are drawn small
    static constexpr float kBulletSpeed = 18;
};

// Where the wingmen of a grade hang under the pivot, in world units; wingmen 0..grade are out.
inline constexpr std::array<std::array<engine::Vec2, 4>, 4> kSubFlightPlacement{{
    {{{0, 1}}},
    {{{0, 1}, {0, -1}}},
    {{{0, 1}, {0.75f, -0.75f}, {-0.75f, -0.75f}}},
    {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
}};
