// Stats computed from the fighter's type, grade and skill levels.
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Flight_AI.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using SetStat = CombatFixture;

struct GradeCase {
    int32_t level;
    int32_t grade;
};

class GradeOfLevel : public CombatFixture, public testing::WithParamInterface<GradeCase> {};

TEST_P(GradeOfLevel, FollowsTheLevelBands) {
    ScoringFighter& f = Fighter(0, 100, GetParam().level);
    f.SetStat();
    EXPECT_EQ(f.mFlight_Grade, GetParam().grade);
    EXPECT_EQ(FlightGradeOfLevel(GetParam().level), GetParam().grade);
}

// The inner levels sit in pairs on the two sides of a band's edge: 14 and 15, 29 and 30, 44 and
// 45.
INSTANTIATE_TEST_SUITE_P(Bands, GradeOfLevel,
                         testing::Values(GradeCase{1, 0}, GradeCase{14, 0}, GradeCase{15, 1}, GradeCase{29, 1},
                                         GradeCase{30, 2}, GradeCase{44, 2}, GradeCase{45, 3}));

// The rows below fill this by position, so the order of the fields must match the order of the
// values there.
struct Expected {
    int32_t missileDamage, bodyDamage, maxHP, hpRegen;
    float missileCoolTime, attackCoolTime, moveSpeedRate, maxMoveSpeed;
    int32_t critical;
    float specialCoolTime;
    // 4 x type + grade: type 5 at grade 3 gives 23.
    int32_t flightTypeNum;
};

struct StatCase {
    const char* name;
    int32_t type;
    int32_t level;
    // By index: missile damage, crash damage, HP, regeneration, missile cooldown, speed, critical
    // and special cooldown.
    std::array<int32_t, 8> skills;
    Expected e;
};

class StatValues : public CombatFixture, public testing::WithParamInterface<StatCase> {};

// In the tables of the fixture: base = 10 x (type + 1) + skill level (+100, +200, +300, +400 for
// crash damage, HP, regeneration and critical), grade bonus 1000 x grade; cooldown factor
// 1 + 0.1 x level - 0.2 x grade; speed rate 1 + 0.01 x level + 0.5 x grade; special cooldown
// 20 + level - grade.
TEST_P(StatValues, ComeFromTheTypesTable) {
    const StatCase& c = GetParam();
    ScoringFighter& f = Fighter(0, 100, c.level);
    // Type and skills are replaced after the fighter is built, so the values checked below depend
    // on the explicit SetStat call.
    f.mFlightType_Category = c.type;
    f.mSkillLevel = c.skills;
    f.SetStat();
    EXPECT_EQ(f.mMissileDamage, c.e.missileDamage);
    EXPECT_EQ(f.mBodyDamage, c.e.bodyDamage);
    EXPECT_EQ(f.mMaxHP, c.e.maxHP);
    EXPECT_EQ(f.mHPRegen, c.e.hpRegen);
    EXPECT_FLOAT_EQ(f.mMissileCoolTime, c.e.missileCoolTime);
    EXPECT_FLOAT_EQ(f.mAttackCoolTime, c.e.attackCoolTime);
    EXPECT_FLOAT_EQ(f.mMoveSpeedRate, c.e.moveSpeedRate);
    EXPECT_FLOAT_EQ(f.mMaxMoveSpeed, c.e.maxMoveSpeed);
    EXPECT_EQ(f.mCritical, c.e.critical);
    EXPECT_FLOAT_EQ(f.mSpecialCoolTime, c.e.specialCoolTime);
    EXPECT_EQ(f.mFlightType_Num, c.e.flightTypeNum);
    EXPECT_FLOAT_EQ(f.mBulletSpeed, 20);
    EXPECT_FLOAT_EQ(f.mTurnSpeed, 3);
}

