// Bullet and crash hits on a fighter: criticals, shield and dash absorption, spawn protection,
// crash guard, sides, and the lethal hit.
#include "tests/game/combat/CombatFixture.h"

namespace {

using FighterHit = CombatFixture;

constexpr int32_t kNeverCritical = -1;  // no draw 0..99 is at most -1
constexpr int32_t kAlwaysCritical = 99;

// The state a fighter is in before the hit. Rows fill it in member order and leave the rest at the
// defaults: {100, 0, true} is a dashing fighter with full HP and no shield.
struct Target {
    int32_t hp = 100;
    int32_t shield = 0;  // shield points; 0 = no shield
    bool dash = false;
    bool protectedBySpawn = false;
    bool destroyed = false;
};

struct BulletCase {
    const char* name;
    Target target;
    bool sameSide;
    int32_t damage;
    int32_t attackerCritical;
    int32_t hpAfter;
    int32_t shieldAfter;
    bool consumed;  // the bullet's action ran
    bool dead;
};

class BulletHit : public CombatFixture, public testing::WithParamInterface<BulletCase> {};

// Writes the flags directly instead of starting the shield, dash or protection routines, so no
// timer can change the state while a case runs. Every field is written, also the ones that are
// off.
void Prepare(FlightObjectControl& f, const Target& t) {
    f.mCurrentHP = t.hp;
    f.mIsShield = t.shield > 0;
    f.mCurrentShieldHP = t.shield;
    f.mIsDash = t.dash;
    f.mIsAntiDamage = t.protectedBySpawn;
    f.mIsDestroy = t.destroyed;
}

TEST_P(BulletHit, FollowsTheHitRules) {
    const BulletCase& c = GetParam();
    ScoringFighter& target = Fighter(3, 200);
    // The shooter's number decides its side: 3 is the side of the target, 4 is another one.
    ScoringFighter& shooter = Fighter(c.sameSide ? 3 : 4, 100);
    shooter.mCritical = c.attackerCritical;
    Prepare(target, c.target);

    bool consumed = false;
    // The last argument is what the bullet does when the hit uses it up. If it does not run, the
    // bullet flies on.
    target.HitDamage(c.damage, shooter.mAllyNum, &shooter, [&] { consumed = true; });

    EXPECT_EQ(target.mCurrentHP, c.hpAfter);
    EXPECT_EQ(target.mCurrentShieldHP, c.shieldAfter);
    // The shield flag and its points must agree: the flag has to drop with the last point, also
    // when damage matches the points exactly.
    EXPECT_EQ(target.mIsShield, c.shieldAfter > 0);
    EXPECT_EQ(consumed, c.consumed);
    EXPECT_EQ(target.mIsDestroy, c.dead || c.target.destroyed);
}

const int32_t N = kNeverCritical, A = kAlwaysCritical;

// A critical doubles the damage before the shield takes it: 40 becomes 80 and leaves 20 of 100
// points. On plain HP a critical still uses the bullet up; on a shield or a dash it flies on. A
// shield of 5 hit for 8 breaks and swallows the surplus of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletHit,
    testing::Values(
        //          name                     target                  same   dmg crit  hp  shield consumed dead
        BulletCase{"Plain", {100}, false, 30, N, 70, 0, true, false},
        BulletCase{"CriticalDoubles", {100}, false, 30, A, 40, 0, true, false},
        BulletCase{"ExactlyHPKills", {10}, false, 10, N, 0, 0, true, true},
        BulletCase{"OneShortLeavesOne", {10}, false, 9, N, 1, 0, true, false},
        BulletCase{"CriticalKills", {50}, false, 25, A, 0, 0, true, true},
        BulletCase{"OverkillStopsAtZero", {5}, false, 80, A, 0, 0, true, true},
        BulletCase{"SameSideIgnored", {100}, true, 30, N, 100, 0, false, false},
        BulletCase{"SpawnProtectionIgnores", {100, 0, false, true}, false, 30, N, 100, 0, false, false},
        BulletCase{"DestroyedIgnores", {0, 0, false, false, true}, false, 30, N, 0, 0, false, false},
        BulletCase{"ShieldTakesTheHit", {100, 100}, false, 40, N, 100, 60, true, false},
        BulletCase{"CriticalOnShieldFliesOn", {100, 100}, false, 40, A, 100, 20, false, false},
        BulletCase{"ShieldBrokenSurplusLost", {100, 5}, false, 8, N, 100, 0, true, false},
        BulletCase{"ShieldBrokenByCritical", {100, 5}, false, 8, A, 100, 0, false, false},
        BulletCase{"ShieldExactlyUsedUp", {100, 40}, false, 40, N, 100, 0, true, false},
        BulletCase{"DashNoDamage", {100, 0, true}, false, 30, N, 100, 0, true, false},
        BulletCase{"CriticalOnDashFliesOn", {100, 0, true}, false, 30, A, 100, 0, false, false}),
    [](const testing::TestParamInfo<BulletCase>& info) { return info.param.name; });

