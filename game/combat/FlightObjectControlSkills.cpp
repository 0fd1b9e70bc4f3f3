// The special skills of the six fighter types: heal, laser, wingmen, shield, dash and bomb. Their
// strength grows with the fighter's grade g (0..3).
#include <algorithm>

#include "engine/app/Random.h"
#include "game/combat/BoomSkill.h"
#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/StatData.h"
#include "game/combat/SubFlightControl.h"
#include "game/presentation/PlaySpriteRendererEffect.h"
#include "game/ui/WidgetSetters.h"

namespace {

constexpr float kAIExtraCoolTime = 30;     // the AI waits up to this much longer than its cooldown
constexpr float kSubFlightTime = 15;       // wingmen stay out this long
constexpr float kShieldTime = 15;          // a shield lasts at most this long
constexpr float kShieldHitFlashTime = 0.2f;
constexpr float kDashTime = 0.4f;          // also delays the next volley by as much
constexpr float kDashSpeedFactor = 4;      // times the base move speed
constexpr float kBoomLiveTime = 0.3f;
constexpr float kLaserBeamSpeed = 10;
constexpr float kHealFrameTime = 0.1f;
constexpr float kLaserFrameTime = 0.1f;
constexpr float kBoomFrameTime = 0.05f;

constexpr int32_t ShieldPointsOfGrade(int32_t g) { return 60 + 20 * g; }
constexpr int32_t DashDamageOfGrade(int32_t g) { return 60 + 30 * g; }
constexpr float DashFrameTimeOfGrade(int32_t g) { return 0.2f + 0.1f * static_cast<float>(g); }

}  // namespace

void FlightObjectControl::DoSkillFire() {
    if (mCurrentSkillCoolTimer > 0) return;
    // Spent at the moment of use, even when the skill itself does nothing (a dash during a dash).
    mCurrentSkillCoolTimer = engine::random().range(0.0f, kAIExtraCoolTime) + mSpecialCoolTime;
    switch (mFlightType_Category) {
        case 0: Skill_Heal(); break;
        case 1: Skill_Laser(); break;
        case 2: Skill_Summon(); break;
        case 3: ActiveShield(); break;
        case 4: ActiveDash(); break;
        case 5: ActiveBoom(); break;
        default: break;
    }
}

// The HP bar is not refreshed: it shows the new HP at the next refresh.
void FlightObjectControl::Skill_Heal() {
    mCurrentHP = std::min(mCurrentHP + mSpecial_HPRecovery, mMaxHP);
    SetActive(mSkill_EffectObject, true);
    if (PlaySpriteRendererEffect* effect = mSkill_Effect.get()) effect->Play_SpriteEffect(kHealFrameTime, false);
}

// The beam leaves when the charge-up frames have run through; stopped before that (the laser
// time is up first), no beam is fired.
void FlightObjectControl::Skill_Laser() {
    SetActive(mSkill_EffectObject, true);
    if (PlaySpriteRendererEffect* effect = mSkill_Effect.get()) {
        effect->Play_SpriteEffect(kLaserFrameTime, false, [this] {
            engine::Transform* muzzle = mpFireVector.get();
            engine::Transform* aim = mpFlightBulletDir[0].get();
            engine::Transform* start = mpLaserFireVector.get();
            if (!muzzle || !aim || !start) return;
            BulletManager::SpawnLaserBullet(mAllyNum, mFlight_Grade, kLaserBeamSpeed,
                                            (aim->position() - muzzle->position()).xy(), start->position(), this);
        });
    }
    startRoutine(Skill_Effect_Loop(mSpecial_LazerTime));
}

void FlightObjectControl::Skill_Summon() {
    if (SubFlightControl* wingmen = mSubFlight_Skill.get()) wingmen->ActiveSkill_SubFlight(kSubFlightTime);
}

void FlightObjectControl::Skill_Shield() { ActiveShield(); }
void FlightObjectControl::Skill_Dash() { ActiveDash(); }
void FlightObjectControl::Skill_Boom() { ActiveBoom(); }

