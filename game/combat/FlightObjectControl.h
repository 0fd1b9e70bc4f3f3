// Base of every fighter, the player's and the computer's. Holds the stats computed from the
// balance tables, the level data, the special-skill state and the cooldown timers, and carries
// the shared rules: bullet and crash hits with criticals, shield and dash absorption, spawn
// protection, crash guard, death with its credit, regeneration, the cooldown routines, and the
// shared start and continue. The special skills and the volley are members too.
#pragma once

#include <array>
#include <cstdint>

#include "game/combat/BaseGameObject.h"
#include "game/combat/FlightStat.h"

namespace engine {
class TextLabel;
class SpriteRenderer;
}  // namespace engine
class ScoreObjectControl;
class PlaySpriteEffect;
class PlaySpriteRendererEffect;
class SubFlightControl;
class BoomSkill;

class FlightObjectControl : public BaseGameObject {
public:
    using BaseGameObject::BaseGameObject;

    // --- Hit rules (virtual operations of the base) ---
    void HitDamage(int32_t tDamage, int32_t tAllyNum, BaseGameObject* tObject, HitAction tAction = {}) override;
    void HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction tAction = {}) override;
    void DoHitAni() override;     // animator flag "DoHitAni" on
    void DoEndHitAni() override;  // and off, when the hit animation ends

    // --- Virtual operations of a fighter, in slot order ---
    // Shared start: the overrides run it as their last step; its arguments are theirs.
    virtual void InitFlight(int32_t tFlightType_Num, int32_t tAllyNum);
    // Recomputes every stat from the type, the grade (from the level) and the skill levels.
    virtual void SetStat();
    // Shared continue: the overrides run it first.
    virtual void Continue_InitFlight();
    // Hit shape off, destroy animation, mIsDestroy.
    virtual void DoDestroyAni();
    // Run when the destroy animation ends.
    virtual void Dead_To_ReStart();
    // The crash shape touched the arena border / the player's contact area.
    virtual void ContactWall();
    virtual void TracingUser();

    bool mIsCanAttack() const { return mCurrentAttackSpeedTimer <= 0; }
    bool mIsSkillReady() const { return mCurrentSkillCoolTimer <= 0; }

    // --- Routines (start with startRoutine and keep the handle) ---
    engine::Routine SpawnAntiDamage();            // 2 s of spawn protection
    engine::Routine AttackCooltimeCheckUpdate();  // counts mCurrentAttackSpeedTimer down
    engine::Routine SkillCoolTimeCheckUpdate();   // counts mCurrentSkillCoolTimer down
    engine::Routine HP_RecoverTimer();            // one regeneration tick, then the next
    engine::Routine AntiCrashDamageTimer();       // crash guard for mDelayCrash
    void DoHP_Recover();                          // starts a regeneration tick, keeps its handle
    void Set_CurrentSkillCoolTime(float tTime);   // adds tTime to the skill cooldown

    // --- Volley: one set of bullets by type ---
    void DoFireAttack();

    // --- Special skills ---
    void DoSkillFire();  // the AI's use: cooldown plus a random extra, then the type's skill
    void Skill_Heal();
    void Skill_Laser();
    void Skill_Summon();
    void Skill_Shield();  // forwards to ActiveShield
    void Skill_Dash();    // forwards to ActiveDash
    void Skill_Boom();    // forwards to ActiveBoom
    void ActiveShield();
    void ActiveDash();
    void ActiveBoom();
    void HitShield_Ani();
    void DeActiveShield();
    void DeActiveDash();
    engine::Routine Skill_Effect_Loop(float tTime);
    engine::Routine ShieldHitTimer();
    engine::Routine ShieldDurationTimer();
    engine::Routine DashTimer(float tTime);
    engine::Routine BoomDeActiveTime();

    // --- Fields, in declaration order ---
    int32_t mMissileDamage = 0;
    int32_t mHPRegen = 0;
    float mMissileCoolTime = 0;     // attack cooldown factor
    float mMoveSpeedRate = 0;
    float mSpecialCoolTime = 0;     // seconds
    float mAttackCoolTime = 0;      // seconds between volleys
    float mBulletSpeed = 18;
    float mTurnSpeed = 0.5f;
    float mHPRecover_Time = 10;     // seconds between regeneration ticks
    int32_t mAllyNum = 0;           // side: 0 the player and its wingmen, 1..25 the AI fighters
    int32_t mFlightType_Category = 0;  // 0..5
    int32_t mFlightType_Num = 0;    // body sprite index = grade + 4 x type
    int32_t mFlight_Level = 0;      // 1..45
    int32_t mFlight_Grade = 0;      // 0..3
    bool mIsMaxLevel = false;
    bool mIsShield = false;
    bool mIsDash = false;
    int32_t mCurrentShieldHP = 0;
    int32_t mSkill_Point = 0;       // unspent skill points
    bool mIsExtra_Point = false;    // points are waiting (the upgrade panel is open)
    std::array<int32_t, kSkillCount> mSkillLevel{};
    int32_t mGetTotalExp = 0;       // EXP: also the score and the ranking key
    int32_t mKillCount = 0;
    int32_t mGetTotalCoin = 0;
    engine::Ref<engine::Image> mFlight_Profile_Icon;
    engine::Ref<engine::TextLabel> mFlight_Profile_NickName;
    engine::Ref<engine::TextLabel> mFlight_Profile_Exp;
    engine::Ref<engine::SpriteRenderer> mFlight_Image;
    engine::Ref<engine::Image> mFlightGrade_Image;
    engine::Ref<engine::Transform> mpFlightTrans;       // the body, which turns
    engine::Ref<engine::Transform> mpFireVector;        // muzzle
    engine::Ref<engine::Transform> mpLaserFireVector;   // laser muzzle
    engine::Ref<engine::Transform> mpFlightHeadTrans;   // nose: body-to-nose is the direction of travel
    std::array<engine::Ref<engine::Transform>, 3> mpFlightBulletDir;
    std::array<engine::Ref<engine::Transform>, 2> mpShieldBulletStart;
    FlightStat mStatData;           // the type's table, copied in by SetStat; empty until then
    engine::Ref<ScoreObjectControl> mCrashScoreObjectControl;  // last score object crashed into
    engine::Ref<FlightObjectControl> mCrashFlightObjectControl;  // last fighter crashed into
    engine::Ref<engine::SceneObject> mUpgrade_EffectObject;
    engine::Ref<PlaySpriteEffect> mUpgrade_Effect;
    engine::Ref<engine::SceneObject> mSkill_EffectObject;
    engine::Ref<PlaySpriteRendererEffect> mSkill_Effect;
    engine::Ref<SubFlightControl> mSubFlight_Skill;     // type 2 only
    std::array<engine::Ref<engine::SceneObject>, 2> mShield_Effect;  // the shield, its hit flash
    engine::Ref<BoomSkill> mBoom_Skill;                  // type 5 only
    engine::Wait mDelayCrash{0.15f};  // the fighter's crash guard (hides the base's wait)
    engine::RoutineHandle mShieldHitDelay;
    engine::RoutineHandle mShieldDuration;
    int32_t mSpecial_HPRecovery = 0;
    float mSpecial_LazerTime = 0;
    int32_t mSpecial_SubFlight_Count = 0;
    int32_t mSpecial_SubFlight_MissileDamage = 0;
    int32_t mSpecial_SubFlight_BodyDamage = 0;
    int32_t mSpecial_SubFlight_MaxHP = 0;
    int32_t mSpecial_SubFlight_HPRegen = 0;
    float mSpecial_SubFlight_MissileCoolTime = 0;
    float mSpecial_SubFlight_TurnSpeed = 0;
    int32_t mSpecial_SubFlight_Critical = 0;
    float mSpecial_Shield = 0;
    int32_t mSpecial_DashDamageRate = 0;
    float mSpecial_DashTime = 0;
    int32_t mSpecial_BoomRange = 0;
    float mSpecial_BoomDamageRate = 0;
    float mCurrentAttackSpeedTimer = 0;  // a volley may fire at 0 or below
    engine::RoutineHandle mAttackCooltimeCheckRoutine;
    float mCurrentSkillCoolTimer = 0;    // the skill may fire at 0 or below
    engine::RoutineHandle mSkillCoolTimeCheckRoutine;
    engine::RoutineHandle mHP_RecoverRoutine;

protected:
    // How the fighter died, for the killer record.
    enum class DeathKind { Bullet, Crash };
    void Death(BaseGameObject* tKiller, DeathKind tKind);
    // Shield points absorb a hit of d; HP is never touched, even by the surplus.
    void AbsorbByShield(int32_t d);
    // mIsAntiCrashDamage for mDelayCrash (AntiCrashDamageTimer).
    void StartCrashGuard();
    // The player's fighter feels every hit it survives and its death.
    void PlayHitFeedback();
    // Grade badge shows the grade's sprite.
    void ShowGradeBadge();
    void SetShieldFlash(bool tOn);
};