TEST_F(FighterHit, CriticalWhenTheDrawIsAtMostTheAttackersParameter) {
    // 400 hits cost at most 800 HP, so the large HP keeps the target far from a lethal hit.
    ScoringFighter& target = Fighter(1, 1'000'000);
    ScoringFighter& shooter = Fighter(2, 100);
    // With 0 just one draw in a hundred is critical, the draw of 0 itself. This tells "at most"
    // from "less than", which would make no hit critical.
    shooter.mCritical = 0;
    bool sawCritical = false;
    for (int i = 0; i < 400; ++i) {
        const int32_t before = target.mCurrentHP;
        target.HitDamage(1, 2, &shooter);
        ASSERT_GE(target.mCriticalNum, 0);
        ASSERT_LE(target.mCriticalNum, 99);
        // The target keeps the draw of the last hit in mCriticalNum, so each loss of HP can be
        // checked against its own draw: 2 for a draw of 0, otherwise 1.
        EXPECT_EQ(before - target.mCurrentHP, target.mCriticalNum == 0 ? 2 : 1);
        sawCritical |= target.mCriticalNum == 0;
    }
    EXPECT_TRUE(sawCritical);
}

TEST_F(FighterHit, BreakingTheShieldStopsItsDuration) {
    ScoringFighter& f = Fighter(1, 100);
    ScoringFighter& shooter = Fighter(2, 100);
    shooter.mCritical = kNeverCritical;
    engine::SceneObject& picture = scene.createObject("Shield", &f.transform());
    f.mShield_Effect[0] = &picture;
    f.mIsShield = true;
    f.mCurrentShieldHP = 10;
    // 999 is a mark: if this routine outlived the shield, it would write the value after 15 s, and
    // the check after 16 s would find it.
    f.mShieldDuration = f.startRoutine(f.DelaySetAction(15, [&] { f.mCurrentShieldHP = 999; }));

    f.HitDamage(30, 2, &shooter);

    EXPECT_FALSE(f.mIsShield);
    // Stopping the routine also empties its handle, so the fighter does not hold on to a duration
    // that has ended.
    EXPECT_TRUE(f.mShieldDuration.empty());
    EXPECT_FALSE(picture.activeSelf());
    Seconds(16);
    EXPECT_EQ(f.mCurrentShieldHP, 0);  // the duration routine no longer runs
    EXPECT_EQ(f.mCurrentHP, 100);
}

// Besides the losses, a row states whether the action ran and whether the guard is up afterwards.
// The two differ: a dash runs the action without raising the guard.
struct CrashCase {
    const char* name;
    Target target;
    bool guarded;
    int32_t damage;
    int32_t hpAfter;
    int32_t shieldAfter;
    bool actionRan;
    bool guardAfter;
    bool dead;
};

class CrashHit : public CombatFixture, public testing::WithParamInterface<CrashCase> {};

