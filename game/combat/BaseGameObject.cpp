/*
 * Default behaviour shared by damageable objects: the hit operations are empty until a subclass
 * overrides them, and the helpers reach the hit shape, animator and HP bar through references that
 * may be unset, in which case the step is skipped.
 */
#include "game/combat/BaseGameObject.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/combat/HPGaugeObject.h"

// The action is dropped unrun, so a caller that hangs clean-up on it gets none from this version.
void BaseGameObject::HitDamage(int32_t, int32_t, BaseGameObject*, HitAction) {}
void BaseGameObject::HitCrashDamage(int32_t, BaseGameObject*, HitAction) {}
void BaseGameObject::DoRandomReset() {}
void BaseGameObject::GetScore(int32_t, bool, const std::string&) {}
void BaseGameObject::DoHitAni() {}
void BaseGameObject::DoEndHitAni() {}

void BaseGameObject::ColliderEnable() {
    if (engine::Collider* c = mCollider.get()) c->setEnabled(true);
}

void BaseGameObject::ColliderDisable() {
    if (engine::Collider* c = mCollider.get()) c->setEnabled(false);
}

// Both parameters are taken by value because they must outlive the call and survive the wait.
engine::Routine BaseGameObject::DelaySetAction(float tFloat, Util::Action tAction) {
    co_await engine::Wait(tFloat);
    if (tAction) tAction();
}

void BaseGameObject::SetAnimatorFlag(const char* tName, bool tValue) {
    if (engine::Animator* animator = mObjectAnimator.get()) animator->setBool(tName, tValue);
}

void BaseGameObject::SetAnimatorTrigger(const char* tName) {
    if (engine::Animator* animator = mObjectAnimator.get()) animator->setTrigger(tName);
}

void BaseGameObject::RefreshHPGauge() {
    if (HPGaugeObject* gauge = mHPControl.get()) gauge->RefreshGauge();
}
