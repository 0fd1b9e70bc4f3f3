// The special skills: strengths by grade, the AI's use and its cooldown, heal, shield (absorbing,
// breaking, duration, refill), dash, bomb, the wingmen and the shield's spin.
#include <cmath>

#include "game/combat/ShieldRotate.h"
#include "tests/support/ArmedArena.h"

namespace {

using engine::Vec2;

// A roll of 0 to 99 is critical when it is at most the parameter, so -1 excludes a critical and 99
// makes each hit one.
constexpr int32_t kNeverCritical = -1;
constexpr int32_t kAlwaysCritical = 99;
constexpr int32_t kShieldType = 3, kDashType = 4, kBombType = 5, kWingmenType = 2;

// Expected strengths at one grade. The length of wingmen is also the number of wingmen that should
// be out.
struct GradeStrength {
    int32_t grade;
    int32_t shield;
    int32_t dashDamage;
    int32_t bombDamage;
    std::vector<Vec2> wingmen;  // positions under the pivot
};

class SkillStrength : public ArmedArena, public testing::WithParamInterface<GradeStrength> {};

TEST_P(SkillStrength, GrowsWithTheGrade) {
    const GradeStrength& c = GetParam();
    ScoringFighter& shield = Armed(kShieldType, 1, c.grade);
    ScoringFighter& dash = Armed(kDashType, 2, c.grade);
    ScoringFighter& bomb = Armed(kBombType, 3, c.grade);
    ScoringFighter& summoner = Armed(kWingmenType, 4, c.grade);

    // The skills are called directly, so the cooldown that DoSkillFire keeps plays no part.
    shield.ActiveShield();
    dash.ActiveDash();
    bomb.ActiveBoom();
    summoner.Skill_Summon();

    EXPECT_EQ(shield.mCurrentShieldHP, c.shield);
    EXPECT_EQ(dash.mBodyDamage, c.dashDamage);
    EXPECT_FLOAT_EQ(dash.mMaxMoveSpeed, stat.Flight_BaseMoveSpeed * 4);
    EXPECT_EQ(bomb.mBoom_Skill->mBoomDamage, c.bombDamage);
    const SubFlightControl& wingmen = *summoner.mSubFlight_Skill;
    // Runs over all slots, not just the expected ones, so that a slot left on beyond the grade's
    // number fails. At grade 0, slot 0 is on and the rest are off.
    for (size_t i = 0; i < wingmen.mSubFlight_Trans.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& w = *wingmen.mSubFlight_Trans[i];
        EXPECT_EQ(w.sceneObject().activeSelf(), i < c.wingmen.size());
        if (i < c.wingmen.size()) ExpectNear(w.localPosition().xy(), c.wingmen[i]);
    }
}

// The shield grows by 20 a grade, dash and bomb by 30. The wingmen are spread around the pivot:
// one ahead, two opposite each other, a triangle, then a cross.
INSTANTIATE_TEST_SUITE_P(
    Grades, SkillStrength,
    testing::Values(GradeStrength{0, 60, 60, 60, {{0, 1}}},
                    GradeStrength{1, 80, 90, 90, {{0, 1}, {0, -1}}},
                    GradeStrength{2, 100, 120, 120, {{0, 1}, {0.75f, -0.75f}, {-0.75f, -0.75f}}},
                    GradeStrength{3, 120, 150, 150, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}));

// ---------------------------------------------------------------------------------------------
// The AI's use

TEST_F(ArmedArena, TheAISkillCooldownLiesBetweenItsCooldownAndThirtySecondsMore) {
    ScoringFighter& f = Armed(0, 1, 0);
    f.mSpecialCoolTime = 12;
    float lowest = 100, highest = 0;
    for (int i = 0; i < 200; ++i) {
        // The skill is held back while the timer runs, and each use sets a new one, so it is
        // cleared before each draw.
        f.mCurrentSkillCoolTimer = 0;
        f.DoSkillFire();
        lowest = std::min(lowest, f.mCurrentSkillCoolTimer);
        highest = std::max(highest, f.mCurrentSkillCoolTimer);
    }
    EXPECT_GE(lowest, 12.0f);
    EXPECT_LE(highest, 42.0f);
    // Below 15 lies the lowest tenth of the range from 12 to 42. If the draws are uniform, the
    // chance that 200 of them all miss it is 0.9 to the power of 200, below one in a billion.
    EXPECT_LT(lowest, 15.0f);  // the draws spread over the whole range
    EXPECT_GT(highest, 39.0f);
}

TEST_F(ArmedArena, TheAISkillWaitsForItsCooldown) {
    ScoringFighter& f = Armed(kShieldType, 1, 0);
    f.mCurrentSkillCoolTimer = 0.5f;
    f.DoSkillFire();
    EXPECT_FALSE(f.mIsShield);
    // Calling DoSkillFire early neither runs the timer down nor renews it.
    EXPECT_FLOAT_EQ(f.mCurrentSkillCoolTimer, 0.5f);
}

struct SkillUse {
    int32_t type;
    bool heals, summons, shields, dashes, bombs;
};

class AISkill : public ArmedArena, public testing::WithParamInterface<SkillUse> {};

TEST_P(AISkill, UsesTheSkillOfItsType) {
    const SkillUse& c = GetParam();
    ScoringFighter& f = Armed(c.type, 1, 0, 1000);
    f.mCurrentHP = 500;
    f.DoSkillFire();
    EXPECT_EQ(f.mCurrentHP > 500, c.heals);
    EXPECT_EQ(f.mSubFlight_Skill->mIsActive, c.summons);
    EXPECT_EQ(f.mIsShield, c.shields);
    EXPECT_EQ(f.mIsDash, c.dashes);
    EXPECT_EQ(f.mBoom_Skill->mIsBoomActive, c.bombs);
    // Summon and shield are exempt from the skill effect. For type 1, with none of the five flags
    // set, the effect and the new cooldown are the signs that its skill ran.
    EXPECT_TRUE(f.mSkill_EffectObject->activeSelf() || c.summons || c.shields);
    EXPECT_GT(f.mCurrentSkillCoolTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, AISkill,
                         testing::Values(SkillUse{0, true, false, false, false, false},
                                         SkillUse{1, false, false, false, false, false},
                                         SkillUse{2, false, true, false, false, false},
                                         SkillUse{3, false, false, true, false, false},
                                         SkillUse{4, false, false, false, true, false},
                                         SkillUse{5, false, false, false, false, true}));

TEST_F(ArmedArena, ADashDuringADashSpendsTheCooldownAndDoesNothingElse) {
    ScoringFighter& f = Armed(kDashType, 1, 0);
    f.ActiveDash();
    // Read after the first dash, which itself adds to the attack timer; a second dash that took
    // effect would add to it again.
    const float attackTimer = f.mCurrentAttackSpeedTimer;
    f.mCurrentSkillCoolTimer = 0;
    f.DoSkillFire();
    EXPECT_GT(f.mCurrentSkillCoolTimer, 0);
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, attackTimer);
}

// ---------------------------------------------------------------------------------------------
// Heal

struct HealCase {
    int32_t hp, maxHP, recovery, after;
};

class Heal : public ArmedArena, public testing::WithParamInterface<HealCase> {};

TEST_P(Heal, RestoresUpToTheMaximum) {
    const HealCase& c = GetParam();
    ScoringFighter& f = Armed(0, 1, 0, c.maxHP);
    f.mCurrentHP = c.hp;
    f.mSpecial_HPRecovery = c.recovery;
    f.Skill_Heal();
    EXPECT_EQ(f.mCurrentHP, c.after);
    EXPECT_TRUE(f.mSkill_EffectObject->activeSelf());
}

// 980 + 50 would be 1030 and stops at the maximum of 1000; 1 + 199 meets 200 exactly. At full HP
// the heal adds nothing but still shows its effect.
INSTANTIATE_TEST_SUITE_P(Cases, Heal,
                         testing::Values(HealCase{100, 1000, 50, 150}, HealCase{980, 1000, 50, 1000},
                                         HealCase{1000, 1000, 50, 1000}, HealCase{1, 200, 199, 200}));

TEST_F(ArmedArena, TheHealAmountFollowsTheGradesTableEntry) {
    for (int32_t g = 0; g < kGradeCount; ++g) {
        SCOPED_TRACE(g);
        // A maximum of 5000 keeps the clamp out of the way, so the full table amount shows.
        ScoringFighter& f = Armed(0, 1, g, 5000);
        f.mCurrentHP = 1000;
        f.Skill_Heal();
        EXPECT_EQ(f.mCurrentHP, 1000 + stat.FlightStats[0].SpecialShot[static_cast<size_t>(g)]);
    }
}

// ---------------------------------------------------------------------------------------------
// Shield

TEST_F(ArmedArena, AGradeTwoShieldBreaksOnACriticalAndKeepsTheSurplusFromHP) {
    ScoringFighter& f = Armed(kShieldType, 1, 2, 500);
    ScoringFighter& shooter = Armed(0, 2, 0);
    shooter.mCritical = kNeverCritical;
    f.ActiveShield();
    EXPECT_TRUE(f.mShield_Effect[0]->activeSelf());
    EXPECT_FALSE(f.mShield_Effect[1]->activeSelf());

    // The bullet is given no direction and its contact is delivered by hand, so the hit lands
    // exactly at this point of the test.
    BulletControl& plain = Bullet(2, {50, 50}, {0, 0}, &shooter, 40);
    plain.onTriggerEnter(*f.mCollider);
    EXPECT_EQ(f.mCurrentShieldHP, 60);
    EXPECT_TRUE(f.mShield_Effect[1]->activeSelf());  // the hit flash
    EXPECT_FALSE(Live(plain));

    shooter.mCritical = kAlwaysCritical;
    // The first bullet left 60 of 100. The critical doubles 40 to 80, which is 20 more than the
    // shield has; that surplus is dropped and HP stays at 500.
    BulletControl& critical = Bullet(2, {50, 50}, {0, 0}, &shooter, 40);
    critical.onTriggerEnter(*f.mCollider);
    EXPECT_FALSE(f.mIsShield);
    EXPECT_EQ(f.mCurrentShieldHP, 0);
    EXPECT_EQ(f.mCurrentHP, 500);
    EXPECT_FALSE(f.mShield_Effect[0]->activeSelf());
    EXPECT_FALSE(f.mShield_Effect[1]->activeSelf());
    EXPECT_TRUE(Live(critical));  // absorbed as a critical: it flies on
}

TEST_F(ArmedArena, TheHitFlashShowsForAFifthOfASecond) {
    ScoringFighter& f = Armed(kShieldType, 1, 0);
    f.ActiveShield();
    f.HitShield_Ani();
    Seconds(0.15f);
    EXPECT_TRUE(f.mShield_Effect[1]->activeSelf());
    f.HitShield_Ani();  // a hit during the flash does not restart it
    Seconds(0.1f);
    // 0.25 s after the first hit the flash of 0.2 s is over; restarted by the hit at 0.15 s it
    // would have run until 0.35 s.
    EXPECT_FALSE(f.mShield_Effect[1]->activeSelf());
    EXPECT_TRUE(f.mShield_Effect[0]->activeSelf());
}

TEST_F(ArmedArena, AShieldLastsFifteenSecondsAndARefillKeepsTheRunningDuration) {
    ScoringFighter& f = Armed(kShieldType, 1, 2);
    f.ActiveShield();
    f.mCurrentShieldHP = 30;  // worn down
    Seconds(5);
    // Refills the strength to 100 at 5 s but leaves the end at 15 s. The checks at 14.9 and 15.1 s
    // enclose that end; a restarted duration would run until 20 s.
    f.ActiveShield();
    EXPECT_EQ(f.mCurrentShieldHP, 100);
    Seconds(9.9f);
    EXPECT_TRUE(f.mIsShield);
    Seconds(0.2f);
    EXPECT_FALSE(f.mIsShield);
    EXPECT_EQ(f.mCurrentShieldHP, 0);
    EXPECT_FALSE(f.mShield_Effect[0]->activeSelf());
    EXPECT_TRUE(f.mShieldDuration.empty());
}

TEST_F(ArmedArena, AShieldRaisedAfterBreakingGetsAFreshDuration) {
    ScoringFighter& f = Armed(kShieldType, 1, 0, 500);
    ScoringFighter& shooter = Armed(0, 2, 0);
    shooter.mCritical = kNeverCritical;
    f.ActiveShield();
    Seconds(10);
    // 200 against a shield of 60: the shield breaks and the remaining 140 do not reach HP.
    f.HitDamage(200, 2, &shooter);  // breaks it
    ASSERT_FALSE(f.mIsShield);
    f.ActiveShield();
    // This ends 24.9 s after the first shield went up. Had its duration kept running, it would
    // have ended the new shield at 15 s, only 5 s after it was raised.
    Seconds(14.9f);
    EXPECT_TRUE(f.mIsShield);
    EXPECT_EQ(f.mCurrentHP, 500);
}

TEST_F(ArmedArena, TheShieldPictureSpinsOncePerFrameWhateverTheFrameTime) {
    engine::SceneObject& picture = scene.createObject("Shield");
    ShieldRotate& spin = picture.addComponent<ShieldRotate>();
    spin.mShieldTrans = &picture.transform();
    spin.mRotateSpeed = {0, 0, 3};
    scene.frame(1 / 60.f);
    scene.frame(1 / 20.f);
    scene.frame(1 / 120.f);
    // Three frames of 3 each, although their lengths differ by up to six times.
    EXPECT_FLOAT_EQ(picture.transform().localRotation(), 9);
}

// ---------------------------------------------------------------------------------------------
// Dash

TEST_F(ArmedArena, ADashLastsFourTenthsAndPutsTheTableValuesBack) {
    ScoringFighter& f = Armed(kDashType, 1, 1);
    const int32_t body = f.mBodyDamage;
    const float speed = f.mMaxMoveSpeed;
    // A timer already running, to show that the dash adds 0.4 s to it instead of replacing it: 0.1
    // + 0.4 = 0.5.
    f.mCurrentAttackSpeedTimer = 0.1f;

    f.ActiveDash();
    EXPECT_TRUE(f.mIsDash);
    EXPECT_EQ(f.mBodyDamage, 90);
    EXPECT_FLOAT_EQ(f.mMaxMoveSpeed, stat.Flight_BaseMoveSpeed * 4);
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, 0.5f);  // the next volley waits 0.4 s longer
    EXPECT_TRUE(f.mSkill_EffectObject->activeSelf());