// Raised again while up, the shield is refilled but keeps its running duration.
void FlightObjectControl::ActiveShield() {
    mIsShield = true;
    SetActive(mShield_Effect[0], true);
    SetActive(mShield_Effect[1], false);
    cancelRoutine(mShieldHitDelay);
    mCurrentShieldHP = ShieldPointsOfGrade(mFlight_Grade);
    if (!isRoutineRunning(mShieldDuration)) mShieldDuration = startRoutine(ShieldDurationTimer());
}

// While dashing the fighter takes no damage, does not turn, and rams with the dash's damage.
void FlightObjectControl::ActiveDash() {
    if (mIsDash) return;
    mIsDash = true;
    mBodyDamage = DashDamageOfGrade(mFlight_Grade);
    if (StatData* stats = StatData::instance()) mMaxMoveSpeed = stats->Flight_BaseMoveSpeed * kDashSpeedFactor;
    mCurrentAttackSpeedTimer += kDashTime;
    startRoutine(DashTimer(kDashTime));
    SetActive(mSkill_EffectObject, true);
    if (PlaySpriteRendererEffect* effect = mSkill_Effect.get())
        effect->Play_SpriteEffect(DashFrameTimeOfGrade(mFlight_Grade), false);
}

void FlightObjectControl::ActiveBoom() {
    SetActive(mSkill_EffectObject, true);
    if (BoomSkill* boom = mBoom_Skill.get()) {
        boom->mBoomDamage = BoomDamageOfGrade(mFlight_Grade);
        boom->mIsBoomActive = true;
    }
    if (PlaySpriteRendererEffect* effect = mSkill_Effect.get()) effect->Play_SpriteEffect(kBoomFrameTime, false);
    startRoutine(BoomDeActiveTime());
}

// The shield flashes for 0.2 s when hit; a hit during a flash does not restart it.
void FlightObjectControl::HitShield_Ani() {
    if (!mIsShield || isRoutineRunning(mShieldHitDelay)) return;
    mShieldHitDelay = startRoutine(ShieldHitTimer());
}

void FlightObjectControl::DeActiveShield() {
    mIsShield = false;
    SetActive(mShield_Effect[0], false);
    SetActive(mShield_Effect[1], false);
    cancelRoutine(mShieldHitDelay);
    mCurrentShieldHP = 0;
}

// Back to the table values of the fighter's skill levels and grade.
void FlightObjectControl::DeActiveDash() {
    mIsDash = false;
    const size_t bodyLevel = static_cast<size_t>(mSkillLevel[1]);
    const size_t g = static_cast<size_t>(mFlight_Grade);
    mBodyDamage = mStatData.BodyDamage[bodyLevel] + mStatData.UP_BodyDamage[g];
    if (StatData* stats = StatData::instance()) mMaxMoveSpeed = stats->Flight_BaseMoveSpeed * mMoveSpeedRate;
}

engine::Routine FlightObjectControl::Skill_Effect_Loop(float tTime) {
    co_await engine::Wait(tTime);
    if (PlaySpriteRendererEffect* effect = mSkill_Effect.get()) effect->Stop_SpriteEffect();
}

engine::Routine FlightObjectControl::ShieldHitTimer() {
    SetShieldFlash(true);
    co_await engine::Wait(kShieldHitFlashTime);
    SetShieldFlash(false);
    mShieldHitDelay.reset();
}

void FlightObjectControl::SetShieldFlash(bool tOn) { SetActive(mShield_Effect[1], tOn); }

engine::Routine FlightObjectControl::ShieldDurationTimer() {
    co_await engine::Wait(kShieldTime);
    DeActiveShield();
    mShieldDuration.reset();
}

engine::Routine FlightObjectControl::DashTimer(float tTime) {
    co_await engine::Wait(tTime);
    DeActiveDash();
}

engine::Routine FlightObjectControl::BoomDeActiveTime() {
    co_await engine::Wait(kBoomLiveTime);
    if (BoomSkill* boom = mBoom_Skill.get()) boom->mIsBoomActive = false;
}