// The last row, traced: type 5 gives a base of 60, and skill 7 and grade 3 make 60 + 7 + 3000 =
// 3067 missile damage. The cooldown factor is 1 + 0.7 - 0.6 = 1.1, and with the base of 0.5 s the
// attack cooldown is 0.55 s. The speed rate 1 + 0.07 + 1.5 = 2.57 times 8 gives 20.56, and the
// special cooldown is 20 + 7 - 3 = 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatValues,
    testing::Values(
        StatCase{"FreshHealer", 0, 1, {}, {10, 110, 210, 310, 1.0f, 0.5f, 1.0f, 8.0f, 410, 20, 0}},
        // a grade-1 fighter with factor 1.0, bonus 0.2 and a base of 0.5 s fires every 0.4 s
        StatCase{"GradeOneShortensTheCooldown", 1, 15, {}, {1020, 1120, 1220, 1320, 0.8f, 0.4f, 1.5f, 12.0f, 1420, 19, 5}},
        StatCase{"EachSkillRaisesItsOwnStat",
                 2,
                 30,
                 {1, 2, 3, 4, 5, 6, 7, 0},
                 {2031, 2132, 2233, 2334, 1.1f, 0.55f, 2.06f, 16.48f, 2437, 18, 10}},
        StatCase{"TopGradeAllSkillsMaxed",
                 5,
                 45,
                 {7, 7, 7, 7, 7, 7, 7, 7},
                 {3067, 3167, 3267, 3367, 1.1f, 0.55f, 2.57f, 20.56f, 3467, 24, 23}}),
    [](const testing::TestParamInfo<StatCase>& info) { return info.param.name; });