    f.ActiveDash();  // ignored while dashing
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, 0.5f);

    Seconds(0.35f);
    EXPECT_TRUE(f.mIsDash);
    Seconds(0.1f);
    EXPECT_FALSE(f.mIsDash);
    EXPECT_EQ(f.mBodyDamage, body);
    EXPECT_FLOAT_EQ(f.mMaxMoveSpeed, speed);
}

TEST_F(ArmedArena, AGradeThreeDashRamsForOneHundredFiftyAndTakesNothing) {
    ScoringFighter& dasher = Armed(kDashType, 1, 3, 500);
    ScoringFighter& other = Fighter(2, 1000);
    // Would leave the dasher at 430 if it took crash damage while dashing.
    other.mBodyDamage = 70;
    FlightCrashCheck& crash = CrashShape(dasher);
    dasher.ActiveDash();

    crash.onTriggerEnter(*other.mCollider);

    EXPECT_EQ(other.mCurrentHP, 850);
    EXPECT_EQ(dasher.mCurrentHP, 500);
}

TEST_F(ArmedArena, ALevelUpDuringADashPutsTheTableValuesBackAtOnce) {
    ScoringFighter& f = Armed(kDashType, 1, 0);
    f.ActiveDash();
    f.mFlight_Level = 15;
    f.SetStat();
    // Read after SetStat, so this is the new grade's table value. The end of the dash must leave
    // this one in place, not bring back the value from before the level-up.
    const int32_t tableBody = f.mBodyDamage;
    EXPECT_NE(tableBody, 90);
    EXPECT_FLOAT_EQ(f.mMaxMoveSpeed, stat.Flight_BaseMoveSpeed * f.mMoveSpeedRate);
    EXPECT_TRUE(f.mIsDash);
    Seconds(0.45f);
    EXPECT_FALSE(f.mIsDash);
    EXPECT_EQ(f.mBodyDamage, tableBody);
}

