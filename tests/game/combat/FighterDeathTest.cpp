// Death and its credit, the record of who destroyed the player's fighter, crashes between two
// parties, regeneration and the cooldown routines.
#include "tests/game/combat/CombatFixture.h"

namespace {

using FighterDeath = CombatFixture;

// A hit is critical when a draw from 0 to 99 is at most the attacker's mCritical, so -1 rules
// criticals out and the damage in a test is exact.
constexpr int32_t kNeverCritical = -1;

// One killer and one victim level per row. The killer's flying flag and HP are the two conditions
// for credit, and the level sets the amount.
struct CreditCase {
    const char* name;
    bool killerIsFighter;
    int32_t killerHP;
    int32_t victimLevel;
    bool credited;
};

class DeathCredit : public CombatFixture, public testing::WithParamInterface<CreditCase> {};

TEST_P(DeathCredit, GoesToALivingKillingFighter) {
    const CreditCase& c = GetParam();
    ScoringFighter& victim = Fighter(1, 10, c.victimLevel);
    ScoringFighter& killer = Fighter(2, 100);
    // The killer starts as a healthy fighter; these two writes then give it the state of the row
    // before the victim dies, because credit looks at the killer as it is at that moment.
    killer.mIsFlight = c.killerIsFighter;
    killer.mCurrentHP = c.killerHP;

    // 50 crash damage against 10 HP is lethal in every row. A crash has no critical, so mCritical
    // needs no setting here.
    victim.HitCrashDamage(50, &killer);

    // Without this stop, a victim that survived would let the uncredited rows pass for the wrong
    // reason.
    ASSERT_TRUE(victim.mIsDestroy);
    if (!c.credited) {
        EXPECT_TRUE(killer.awards.empty());
        return;
    }
    ASSERT_EQ(killer.awards.size(), 1u);
    // The reward is ten times the victim's level: level 12 gives 120 EXP, level 1 gives 10.
    EXPECT_EQ(killer.awards[0].exp, c.victimLevel * 10);
    EXPECT_TRUE(killer.awards[0].isFlight);
    EXPECT_EQ(killer.awards[0].name, victim.mObject_NickName);
}

// LastHitPoint and DeadFighter hold the limit from both sides: a killer with 1 HP is credited, one
// with 0 HP is not.
INSTANTIATE_TEST_SUITE_P(Cases, DeathCredit,
                         testing::Values(CreditCase{"LivingFighter", true, 100, 12, true},
                                         CreditCase{"LastHitPoint", true, 1, 1, true},
                                         CreditCase{"DeadFighter", true, 0, 12, false},
                                         CreditCase{"NotAFighter", false, 100, 12, false}),
                         [](const testing::TestParamInfo<CreditCase>& info) { return info.param.name; });

TEST_F(FighterDeath, MutualCrashCreditsOnlyTheOneHitSecond) {
    // Each body does more damage than the other side has HP: b loses 50 of its 30 HP, a loses 40
    // of its 20. A single contact therefore destroys both.
    ScoringFighter& a = Fighter(1, 20, 3);
    ScoringFighter& b = Fighter(2, 30, 5);
    a.mBodyDamage = 50;
    b.mBodyDamage = 40;
    FlightCrashCheck& aCrash = CrashShape(a);
    FlightCrashCheck& bCrash = CrashShape(b);

    aCrash.onTriggerEnter(*b.mCollider);  // b is hit first, then a
    bCrash.onTriggerEnter(*a.mCollider);  // the same contact seen from b: b is already destroyed

    EXPECT_TRUE(a.mIsDestroy);
    EXPECT_TRUE(b.mIsDestroy);
    // b dies first, while a still has its 20 HP, so a is paid 5 * 10 = 50 for b's level. When a
    // dies next, b is already at zero HP and earns nothing. The second report adds no further
    // award.
    ASSERT_EQ(a.awards.size(), 1u);
    EXPECT_EQ(a.awards[0].exp, 50);
    EXPECT_TRUE(b.awards.empty());
    EXPECT_EQ(a.mCrashFlightObjectControl.get(), &b);
}

// Both crash shapes see the same contact; which one reports first depends on which shape was
// made first. Either way each side takes the other's body damage once, also when it lands on a
// shield, and also when the other side takes nothing (spawn protection) and so gets no guard.
TEST_F(FighterDeath, BothSidesOfACrashReportCountOnceInEitherOrder) {
    // The expected values hold after both reports. Only the shield of a and the protection of b
    // vary; the body damage is 10 for a and 25 for b throughout.
    struct Case {
        const char* name;
        int32_t aShield;  // shield points of a; 0: no shield
        bool bProtected;
        int32_t aHP, aShieldLeft, bHP;  // after both reports
    };
    // Unshielded, a drops from 100 to 75 and b to 90. A shield of 60 takes the 25 and keeps 35. A
    // shield of 20 breaks, and the 5 left over are lost instead of reaching the HP. A protected b
    // stays at 100 but still deals its 25.
    const Case cases[] = {
        {"no shield", 0, false, 75, 0, 90},
        {"a shielded", 60, false, 100, 35, 90},
        {"a shielded, b protected", 60, true, 100, 35, 100},
        {"a's shield broken by the crash", 20, false, 100, 0, 90},
    };
    for (const Case& c : cases) {
        for (bool aFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (aFirst ? ", a reports first" : ", b reports first"));
            ScoringFighter& a = Fighter(1, 100);
            ScoringFighter& b = Fighter(2, 100);
            a.mBodyDamage = 10;
            b.mBodyDamage = 25;
            // The shield is a flag plus a point count, and both have to be set for it to absorb
            // damage.
            a.mIsShield = c.aShield > 0;
            a.mCurrentShieldHP = c.aShield;
            b.mIsAntiDamage = c.bProtected;
            FlightCrashCheck& aCrash = CrashShape(a);
            FlightCrashCheck& bCrash = CrashShape(b);

            // One report already damages both sides, so the second one must add nothing; counted
            // twice, an unshielded a would end at 50 instead of 75. The two conditions place a's
            // report before or after b's.
            if (aFirst) aCrash.onTriggerEnter(*b.mCollider);
            bCrash.onTriggerEnter(*a.mCollider);
            if (!aFirst) aCrash.onTriggerEnter(*b.mCollider);

            EXPECT_EQ(a.mCurrentHP, c.aHP);
            EXPECT_EQ(a.mCurrentShieldHP, c.aShieldLeft);
            EXPECT_EQ(b.mCurrentHP, c.bHP);
        }
    }
}