TEST_F(SetStat, CopiesTheSpecialSkillValuesOfItsType) {
    struct Case {
        int32_t type;
        void (*check)(const FlightObjectControl&);
    };
    // Grade 2 (level 30); the fixture's SpecialShot is 50 + grade + 10 x type, SpecialShot_Damage
    // 60 + grade + 10 x type, SpecialShot_Range 5 + grade, SpecialShot_Time 1 + grade.
    const Case cases[] = {
        {0, [](const FlightObjectControl& f) { EXPECT_EQ(f.mSpecial_HPRecovery, 52); }},
        {1, [](const FlightObjectControl& f) { EXPECT_FLOAT_EQ(f.mSpecial_LazerTime, 3); }},
        {2,
         [](const FlightObjectControl& f) {
             // SpecialShot at type 2 is read as a count here: 50 + 2 + 20 = 72.
             EXPECT_EQ(f.mSpecial_SubFlight_Count, 72);
             EXPECT_EQ(f.mSpecial_SubFlight_MissileDamage, 15);
             EXPECT_EQ(f.mSpecial_SubFlight_BodyDamage, 30);
             EXPECT_EQ(f.mSpecial_SubFlight_MaxHP, 120);
             EXPECT_EQ(f.mSpecial_SubFlight_HPRegen, 2);
             EXPECT_FLOAT_EQ(f.mSpecial_SubFlight_MissileCoolTime, 1.5f);
             EXPECT_FLOAT_EQ(f.mSpecial_SubFlight_TurnSpeed, 2.5f);
             EXPECT_EQ(f.mSpecial_SubFlight_Critical, 17);
         }},
        {3, [](const FlightObjectControl& f) { EXPECT_FLOAT_EQ(f.mSpecial_Shield, 82); }},
        {4,
         [](const FlightObjectControl& f) {
             // Dash and bomb take their rate from SpecialShot_Damage, not SpecialShot: 60 + 2 + 40
             // = 102 here and 60 + 2 + 50 = 112 for type 5.
             EXPECT_EQ(f.mSpecial_DashDamageRate, 102);
             EXPECT_FLOAT_EQ(f.mSpecial_DashTime, 3);
         }},
        {5,
         [](const FlightObjectControl& f) {
             EXPECT_FLOAT_EQ(f.mSpecial_BoomDamageRate, 112);
             EXPECT_EQ(f.mSpecial_BoomRange, 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ScoringFighter& f = Fighter(0, 100, 30);
        f.mFlightType_Category = c.type;
        f.SetStat();
        c.check(f);
    }
}

TEST_F(SetStat, AnAIKeepsItsCriticalWhileNoPlayerFlies) {
    ScoringFighter& ai = Fighter(5, 100);
    ai.mCritical = 77;
    ai.SetStat();
    EXPECT_EQ(ai.mCritical, 77);

    Flight_User& player = Fighter<Flight_User>(0, 100);
    // Only this pointer changes between the two SetStat calls. With a player set, the critical
    // comes from the table: 10 + 400 = 410 for type 0 at grade 0.
    GameManager::mPlayerData = &player;
    ai.SetStat();
    EXPECT_EQ(ai.mCritical, 410);
}

TEST_F(SetStat, ANewGradePlaysTheUpgradeEffectOnce) {
    ScoringFighter& f = Fighter(3, 100, 14);
    engine::SceneObject& effect = scene.createObject("Upgrade", &f.transform());
    effect.setActive(false);
    f.mUpgrade_EffectObject = &effect;

    f.SetStat();
    EXPECT_FALSE(effect.activeSelf());
    f.mFlight_Level = 15;
    f.SetStat();
    EXPECT_TRUE(effect.activeSelf());
    // Switched off by hand, so that a replay at the unchanged grade would be visible.
    effect.setActive(false);
    f.SetStat();
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(SetStat, AGradeAboveTheLevelFallsBackSilently) {
    ScoringFighter& f = Fighter(3, 100, 1);
    engine::SceneObject& effect = scene.createObject("Upgrade", &f.transform());
    effect.setActive(false);
    f.mUpgrade_EffectObject = &effect;
    // Level 1 means grade 0. SetStat overwrites the stored 2, and the effect stays off because it
    // answers a rise of the grade, not just a change.
    f.mFlight_Grade = 2;
    f.SetStat();
    EXPECT_EQ(f.mFlight_Grade, 0);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(SetStat, LeavesCurrentHPAndTimers) {
    ScoringFighter& f = Fighter(0, 100);
    f.mCurrentHP = 50;
    f.mCurrentAttackSpeedTimer = 0.3f;
    f.mCurrentSkillCoolTimer = 4;
    // Raises the maximum to 10 + 200 + 5 = 215, so the test shows that a higher maximum does not
    // heal the fighter.
    f.mSkillLevel[2] = 5;
    f.SetStat();
    EXPECT_EQ(f.mMaxHP, 215);
    EXPECT_EQ(f.mCurrentHP, 50);
    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, 0.3f);
    EXPECT_FLOAT_EQ(f.mCurrentSkillCoolTimer, 4);
}

TEST_F(SetStat, AnAIShowsTheBodyOfItsTypeAndGrade) {
    // Each sprite carries its own index as its width, so the width read back tells which one was
    // chosen. 24 entries are 6 types with 4 grades each.
    for (int i = 0; i < 24; ++i) cached.mAIFlight_Sprite[i].pixelSize = {float(i), 1};
    Flight_AI& ai = Fighter<Flight_AI>(9, 100, 30);
    ai.mFlight_Image = &ai.sceneObject().addComponent<engine::SpriteRenderer>();
    ai.mFlightType_Category = 4;
    ai.SetStat();
    EXPECT_EQ(ai.mFlight_Image->sprite.pixelSize.x, 18);  // grade 2 + 4 x type 4
}

}  // namespace

namespace {

struct OutOfRangeCase {
    const char* name;
    int32_t type;
    int32_t skill;
    int32_t skillLevel;
};

class SetStatOutOfRange : public CombatFixture, public testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(SetStatOutOfRange, IsCaughtInDebugBuilds) {
    // The threadsafe style starts the death test in a fresh run of the test program instead of
    // only forking, which is more reliable when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScoringFighter& f = Fighter(0, 100);
    f.mFlightType_Category = GetParam().type;
    f.mSkillLevel[GetParam().skill] = GetParam().skillLevel;
    // EXPECT_DEBUG_DEATH expects the abort only where NDEBUG is not defined; in other builds it
    // just runs the statement.
    EXPECT_DEBUG_DEATH(f.SetStat(), "out of range");
}

// One value per case lies just outside its range, 0 to 5 for the type and 0 to 7 for a skill
// level, while the other stays valid.
INSTANTIATE_TEST_SUITE_P(Cases, SetStatOutOfRange,
                         testing::Values(OutOfRangeCase{"TypeSix", 6, 0, 0}, OutOfRangeCase{"NegativeType", -1, 0, 0},
                                         OutOfRangeCase{"SkillLevelEight", 0, 3, 8},
                                         OutOfRangeCase{"NegativeSkillLevel", 0, 7, -1}),
                         [](const testing::TestParamInfo<OutOfRangeCase>& info) { return info.param.name; });

}  // namespace
