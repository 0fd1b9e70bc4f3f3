// Base of everything in the arena that can be damaged: fighters and score objects. It carries
// HP, crash damage, the attacker's critical parameter, the protection flags, the HP bar and the
// hit shape, and declares the hit operations the bullets, crashes and blasts call.
#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "game/combat/HitAction.h"
#include "game/core/ObjectBase.h"
#include "game/core/Util.h"

namespace engine {
class Image;
class Animator;
class Collider;
}  // namespace engine
class HPGaugeObject;

class BaseGameObject : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Virtual operations, in slot order. The base versions do nothing (except the shape switches).
    // A bullet or beam hit: damage, the shooter's side, the shooter, the action to run when the
    // hit is consumed.
    virtual void HitDamage(int32_t tDamage, int32_t tAllyNum, BaseGameObject* tObject, HitAction tAction = {});
    // A crash or bomb blast: damage, the crashing object, an optional action.
    virtual void HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction tAction = {});
    virtual void DoRandomReset();
    // EXP for the killer: tIsFlight tells a destroyed fighter (tName its nickname) from an object.
    virtual void GetScore(int32_t tExp, bool tIsFlight, const std::string& tName);
    virtual void DoHitAni();
    virtual void DoEndHitAni();
    virtual void ColliderEnable();
    virtual void ColliderDisable();

    bool mIsDead() const { return mCurrentHP <= 0; }

    // Waits tFloat seconds of game time, then runs tAction.
    engine::Routine DelaySetAction(float tFloat, Util::Action tAction);

    // Fields, in declaration order.
    int32_t mBodyDamage = 0;      // damage dealt when this object crashes into something
    int32_t mMaxHP = 0;
    int32_t mCurrentHP = 0;       // 0 after death
    float mMaxMoveSpeed = 0;      // world units per second
    int32_t mCritical = 0;        // critical parameter of this object as an attacker
    std::string mObject_NickName; // a fighter's nickname, a score object's kind name
    bool mIsDestroy = false;      // killed: playing or done with the destroy animation
    bool mIsAntiDamage = false;   // spawn protection: bullet and crash hits are ignored
    bool mIsAntiCrashDamage = false;  // crash guard after a crash hit
    engine::Ref<engine::SceneObject> mHPGaugeObject;
    engine::Ref<HPGaugeObject> mHPControl;
    engine::Ref<engine::Image> mHPGauge;
    engine::Ref<engine::Image> mHPLerpGauge;
    engine::Ref<engine::Animator> mObjectAnimator;
    bool mIsHitAni = false;
    engine::Ref<engine::Collider> mCollider;  // the hit shape
    bool mIsFlight = false;       // fighters true (set by their start), score objects false
    engine::Wait mDelayCrash{0.2f};
    engine::Wait mHitEffectFrame{0.15f};
    engine::RoutineHandle mHitAniRoutine;
    int32_t mCriticalNum = 0;     // the last critical draw (0..99) made when this object was hit

protected:
    // Animator parameters of the object's state machine; nothing happens without an animator.
    void SetAnimatorFlag(const char* tName, bool tValue);
    void SetAnimatorTrigger(const char* tName);
    // The HP bar, if the object has one.
    void RefreshHPGauge();
};
