// The wingmen of a type-2 fighter: up to four that orbit the owner and fire with it.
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

    // Dismisses the wingmen (also when the owner dies).
    void DeActiveSkill_SubFlight();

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

    bool mIsCanAttack() const { return mCurrentAttackSpeedTimer <= 0; }
};