// ---------------------------------------------------------------------------------------------
// Bomb

// A score object that records the crash hits it is given.
class BlastedObject : public ScoreObjectControl {
public:
    using ScoreObjectControl::ScoreObjectControl;
    std::vector<std::pair<int32_t, BaseGameObject*>> blows;
    // Records the blow without passing it to the base class, so the object keeps its HP and a
    // second blow would be recorded too.
    void HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction) override { blows.emplace_back(tDamage, tObject); }
};

TEST_F(ArmedArena, ABombHitsOtherSidesAroundItForThreeTenthsOfASecond) {
    ScoringFighter& bomber = Armed(kBombType, 1, 0, 500, {0, 0});
    ScoringFighter& enemy = Fighter(2, 100);
    enemy.transform().setLocalPosition({2, 0, 0});
    ScoringFighter& weak = Fighter(3, 50, 12);
    weak.transform().setLocalPosition({0, -3, 0});
    ScoringFighter& ally = Fighter(1, 100);
    ally.transform().setLocalPosition({0, 2, 0});
    engine::SceneObject& objectBody = scene.createObject("HEXAGON");
    // Built by hand, without the fixture's helper, because the recording class is needed; tag and
    // collider have to be added here.
    objectBody.setTag("ScoreObject");
    objectBody.transform().setLocalPosition({-3, 3, 0});
    BlastedObject& object = objectBody.addComponent<BlastedObject>();
    objectBody.addComponent<engine::CircleCollider>(1.0f);
    BulletControl& enemyBullet = Bullet(2, {-2, 0}, {0, 0}, &enemy);
    BulletControl& ownBullet = Bullet(1, {-2, -1}, {0, 0}, &bomber);

    bomber.ActiveBoom();
    EXPECT_TRUE(bomber.mBoom_Skill->mIsBoomActive);
    Frames(1);

    EXPECT_EQ(enemy.mCurrentHP, 40);
    EXPECT_TRUE(weak.mIsDestroy);
    ASSERT_EQ(bomber.awards.size(), 1u);  // the kill is the bomber's
    EXPECT_EQ(bomber.awards[0].exp, 120);
    EXPECT_EQ(ally.mCurrentHP, 100);
    EXPECT_EQ(bomber.mCurrentHP, 500);
    ASSERT_EQ(object.blows.size(), 1u);
    EXPECT_EQ(object.blows[0].first, 60);
    EXPECT_EQ(object.blows[0].second, &bomber);
    EXPECT_FALSE(Live(enemyBullet));
    EXPECT_TRUE(Live(ownBullet));

    Seconds(0.35f);
    EXPECT_FALSE(bomber.mBoom_Skill->mIsBoomActive);
    // About 2.8 from the centre, nearer than the weak fighter that was hit at 3, so it is the end
    // of the blast and not the distance that keeps it unharmed.
    ScoringFighter& late = Fighter(4, 100);
    late.transform().setLocalPosition({-2, 2, 0});
    Frames(2);
    EXPECT_EQ(late.mCurrentHP, 100);
}

