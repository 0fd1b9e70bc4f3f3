/*
 * Shows one to four wingmen for a set time, turns them around the pivot and has them fire. A
 * summon resets the group, places the wingmen and starts two routines: one holds mIsActive for the
 * duration and then dismisses them, the other runs the attack timer down. While mIsActive is set,
 * onUpdate fires whenever the timer is out, and each volley charges the timer again. mSkillGrade,
 * taken at the summon, sets how many wingmen take part.
 */
#include "game/combat/SubFlightControl.h"

#include <algorithm>

#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"
#include "game/match/GameManager.h"

namespace {

// Wingmen out at a grade: 0..grade, within the four the group holds.
int32_t LastWingman(int32_t tGrade) { return std::clamp(tGrade, 0, 3); }

}  // namespace

void SubFlightControl::ActiveSkill_SubFlight(float tTime) {
    // Has to come first: it refreshes the grade that the placing reads and hides wingmen left from
    // an earlier, higher grade.
    InitSubFlight();
    SetFlightTrans();
    // A second timer routine would run the same cooldown down twice as fast.
    if (!isRoutineRunning(mAttackCooltimeCheckRoutine)) mAttackCooltimeCheckRoutine = startRoutine(AttackCooltimeCheckUpdate());
    startRoutine(Skill_Duration(tTime));
}

void SubFlightControl::DeActiveSkill_SubFlight() {
    InitSubFlight();
    // The timer loop has no exit of its own. What is left of the cooldown stays for the next
    // summon.
    cancelRoutine(mAttackCooltimeCheckRoutine);
}

void SubFlightControl::InitSubFlight() {
    if (FlightObjectControl* owner = mParentFlight.get()) {
        mSkillGrade = owner->mFlight_Grade;
        mAllyNum = owner->mAllyNum;
    }
    transform().setLocalEulerAngles({});
    for (const engine::Ref<engine::Transform>& wingman : mSubFlight_Trans) {
        engine::Transform* t = wingman.get();
        if (!t) continue;
        t->setLocalEulerAngles({});
        t->sceneObject().setActive(false);
    }
}

void SubFlightControl::SetFlightTrans() {
    // Grade 2 shows wingmen 0, 1 and 2 at (0, 1), (0.75, -0.75) and (-0.75, -0.75); a grade of 7
    // is treated as 3.
    const int32_t grade = LastWingman(mSkillGrade);
    for (int32_t i = 0; i <= grade; ++i) {
        engine::Transform* t = mSubFlight_Trans[static_cast<size_t>(i)].get();
        if (!t) continue;
        t->sceneObject().setActive(true);
        t->setLocalPosition(engine::Vec3(kSubFlightPlacement[static_cast<size_t>(grade)][static_cast<size_t>(i)]));
    }
}

void SubFlightControl::SetFireDirection() {
    engine::Transform* marker = mSubFlight_FireDir.get();
    engine::Transform* lead = mSubFlight_Trans[0].get();
    // If either transform is gone, the previous direction stays in use.
    if (!marker || !lead) return;
    mSubFlight_FireDir_Vec = marker->position() - lead->position();
}

void SubFlightControl::DoFireAttack() {
    SetFireDirection();
    // The countdown stops at exactly 0, so adding 1 here means the next volley comes about 1 s
    // later.
    mCurrentAttackSpeedTimer += mAttackCoolTime;
    const int32_t grade = LastWingman(mSkillGrade);
    for (int32_t i = 0; i <= grade; ++i) {
        engine::Transform* t = mSubFlight_Trans[static_cast<size_t>(i)].get();
        if (!t) continue;
        BulletManager::SpawnBullet(0, mAllyNum, mMissileDamage, kBulletGrade, kBulletSpeed, mSubFlight_FireDir_Vec.xy(),
                                   t->position(), mParentFlight.get());
    }
}

engine::Routine SubFlightControl::Skill_Duration(float tTime) {
    mIsActive = true;
    co_await engine::Wait(tTime);
    mIsActive = false;
    DeActiveSkill_SubFlight();
}

engine::Routine SubFlightControl::AttackCooltimeCheckUpdate() {
    for (;;) {
        if (mIsActive && mCurrentAttackSpeedTimer > 0)
            mCurrentAttackSpeedTimer = std::max(mCurrentAttackSpeedTimer - GameManager::mGameDeltaTime, 0.0f);
        co_await engine::NextFrame();
    }
}

void SubFlightControl::onUpdate() {
    if (!mIsActive) return;
    // Firing comes before this frame's turn, so the bullets leave from places not yet turned.
    if (mIsCanAttack()) DoFireAttack();
    // Once per frame, not scaled by time: the wingmen circle the owner.
    transform().setLocalEulerAngles(transform().localEulerAngles() + mRotateSpeed);
    // Every wingman points where the owner points.
    engine::Transform* body = mParentFlight_Trans.get();
    engine::Transform* head = mParentHeadTrans.get();
    if (!body || !head) return;
    const engine::Vec2 heading = (head->position() - body->position()).xy();
    const int32_t grade = LastWingman(mSkillGrade);
    // Done after the pivot has turned, because that turn also carries the wingmen's own rotation
    // along.
    for (int32_t i = 0; i <= grade; ++i)
        if (engine::Transform* t = mSubFlight_Trans[static_cast<size_t>(i)].get()) FaceAlong(*t, heading);
}
