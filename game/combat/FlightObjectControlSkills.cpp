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
void FlightObjectControl::HitShield_Ani() {}
void FlightObjectControl::DeActiveShield() {}
void FlightObjectControl::DeActiveDash() {
    // filled in with the special skills
}
engine::Routine FlightObjectControl::Skill_Effect_Loop(float) {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::ShieldHitTimer() { co_return; }
engine::Routine FlightObjectControl::ShieldDurationTimer() {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::DashTimer(float) {
    co_return;  // filled in with the special skills
}
engine::Routine FlightObjectControl::BoomDeActiveTime() {
    co_return;  // filled in with the special skills
}