TEST_F(ArmedArena, ABombIsStoppedLikeACrash) {
    ScoringFighter& bomber = Armed(kBombType, 1, 1);
    bomber.mCritical = kAlwaysCritical;  // a blast never doubles
    ScoringFighter& shielded = Fighter(2, 100);
    shielded.mIsShield = true;
    shielded.mCurrentShieldHP = 200;
    ScoringFighter& guarded = Fighter(3, 100);
    guarded.mIsAntiCrashDamage = true;
    ScoringFighter& plain = Fighter(4, 100);
    bomber.ActiveBoom();

    // Contacts are delivered directly, so the distance to the bomber does not matter. The blast of
    // grade 1 is 90: the shield drops from 200 to 110, the crash guard lets nothing through, and
    // the plain fighter keeps 10. Doubled to 180, the blast would have destroyed it.
    for (ScoringFighter* f : {&shielded, &guarded, &plain}) bomber.mBoom_Skill->onTriggerEnter(*f->mCollider);

    EXPECT_EQ(shielded.mCurrentShieldHP, 110);
    EXPECT_EQ(shielded.mCurrentHP, 100);
    EXPECT_EQ(guarded.mCurrentHP, 100);
    EXPECT_EQ(plain.mCurrentHP, 10);
}

// ---------------------------------------------------------------------------------------------
// Wingmen