TEST_F(FighterDeath, AProtectedFighterRamsWithoutTakingDamage) {
    ScoringFighter& a = Fighter(1, 100);
    ScoringFighter& b = Fighter(2, 100);
    a.mBodyDamage = 30;
    b.mBodyDamage = 30;
    a.mIsAntiDamage = true;
    // A single report from a is enough to hurt b. Protection works in one direction: a keeps its
    // 100 HP, while its own body damage still takes b to 70.
    CrashShape(a).onTriggerEnter(*b.mCollider);
    EXPECT_EQ(a.mCurrentHP, 100);
    EXPECT_EQ(b.mCurrentHP, 70);
}

TEST_F(FighterDeath, CrashIntoAScoreObjectHitsItFirst) {
    ScoringFighter& f = Fighter(1, 100);
    f.mBodyDamage = 30;
    ScoreObjectControl& object = ScoreObject(50, 15);
    CrashShape(f).onTriggerEnter(*object.mCollider);
    // The fighter loses the object's body damage of 15, not its own 30.
    EXPECT_EQ(f.mCurrentHP, 85);
    EXPECT_EQ(f.mCrashScoreObjectControl.get(), &object);
}

TEST_F(FighterDeath, ACrashShapeIgnoresItsOwnFighterAndUnknownTags) {
    ScoringFighter& f = Fighter(1, 100);
    f.mBodyDamage = 30;
    FlightCrashCheck& crash = CrashShape(f);
    // A crash shape can touch the collider of the fighter it belongs to; taking that as a crash
    // would make the fighter damage itself.
    crash.onTriggerEnter(*f.mCollider);
    engine::SceneObject& cloud = scene.createObject("Cloud");
    cloud.setTag("Cloud");
    crash.onTriggerEnter(cloud.addComponent<engine::CircleCollider>());
    EXPECT_EQ(f.mCurrentHP, 100);
    // A crash that costs HP and is survived raises this guard, so a clear guard shows that the
    // contact was dropped before the damage step.
    EXPECT_FALSE(f.mIsAntiCrashDamage);
}

TEST_F(FighterDeath, PlayerShotDownRecordsTheShooterUntilTheNextBulletDeath) {
    // Number 0 is the player. The record of who destroyed it is written for this number, not for
    // the other fighters.
    ScoringFighter& player = Fighter(0, 10);
    ScoringFighter& shooter = Fighter(4, 100);
    shooter.mCritical = kNeverCritical;
    shooter.mObject_NickName = "Red Baron";
    player.HitDamage(10, 4, &shooter);

    EXPECT_EQ(cached.mUserKilledByAI.get(), &shooter);
    EXPECT_FALSE(cached.mUserKilledByObject);
    EXPECT_EQ(cached.mUserKilledByNickName_String, "Red Baron");

    ScoringFighter& other = Fighter(7, 10);
    other.HitDamage(10, 4, &shooter);  // any later bullet death clears the record
    EXPECT_FALSE(cached.mUserKilledByAI);
    EXPECT_FALSE(cached.mUserKilledByObject);
}

TEST_F(FighterDeath, PlayerCrashedByAScoreObjectRecordsTheObject) {
    ScoringFighter& player = Fighter(0, 10);
    ScoringFighter& earlierKiller = Fighter(5, 100);
    // An earlier shooter is put in the record first, so the test shows that a death by an object
    // also clears the fighter entry. At most one of the two entries may name the killer.
    cached.mUserKilledByAI = &earlierKiller;
    ScoreObjectControl& object = ScoreObject(50, 20);

    player.HitCrashDamage(object.mBodyDamage, &object);

    EXPECT_FALSE(cached.mUserKilledByAI);
    EXPECT_EQ(cached.mUserKilledByObject.get(), &object);
    EXPECT_EQ(cached.mUserKilledByNickName_String, "TRIANGLE");
}

