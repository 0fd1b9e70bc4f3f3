#include "game/combat/FlightObjectControl.h"

#include <algorithm>
#include <cassert>

#include "engine/app/Random.h"
#include "engine/ui/Image.h"
#include "game/combat/Flight_User.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/StatData.h"
#include "game/combat/SubFlightControl.h"
#include "game/match/GameManager.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/PlaySpriteEffect.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"

namespace {

// The player's fighter is side 0; its wingmen are not fighters of their own.
bool IsPlayerSide(int32_t tAllyNum) { return tAllyNum == 0; }

void ClearKillerRecord(CachedManager& cached) {
    cached.mUserKilledByAI.reset();
    cached.mUserKilledByObject.reset();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hits

void FlightObjectControl::HitDamage(int32_t tDamage, int32_t tAllyNum, BaseGameObject* tObject, HitAction tAction) {
    // A bullet passes through a fighter that ignores it: the action is not run.
    if (mIsDestroy || mIsAntiDamage || tAllyNum == mAllyNum) return;

    mCriticalNum = engine::random().range(0, 100);
    const bool critical = tObject && mCriticalNum <= tObject->mCritical;
    const int32_t d = critical ? 2 * tDamage : tDamage;

    // A shield or a dash that absorbs a critical hit lets the bullet fly on.
    if (mIsShield) {
        AbsorbByShield(d);
        if (!critical) tAction();
        return;
    }
    if (mIsDash) {
        if (!critical) tAction();
        return;
    }
    if (d < mCurrentHP) {
        mCurrentHP -= d;
        DoHitAni();
        RefreshHPGauge();
        if (IsPlayerSide(mAllyNum)) PlayHitFeedback();
        tAction();
        return;
    }
    Death(tObject, DeathKind::Bullet);
    tAction();
}

void FlightObjectControl::HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction tAction) {
    // No side check and no critical: a crash hurts whoever it hits.
    if (mIsDestroy || mIsAntiDamage || mIsAntiCrashDamage) return;

    // Shield points spent on a crash are guarded like HP: both parties' crash shapes report the
    // same contact, and the second report must not spend them again.
    if (mIsShield) {
        AbsorbByShield(tDamage);
        StartCrashGuard();
        tAction();
        return;
    }
    if (mIsDash) {
        tAction();
        return;
    }
    if (tDamage < mCurrentHP) {
        mCurrentHP -= tDamage;
        RefreshHPGauge();
        StartCrashGuard();
        DoHitAni();
        if (IsPlayerSide(mAllyNum)) PlayHitFeedback();
        tAction();
        return;
    }
    Death(tObject, DeathKind::Crash);
    tAction();
}

void FlightObjectControl::AbsorbByShield(int32_t d) {
    HitShield_Ani();
    if (mCurrentShieldHP > d) {
        mCurrentShieldHP -= d;
        return;
    }
    mCurrentShieldHP = 0;
    cancelRoutine(mShieldDuration);
    DeActiveShield();
}

void FlightObjectControl::Death(BaseGameObject* tKiller, DeathKind tKind) {
    mCurrentHP = 0;
    RefreshHPGauge();

    CachedManager* cached = CachedManager::instance();
    // Any bullet death clears the record, so it only names the last death of the player's
    // fighter if nothing has been shot down since.
    if (tKind == DeathKind::Bullet && cached) ClearKillerRecord(*cached);

    // A killer that is itself already dead (the second death of a mutual crash) earns nothing.
    if (tKiller && tKiller->mIsFlight && tKiller->mCurrentHP >= 1)
        tKiller->GetScore(mFlight_Level * 10, true, mObject_NickName);

    const bool player = IsPlayerSide(mAllyNum);
    if (player && tKiller && cached) {
        if (tKind == DeathKind::Crash) ClearKillerRecord(*cached);
        const char* parameter = nullptr;
        if (tKiller->mIsFlight) {
            cached->mUserKilledByAI = dynamic_cast<FlightObjectControl*>(tKiller);
            parameter = AnalyticsCode::InGame_GameOver_AI;
        } else {
            cached->mUserKilledByObject = dynamic_cast<ScoreObjectControl*>(tKiller);
            parameter = AnalyticsCode::InGame_GameOver_Object;
        }
        cached->mUserKilledByNickName_String = tKiller->mObject_NickName;
        if (AnalyticsManager* analytics = AnalyticsManager::instance())
            analytics->CustomEvent(AnalyticsCode::InGame, parameter, 0);
    }

    if (SubFlightControl* wingmen = mSubFlight_Skill.get()) {
        wingmen->DeActiveSkill_SubFlight();
        wingmen->mIsActive = false;
    }
    if (player) PlayHitFeedback();
    DoDestroyAni();
}

void FlightObjectControl::PlayHitFeedback() {
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Attack();
    CameraShake::shakeCamera(0.5f, 0.3f);
}

// ---------------------------------------------------------------------------------------------
// Stats

void FlightObjectControl::SetStat() {
    const StatData* data = StatData::instance();
    if (!data) return;
    // The rules keep types, skill levels and grades in range; a slip is caught here in debug
    // builds, and release builds keep the previous stats rather than read past the tables.
    const bool typeInRange = mFlightType_Category >= 0 && mFlightType_Category < kFlightTypeCount;
    assert(typeInRange && "fighter type out of range");
    const bool levelsInRange = std::all_of(mSkillLevel.begin(), mSkillLevel.end(),
                                           [](int32_t l) { return l >= 0 && l < kSkillLevelCount; });
    assert(levelsInRange && "skill level out of range");
    if (!typeInRange || !levelsInRange) return;

    mStatData = data->FlightStats[mFlightType_Category];
    mBulletSpeed = data->BulletSpeed;
    mTurnSpeed = data->FlightTurnSpeed;

    // The grade only rises here; a start or continue puts it back to 0 directly.
    const int32_t grade = FlightGradeOfLevel(mFlight_Level);
    if (grade == 0) {
        mFlight_Grade = 0;
    } else if (grade != mFlight_Grade) {
        mFlight_Grade = grade;
        if (engine::SceneObject* effect = mUpgrade_EffectObject.get()) effect->setActive(true);
        if (PlaySpriteEffect* upgrade = mUpgrade_Effect.get()) upgrade->Play_SpriteEffect(0.05f, false);
        if (IsPlayerSide(mAllyNum))
            if (SoundManager* sound = SoundManager::instance()) sound->Effect_Machin();
    }
    ShowGradeBadge();
    const int32_t g = mFlight_Grade;
    assert(g >= 0 && g < kGradeCount && "grade out of range");
    mFlightType_Num = g + 4 * mFlightType_Category;

    const FlightStat& t = mStatData;
    const auto& sl = mSkillLevel;
    mMissileDamage = t.MissileDamage[sl[0]] + t.UP_MissileDamage[g];
    mBodyDamage = t.BodyDamage[sl[1]] + t.UP_BodyDamage[g];
    mMaxHP = t.MaxHP[sl[2]] + t.UP_MaxHP[g];
    mHPRegen = t.HPRegen[sl[3]] + t.UP_HPRegen[g];
    mMissileCoolTime = t.MissileRegen[sl[4]] - t.UP_MissileRegen[g];
    mAttackCoolTime = data->Flight_BaseAttackCoolTime * mMissileCoolTime;
    mMoveSpeedRate = t.MoveSpeed[sl[5]] + t.UP_MoveSpeed[g];
    mMaxMoveSpeed = data->Flight_BaseMoveSpeed * mMoveSpeedRate;
    // With no player in the arena an AI fighter keeps its previous critical parameter.
    if (IsPlayerSide(mAllyNum) || GameManager::mPlayerData) mCritical = t.Critical[sl[6]] + t.UP_Critical[g];
    mSpecialCoolTime = t.SpecialRegen[sl[7]] + t.UP_SpecialRegen[g];

    switch (mFlightType_Category) {
        case 0:
            mSpecial_HPRecovery = t.SpecialShot[g];
            break;
        case 1:
            mSpecial_LazerTime = t.SpecialShot_Time[g];
            break;
        case 2:
            mSpecial_SubFlight_Count = t.SpecialShot[g];
            mSpecial_SubFlight_MissileDamage = t.Sub_MissileDamage;
            mSpecial_SubFlight_BodyDamage = t.Sub_BodyDamage;
            mSpecial_SubFlight_MaxHP = t.Sub_MaxHP;
            mSpecial_SubFlight_HPRegen = t.Sub_HPRegen;
            mSpecial_SubFlight_MissileCoolTime = t.Sub_MissileRegen;
            mSpecial_SubFlight_TurnSpeed = t.Sub_TurnSpeed;
            mSpecial_SubFlight_Critical = t.Sub_Critical;
            break;
        case 3:
            mSpecial_Shield = static_cast<float>(t.SpecialShot[g]);
            break;
        case 4:
            mSpecial_DashDamageRate = t.SpecialShot_Damage[g];
            mSpecial_DashTime = t.SpecialShot_Time[g];
            break;
        case 5:
            mSpecial_BoomDamageRate = static_cast<float>(t.SpecialShot_Damage[g]);
            mSpecial_BoomRange = t.SpecialShot_Range[g];
            break;
        default:
            break;
    }
}

void FlightObjectControl::ShowGradeBadge() {
    engine::Image* badge = mFlightGrade_Image.get();
    CachedManager* cached = CachedManager::instance();
    if (!badge || !cached || mFlight_Grade < 0 || mFlight_Grade >= kGradeCount) return;
    badge->sprite = cached->mFlightGrade_Sprite[mFlight_Grade];
}

// ---------------------------------------------------------------------------------------------
// Start, continue, animations

void FlightObjectControl::InitFlight(int32_t /*tFlightType_Num*/, int32_t /*tAllyNum*/) {
    mIsDestroy = false;
    mIsAntiCrashDamage = false;
    mSkill_Point = 0;
    mIsMaxLevel = false;
    mIsFlight = true;
    mFlight_Level = 1;
    mFlight_Grade = 0;
    ShowGradeBadge();
    mIsExtra_Point = false;
    ColliderEnable();
    // The first volley comes 2 s plus one cooldown after the start.
    mCurrentAttackSpeedTimer = mAttackCoolTime + 2;
}

void FlightObjectControl::Continue_InitFlight() {
    mSkillLevel.fill(0);
    mSkill_Point = 0;
    mIsMaxLevel = false;
    mFlight_Level = 1;
    mFlight_Grade = 0;
    ShowGradeBadge();
    mIsExtra_Point = false;
    mCurrentAttackSpeedTimer = mAttackCoolTime + 2;
}

void FlightObjectControl::DoHitAni() {
    SetAnimatorFlag("DoHitAni", true);
    mIsHitAni = true;
}

void FlightObjectControl::DoEndHitAni() {
    SetAnimatorFlag("DoHitAni", false);
    mIsHitAni = false;
}

void FlightObjectControl::DoDestroyAni() {
    ColliderDisable();
    SetAnimatorFlag("DoHitAni", false);
    SetAnimatorTrigger("DoDestroy");
    mIsDestroy = true;
}

void FlightObjectControl::Dead_To_ReStart() {}
void FlightObjectControl::ContactWall() {}
void FlightObjectControl::TracingUser() {}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine FlightObjectControl::SpawnAntiDamage() {
    mIsAntiDamage = true;
    SetAnimatorFlag("SpawnAnti", true);
    co_await engine::Wait(2.0f);
    mIsAntiDamage = false;
    SetAnimatorFlag("SpawnAnti", false);
}

// Both cooldowns stand still while HP is 0; regeneration of a destroyed fighter restarts them.
engine::Routine FlightObjectControl::AttackCooltimeCheckUpdate() {
    for (;;) {
        if (mCurrentHP > 0 && mCurrentAttackSpeedTimer > 0)
            mCurrentAttackSpeedTimer = std::max(mCurrentAttackSpeedTimer - GameManager::mGameDeltaTime, 0.0f);
        co_await engine::NextFrame();
    }
}

engine::Routine FlightObjectControl::SkillCoolTimeCheckUpdate() {
    for (;;) {
        if (mCurrentHP > 0 && mCurrentSkillCoolTimer > 0)
            mCurrentSkillCoolTimer = std::max(mCurrentSkillCoolTimer - GameManager::mGameDeltaTime, 0.0f);
        co_await engine::NextFrame();
    }
}

// Runs while the fighter's object is active, destroyed or not; it does not refresh the HP bar.
engine::Routine FlightObjectControl::HP_RecoverTimer() {
    co_await engine::Wait(mHPRecover_Time);
    mCurrentHP = std::min(mCurrentHP + mHPRegen, mMaxHP);
    DoHP_Recover();
}

void FlightObjectControl::DoHP_Recover() { mHP_RecoverRoutine = startRoutine(HP_RecoverTimer()); }

void FlightObjectControl::StartCrashGuard() {
    mIsAntiCrashDamage = true;
    startRoutine(AntiCrashDamageTimer());
}

engine::Routine FlightObjectControl::AntiCrashDamageTimer() {
    co_await mDelayCrash;
    mIsAntiCrashDamage = false;
}

void FlightObjectControl::Set_CurrentSkillCoolTime(float tTime) { mCurrentSkillCoolTimer += tTime; }