TEST_P(CrashHit, FollowsTheCrashRules) {
    const CrashCase& c = GetParam();
    ScoringFighter& target = Fighter(3, 200);
    ScoringFighter& rammer = Fighter(3, 100);  // a crash has no side check
    rammer.mCritical = kAlwaysCritical;         // and no critical
    Prepare(target, c.target);
    // Set by hand, the guard has no routine that would lower it, so in the guarded row it is still
    // up after the ignored crash.
    target.mIsAntiCrashDamage = c.guarded;

    bool ran = false;
    target.HitCrashDamage(c.damage, &rammer, [&] { ran = true; });

    EXPECT_EQ(target.mCurrentHP, c.hpAfter);
    EXPECT_EQ(target.mCurrentShieldHP, c.shieldAfter);
    EXPECT_EQ(ran, c.actionRan);
    EXPECT_EQ(target.mIsAntiCrashDamage, c.guardAfter);
    EXPECT_EQ(target.mIsDestroy, c.dead);
}

// The guard goes up after a crash that is survived, also when the shield took all of it. A lethal
// crash, spawn protection and a dash leave it down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrashHit,
    testing::Values(
        //         name                  target       guard  dmg  hp  shield ran  guard dead
        CrashCase{"SameSideStillHurts", {100}, false, 30, 70, 0, true, true, false},
        CrashCase{"ExactlyHPKills", {10}, false, 10, 0, 0, true, false, true},
        CrashCase{"OneShortLeavesOne", {10}, false, 9, 1, 0, true, true, false},
        CrashCase{"GuardIgnores", {100}, true, 30, 100, 0, false, true, false},
        CrashCase{"SpawnProtectionIgnores", {100, 0, false, true}, false, 30, 100, 0, false, false, false},
        CrashCase{"ShieldAbsorbs", {100, 50}, false, 30, 100, 20, true, true, false},
        CrashCase{"ShieldBrokenSurplusLost", {100, 20}, false, 90, 100, 0, true, true, false},
        CrashCase{"DashIgnoresDamage", {100, 0, true}, false, 90, 100, 0, true, false, false}),
    [](const testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

TEST_F(FighterHit, CrashGuardLastsLongEnoughToDropADoubleReport) {
    ScoringFighter& f = Fighter(1, 100);
    ScoringFighter& other = Fighter(2, 100);
    f.HitCrashDamage(10, &other);
    // The guard lasts 0.15 s. Six frames are 0.1 s, so the second report is dropped; four more
    // make 10 frames, about 0.167 s, and the next crash counts again.
    Frames(6);  // 0.1 s
    f.HitCrashDamage(10, &other);
    EXPECT_EQ(f.mCurrentHP, 90);
    Frames(4);  // past 0.15 s
    EXPECT_FALSE(f.mIsAntiCrashDamage);
    f.HitCrashDamage(10, &other);
    EXPECT_EQ(f.mCurrentHP, 80);
}

TEST_F(FighterHit, SpawnProtectionLastsTwoSeconds) {
    ScoringFighter& f = Fighter(1, 100);
    f.startRoutine(f.SpawnAntiDamage());
    EXPECT_TRUE(f.mIsAntiDamage);
    // The checks at 1.9 s and 2.1 s enclose the 2 s limit with room for whole frames.
    Seconds(1.9f);
    EXPECT_TRUE(f.mIsAntiDamage);
    Seconds(0.2f);
    EXPECT_FALSE(f.mIsAntiDamage);
}

TEST_F(FighterHit, ALethalHitSwitchesTheHitShapeOff) {
    ScoringFighter& f = Fighter(1, 10);
    ScoringFighter& shooter = Fighter(2, 100);
    shooter.mCritical = kNeverCritical;
    f.HitDamage(10, 2, &shooter);
    EXPECT_TRUE(f.mIsDead());
    // With its collider off, a destroyed fighter no longer takes part in contacts, so bullets and
    // crashes pass through until a start turns the shape on again.
    EXPECT_FALSE(f.mCollider->enabled());
}

}  // namespace
