#include "game/combat/FlightObjectControl.h"

void FlightObjectControl::HitDamage(int32_t, int32_t, BaseGameObject*, HitAction) {}
void FlightObjectControl::HitCrashDamage(int32_t, BaseGameObject*, HitAction) {}
void FlightObjectControl::InitFlight(int32_t, int32_t) {}
void FlightObjectControl::SetStat() {}
void FlightObjectControl::Continue_InitFlight() {}
void FlightObjectControl::DoDestroyAni() {}
void FlightObjectControl::Dead_To_ReStart() {}
void FlightObjectControl::ContactWall() {}
void FlightObjectControl::TracingUser() {}
engine::Routine FlightObjectControl::SpawnAntiDamage() { co_return; }
engine::Routine FlightObjectControl::AttackCooltimeCheckUpdate() { co_return; }
engine::Routine FlightObjectControl::SkillCoolTimeCheckUpdate() { co_return; }
engine::Routine FlightObjectControl::HP_RecoverTimer() { co_return; }
engine::Routine FlightObjectControl::AntiCrashDamageTimer() { co_return; }
void FlightObjectControl::DoHP_Recover() {}
void FlightObjectControl::Set_CurrentSkillCoolTime(float tTime) { mCurrentSkillCoolTimer += tTime; }
void FlightObjectControl::Death(BaseGameObject*, DeathKind) {}
void FlightObjectControl::AbsorbByShield(int32_t) {}
void FlightObjectControl::PlayHitFeedback() {}
void FlightObjectControl::ShowGradeBadge() {}