TEST_F(FighterDeath, AnAIDeathByCrashLeavesTheRecord) {
    ScoringFighter& killer = Fighter(5, 100);
    cached.mUserKilledByAI = &killer;
    ScoringFighter& ai = Fighter(6, 10);
    // This differs from a bullet death: there another fighter's death clears the record, while a
    // crash death of a fighter other than the player leaves it untouched.
    ai.HitCrashDamage(50, &killer);
    EXPECT_EQ(cached.mUserKilledByAI.get(), &killer);
}

TEST_F(FighterDeath, RegenerationTicksUpToMaxHPAlsoWhileDestroyed) {
    ScoringFighter& f = Fighter(1, 100);
    f.mHPRegen = 30;
    // Both signs of death are set, zero HP and the flag, since the regeneration routine stops for
    // neither.
    f.mCurrentHP = 0;
    f.mIsDestroy = true;
    f.DoHP_Recover();

    // The first tick comes after 10 s, so 9.9 s shows nothing and 10.1 s shows one step of 30.
    Seconds(9.9f);
    EXPECT_EQ(f.mCurrentHP, 0);
    Seconds(0.2f);
    EXPECT_EQ(f.mCurrentHP, 30);
    // Three more ticks fall at 20, 30 and 40 s. They would give 60, 90 and 120, and the last is
    // cut to the maximum of 100.
    Seconds(30);
    EXPECT_EQ(f.mCurrentHP, 100);
}

TEST_F(FighterDeath, CooldownsCountGameTimeAndStandStillAtZeroHP) {
    ScoringFighter& f = Fighter(1, 100);
    f.mCurrentAttackSpeedTimer = 1.0f;
    f.mCurrentSkillCoolTimer = 0.5f;
    // The two routines are started by hand here; each counts its own timer down and does nothing
    // else.
    f.mAttackCooltimeCheckRoutine = f.startRoutine(f.AttackCooltimeCheckUpdate());
    f.mSkillCoolTimeCheckRoutine = f.startRoutine(f.SkillCoolTimeCheckUpdate());

    Seconds(0.5f);
    // The timer moves in whole frames, so half a second is met only to within a frame or two.
    EXPECT_NEAR(f.mCurrentAttackSpeedTimer, 0.5f, 2 * kDt);
    EXPECT_FALSE(f.mIsCanAttack());
    EXPECT_TRUE(f.mIsSkillReady());
    EXPECT_EQ(f.mCurrentSkillCoolTimer, 0.0f);  // never below zero

    // Zero HP pauses the countdown without ending the routine: once HP is back at 1, the same
    // routine goes on from the held value, with no new start.
    f.mCurrentHP = 0;
    const float held = f.mCurrentAttackSpeedTimer;
    Seconds(1);
    EXPECT_EQ(f.mCurrentAttackSpeedTimer, held);

    f.mCurrentHP = 1;
    // About half a second is left on the attack timer, so one second is more than enough to reach
    // zero.
    Seconds(1);
    EXPECT_TRUE(f.mIsCanAttack());
}

TEST_F(FighterDeath, SharedStartAndContinueResetTheLevelData) {
    // Every field checked below first gets a value other than its reset value, so that a reset
    // left out would show.
    ScoringFighter& f = Fighter(1, 100, 30);
    f.mAttackCoolTime = 0.6f;
    f.mFlight_Grade = 2;
    f.mSkill_Point = 3;
    f.mIsMaxLevel = f.mIsExtra_Point = f.mIsDestroy = f.mIsAntiCrashDamage = true;
    f.mSkillLevel = {1, 2, 3, 4, 5, 6, 7, 1};
    f.mCollider->setEnabled(false);

    f.Continue_InitFlight();
    EXPECT_EQ(f.mSkillLevel, (std::array<int32_t, 8>{}));
    EXPECT_EQ(f.mFlight_Level, 1);
    EXPECT_EQ(f.mFlight_Grade, 0);
    EXPECT_EQ(f.mSkill_Point, 0);
    EXPECT_FALSE(f.mIsMaxLevel || f.mIsExtra_Point);
    // The first shot waits the attack cooldown plus 2 s: 0.6 + 2 = 2.6.
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, 2.6f);

    // The flag is cleared by hand so that the check below shows InitFlight setting it. The
    // destroyed flag, the crash guard and the disabled collider come from the setup above.
    f.mIsFlight = false;
    f.InitFlight(0, 0);
    EXPECT_FALSE(f.mIsDestroy || f.mIsAntiCrashDamage);
    EXPECT_TRUE(f.mIsFlight);
    EXPECT_TRUE(f.mCollider->enabled());
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, 2.6f);
}

}  // namespace
