// The special skills of the fighter types.
#include "game/combat/FlightObjectControl.h"

void FlightObjectControl::DoSkillFire() {
    // filled in with the special skills
}
void FlightObjectControl::Skill_Heal() {
    // filled in with the special skills
}
void FlightObjectControl::Skill_Laser() {
    // filled in with the special skills
}
void FlightObjectControl::Skill_Summon() {
    // filled in with the special skills
}
void FlightObjectControl::Skill_Shield() { ActiveShield(); }
void FlightObjectControl::Skill_Dash() { ActiveDash(); }
void FlightObjectControl::Skill_Boom() { ActiveBoom(); }
void FlightObjectControl::ActiveShield() {
    // filled in with the special skills
}
void FlightObjectControl::ActiveDash() {
    // filled in with the special skills
}
void FlightObjectControl::ActiveBoom() {
    // filled in with the special skills
}
// The shield flashes for 0.2 s when hit; a hit during a flash does not restart it.
void FlightObjectControl::HitShield_Ani() {
    if (!mIsShield || isRoutineRunning(mShieldHitDelay)) return;
    mShieldHitDelay = startRoutine(ShieldHitTimer());
}

void FlightObjectControl::DeActiveShield() {
    mIsShield = false;
    for (auto& effect : mShield_Effect)
        if (engine::SceneObject* object = effect.get()) object->setActive(false);
    if (mShieldHitDelay) stopRoutine(mShieldHitDelay);
    mShieldHitDelay.reset();
    mCurrentShieldHP = 0;
}
void FlightObjectControl::DeActiveDash() {
    // filled in with the special skills
}
engine::Routine FlightObjectControl::Skill_Effect_Loop(float) {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::ShieldHitTimer() {
    SetShieldFlash(true);
    co_await engine::Wait(0.2f);
    SetShieldFlash(false);
    mShieldHitDelay.reset();
}

void FlightObjectControl::SetShieldFlash(bool tOn) {
    if (engine::SceneObject* flash = mShield_Effect[1].get()) flash->setActive(tOn);
}
engine::Routine FlightObjectControl::ShieldDurationTimer() {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::DashTimer(float) {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::BoomDeActiveTime() {
    co_return;  // filled in with the special skills
}