TEST_F(ArmedArena, GradeThreeWingmenFireFourBulletsAVolleyASecondAllTheSameWay) {
    ScoringFighter& owner = Armed(kWingmenType, 6, 3, 1000, {0, 0});
    // Turned, so that firing along the owner's heading differs from firing along the world's axes.
    owner.transform().setLocalRotation(30);
    owner.Skill_Summon();
    const SubFlightControl& wingmen = *owner.mSubFlight_Skill;
    EXPECT_EQ(wingmen.mAllyNum, 6);
    EXPECT_EQ(wingmen.mSkillGrade, 3);

    Frames(1);
    ASSERT_EQ(bullets.mTotalBulletList.size(), 4u);
    const Vec2 heading = owner.transform().up();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const BulletControl& b = *bullets.mTotalBulletList[i];
        EXPECT_EQ(b.mBulletDamage, 15);
        EXPECT_EQ(b.mAllyNum, 6);
        EXPECT_EQ(b.mpCaster.get(), &owner);
        EXPECT_FLOAT_EQ(b.mBulletSpeed, 18);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.7f);
        ExpectNear(b.mDirection, heading);
        ExpectNear(b.transform().position().xy(), wingmen.mSubFlight_Trans[i]->position().xy(), 0.4f);
    }

    // 58 and then 62 frames enclose the second volley, one second after the first at 60 frames a
    // second. The total of 8 also shows that the first four are still listed.
    Frames(57);
    EXPECT_EQ(bullets.mTotalBulletList.size(), 4u);
    Frames(4);
    EXPECT_EQ(bullets.mTotalBulletList.size(), 8u);
}

TEST_F(ArmedArena, WingmenCircleTheOwnerAndPointWhereItPoints) {
    ScoringFighter& owner = Armed(kWingmenType, 6, 1, 1000, {0, 0});
    owner.transform().setLocalRotation(-50);
    owner.Skill_Summon();
    Frames(10);
    const SubFlightControl& wingmen = *owner.mSubFlight_Skill;
    // The pivot's local rotation grows by 1 a frame, and the wingmen have to be turned against it,
    // or their heading would drift from the owner's.
    EXPECT_NEAR(wingmen.transform().localRotation(), 10, 1e-3f);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(wingmen.mSubFlight_Trans[i]->up(), owner.transform().up());
        // The slots lie at (0, 1) and (0, -1) under the pivot, so its turning keeps them at a
        // distance of 1.
        EXPECT_NEAR(engine::distance(wingmen.mSubFlight_Trans[i]->position().xy(), owner.transform().position().xy()), 1,
                    1e-4f);
    }
}

TEST_F(ArmedArena, WingmenLeaveAfterFifteenSeconds) {
    ScoringFighter& owner = Armed(kWingmenType, 6, 2, 1000, {0, 0});
    owner.Skill_Summon();
    Seconds(14.9f);
    EXPECT_TRUE(owner.mSubFlight_Skill->mIsActive);
    Seconds(0.2f);
    const SubFlightControl& wingmen = *owner.mSubFlight_Skill;
    EXPECT_FALSE(wingmen.mIsActive);
    for (const auto& w : wingmen.mSubFlight_Trans) EXPECT_FALSE(w->sceneObject().activeSelf());
    // An empty routine means that no further volley is pending.
    EXPECT_TRUE(wingmen.mAttackCooltimeCheckRoutine.empty());
}

TEST_F(ArmedArena, WingmenAreDismissedWhenTheirOwnerDies) {
    ScoringFighter& owner = Armed(kWingmenType, 6, 3, 100, {0, 0});
    ScoringFighter& killer = Armed(0, 2, 0, 100, {40, 40});
    killer.mCritical = kNeverCritical;
    owner.Skill_Summon();
    Frames(1);

    owner.HitDamage(100, 2, &killer);

    const SubFlightControl& wingmen = *owner.mSubFlight_Skill;
    EXPECT_FALSE(wingmen.mIsActive);
    for (const auto& w : wingmen.mSubFlight_Trans) EXPECT_FALSE(w->sceneObject().activeSelf());
    const size_t fired = bullets.mTotalBulletList.size();
    Seconds(1.5f);
    // 1.5 s is longer than the interval between volleys, so a routine still running would have
    // fired again. The check is for at most, because bullets already fired may leave the list
    // meanwhile.
    EXPECT_LE(bullets.mTotalBulletList.size(), fired);  // no further volleys
}

TEST_F(ArmedArena, ASecondSummonReplacesTheWingmenAndTheFirstDurationEndsThem) {
    ScoringFighter& owner = Armed(kWingmenType, 6, 0, 1000, {0, 0});
    owner.Skill_Summon();
    Seconds(5);
    // Level 30 is grade 2, so the second summon differs from the first in grade and in the number
    // of wingmen.
    owner.mFlight_Level = 30;
    owner.SetStat();
    owner.Skill_Summon();
    const SubFlightControl& wingmen = *owner.mSubFlight_Skill;
    EXPECT_EQ(wingmen.mSkillGrade, 2);
    EXPECT_TRUE(wingmen.mSubFlight_Trans[2]->sceneObject().activeSelf());
    // 15.1 s after the first summon but only 10.1 s after the second: summoning again does not
    // extend the time.
    Seconds(10.1f);
    EXPECT_FALSE(wingmen.mIsActive);
    EXPECT_FALSE(wingmen.mSubFlight_Trans[0]->sceneObject().activeSelf());
}

}  // namespace
