// The computer's fighter: its start, frame update, border clamp, walls, tracing the player,
// random skill spending, levels and the comeback after death.
#include <numeric>

#include "tests/game/combat/CombatFixture.h"
#include "tests/support/SeedFinder.h"

#include "content/templates/SpriteBook.h"
#include "content/templates/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/combat/Flight_AI.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Builds AI fighters by hand, without the game's template: no animator and no crash shape unless a
// test adds one. A test therefore sees walls, areas or animation only where it asks for them.
struct AIArena : CombatFixture {
    AIArena() { stat.Continue_Contain_EXPRate = 70; }

    // An AI fighter with a body and a nose one unit ahead of it, started with spawn index tIndex.
    Flight_AI& AI(int32_t tIndex, int32_t tType = 0) {
        engine::SceneObject& o = scene.createObject("AI" + std::to_string(tIndex));
        o.setTag("Flight");
        Flight_AI& ai = o.addComponent<Flight_AI>();
        ai.mCollider = &o.addComponent<engine::CircleCollider>(1.0f);
        engine::SceneObject& body = scene.createObject("Body", &o.transform());
        engine::SceneObject& nose = scene.createObject("Nose", &body.transform());
        // With no rotation the nose lies along +y, so body to nose is the direction the fighter
        // points in. Pose depends on this.
        nose.transform().setLocalPosition({0, 1, 0});
        ai.mpFlightTrans = &body.transform();
        ai.mpFlightHeadTrans = &nose.transform();
        ai.mObject_NickName = "RedBaron";
        // The start comes last, because it works on what is wired above; for one, it switches the
        // collider on.
        ai.InitFlight(tType, tIndex);
        return ai;
    }

    // Flying along tDir at tPosition, body and heading agreeing, so turning changes nothing.
    static void Pose(Flight_AI& ai, Vec2 tPosition, Vec2 tDir) {
        ai.transform().setPosition({tPosition, 0});
        // The nose is on the y axis and angles count from the x axis, hence the 90 degrees: for a
        // heading of (1, 0) the angle is 0, and a rotation of -90 turns the nose to +x.
        ai.mpFlightTrans->setRotation(engine::angleOf(tDir) - 90);
        ai.mLastDirection = {tDir.normalized(), 0};
    }

    Flight_User& Player(Vec2 tPosition) {
        Flight_User& player = Fighter<Flight_User>(0, 100);
        player.transform().setPosition({tPosition, 0});
        // Tracing finds its target through this shared pointer, so without this line an AI fighter
        // has no player to aim at.
        GameManager::mPlayerData = &player;
        return player;
    }

    static int32_t SpentPoints(const FlightObjectControl& f) {
        // Each point spent raises one skill by one level, so for skills that began at 0 the sum is
        // the number of points spent.
        return std::accumulate(f.mSkillLevel.begin(), f.mSkillLevel.end(), 0);
    }
};

void ExpectDirection(const Vec3& actual, Vec2 expected, float tolerance = 1e-3f) {
    // The expected direction is normalised here, so callers can pass a vector of any length.
    const Vec2 e = expected.normalized();
    EXPECT_NEAR(actual.x, e.x, tolerance);
    EXPECT_NEAR(actual.y, e.y, tolerance);
}

// ---------------------------------------------------------------------------------------------

TEST_F(AIArena, AStartGivesItsSideLevelOneFullHPAndTheFirstSkillFiveSecondsAway) {
    // The side is the spawn index plus one, which keeps 0 free for the player: index 4 becomes
    // side 5.
    Flight_AI& ai = AI(4, 3);
    EXPECT_EQ(ai.mAllyNum, 5);
    EXPECT_EQ(ai.mFlightType_Category, 3);
    EXPECT_EQ(ai.mFlightType_Num, 12);
    EXPECT_EQ(ai.mFlight_Level, 1);
    EXPECT_EQ(ai.mGetTotalExp, 0);
    EXPECT_GT(ai.mMaxHP, 0);
    EXPECT_EQ(ai.mCurrentHP, ai.mMaxHP);
    EXPECT_TRUE(ai.mIsAntiDamage);
    EXPECT_TRUE(ai.mIsFlight);
    // A start position lies at least 2 units inside 148.5, where the border clamp begins.
    EXPECT_LE(std::abs(ai.transform().position().x), 146.5f);
    EXPECT_LE(std::abs(ai.transform().position().y), 146.5f);
    EXPECT_FLOAT_EQ(ai.mCurrentSkillCoolTimer, 5);
    EXPECT_FLOAT_EQ(ai.mCurrentAttackSpeedTimer, ai.mAttackCoolTime + 2);

    // A restart (a new match) begins again from 0 EXP but keeps the skill cooldown.
    ai.mCurrentSkillCoolTimer = 12;
    // The EXP is set to a value a restart must wipe, as the 12 above is one it must leave alone.
    // The 5 s wait belongs to the first start.
    ai.mGetTotalExp = 300;
    ai.InitFlight(3, 4);
    EXPECT_FLOAT_EQ(ai.mCurrentSkillCoolTimer, 12);
    EXPECT_EQ(ai.mGetTotalExp, 0);
    EXPECT_EQ(ai.mAllyNum, 5);
}

class AIFrame : public AIArena, public testing::WithParamInterface<bool> {};

TEST_P(AIFrame, FiresAndUsesItsSkillWheneverReadyUnlessDestroyed) {
    const bool destroyed = GetParam();
    Flight_AI& ai = AI(0);
    ai.mIsDestroy = destroyed;
    // Zero HP goes with the destroyed flag, as after a real death; the cooldown routines also
    // stand still at zero HP.
    if (destroyed) ai.mCurrentHP = 0;
    // With both timers at zero, the shot and the skill are due in the very next frame.
    ai.mCurrentAttackSpeedTimer = 0;
    ai.mCurrentSkillCoolTimer = 0;
    const Vec3 before = ai.transform().position();

    Frames(1);

    if (destroyed) {
        // A timer still at zero shows that nothing was fired, since a shot or a skill would have
        // set it to its cooldown.
        EXPECT_FLOAT_EQ(ai.mCurrentAttackSpeedTimer, 0);
        EXPECT_FLOAT_EQ(ai.mCurrentSkillCoolTimer, 0);
        EXPECT_EQ(ai.transform().position(), before);
        return;
    }
    // One volley's cooldown, less this frame's countdown; the skill waits its cooldown plus up to 30 s.
    EXPECT_NEAR(ai.mCurrentAttackSpeedTimer, ai.mAttackCoolTime - kDt, 1e-4f);
    // The random extra wait starts at 0, so the lowest possible value is the plain cooldown less
    // the countdown of this frame.
    EXPECT_GE(ai.mCurrentSkillCoolTimer, ai.mSpecialCoolTime - kDt);
    EXPECT_LE(ai.mCurrentSkillCoolTimer, ai.mSpecialCoolTime + 30);
    EXPECT_NE(ai.transform().position(), before);
}

INSTANTIATE_TEST_SUITE_P(States, AIFrame, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Destroyed" : "Flying"; });

TEST_F(AIArena, ANewRandomHeadingComesEveryFourSeconds) {
    Flight_AI& ai = AI(0);
    Frames(1);  // the first frame draws the first heading
    const Vec3 first = ai.mLastDirection;
    EXPECT_NEAR(first.length(), 1, 1e-5f);
    EXPECT_NEAR(ai.mCurrentChangeDirTimer, 4 - kDt, 1e-4f);
    // The first heading was drawn one frame into the test and holds for 4 s: it still stands after
    // 3.9 s and has been replaced after 4.1 s.
    Seconds(3.9f);
    EXPECT_EQ(ai.mLastDirection, first);
    Seconds(0.2f);
    EXPECT_NE(ai.mLastDirection, first);
}

// ---------------------------------------------------------------------------------------------
// Border clamp: x first, then y; the move outward along a clamped axis is dropped.

struct ClampCase {
    const char* name;
    Vec2 position;
    Vec2 heading;
    Vec2 clamped;
    Vec2 move;  // travel after the clamp, not normalised again: sliding is slower
};

class BorderClamp : public AIArena, public testing::WithParamInterface<ClampCase> {};

TEST_P(BorderClamp, HoldsTheFighterInsideAndLetsItSlide) {
    const ClampCase& c = GetParam();
    Flight_AI& ai = AI(0);
    Pose(ai, c.position, c.heading);
    // The move is called directly instead of through a frame, so the time step it multiplies with
    // has to be set by hand.
    GameManager::mGameDeltaTime = kDt;

    ai.AI_MoveUpdate();

    EXPECT_NEAR(ai.mLastMoveVector.x, c.move.x, 1e-4f);
    EXPECT_NEAR(ai.mLastMoveVector.y, c.move.y, 1e-4f);
    // The clamp comes before the step. From x = 150 with a heading of (1, 1) the fighter is first
    // put at 148.5, then moves 0.7071 * speed * kDt along y and nothing along x.
    const Vec2 expected = c.clamped + c.move * (ai.mMaxMoveSpeed * kDt);
    EXPECT_NEAR(ai.transform().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(ai.transform().position().y, expected.y, 1e-3f);
}

constexpr float kHalfRoot2 = 0.70710678f;

// InwardLeaves shows that just the outward part is dropped: the fighter is pulled to 148.5 and
// still makes its full step back inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, BorderClamp,
    testing::Values(ClampCase{"OutwardStops", {150, 0}, {1, 0}, {148.5f, 0}, {0, 0}},
                    ClampCase{"SlidesAlongTheRightBorder", {150, 0}, {1, 1}, {148.5f, 0}, {0, kHalfRoot2}},
                    ClampCase{"InwardLeaves", {150, 0}, {-1, 0}, {148.5f, 0}, {-1, 0}},
                    ClampCase{"LeftBorder", {-149, 5}, {-1, 0}, {-148.5f, 5}, {0, 0}},
                    ClampCase{"SlidesAlongTheTop", {10, 149}, {1, 1}, {10, 148.5f}, {kHalfRoot2, 0}},
                    ClampCase{"CornerStopsBoth", {150, -150}, {1, -1}, {148.5f, -148.5f}, {0, 0}},
                    ClampCase{"InsideUntouched", {100, 0}, {1, 0}, {100, 0}, {1, 0}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Walls: within 3 units of a border the heading component turns inward, drawn in [0.3, 1] away
// from the wall before normalising; elsewhere it stays.

struct Range {
    // A pair with lo above hi is not an interval but the mark for a component that keeps its
    // value; see kKeep.
    float lo, hi;
};

struct WallCase {
    const char* name;
    Vec2 position;
    Vec2 heading;
    Range x, y;  // the heading before normalising
};

// True when v is the normalisation of some vector of the box.
bool IsNormalOfSomePointIn(const Vec3& v, Range x, Range y) {
    // A vector p of the box that normalises to v is t * v for some t above 0. Each component
    // limits t to an interval, and such a p exists when the two intervals overlap. For v = (-0.6,
    // 0.8), x in [-1, -0.3] allows t from 0.5 to 1.667, and y fixed at 0.8 allows t = 1, so the
    // answer is true.
    float lo = 0, hi = 1e9f;
    auto narrow = [&](float component, Range r) {
        // A component of zero cannot be divided by. It stays zero for every t, so it fits exactly
        // when the range contains 0, and it sets no limit on t.
        if (std::abs(component) < 1e-6f) return r.lo <= 0 && r.hi >= 0;
        float a = r.lo / component, b = r.hi / component;
        // Dividing by a negative component turns the ends of the interval around.
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
        return true;
    };
    // A kept component has a range of a single value, so its interval for t is one point, and
    // rounding could make the two intervals just miss each other. The small factor allows for
    // that.
    return narrow(v.x, x) && narrow(v.y, y) && lo <= hi * (1 + 1e-4f) && hi > 0;
}

class Wall : public AIArena, public testing::WithParamInterface<WallCase> {};

TEST_P(Wall, TurnsTheHeadingInwardAndHoldsItFourSeconds) {
    const WallCase& c = GetParam();
    Flight_AI& ai = AI(0);
    Pose(ai, c.position, c.heading);
    // A value other than 4 is needed to show that the contact starts the four seconds anew.
    ai.mCurrentChangeDirTimer = 0.5f;
    const Vec2 h = c.heading.normalized();

    // No wall object exists in this test: the turn follows from the fighter's position alone,
    // which tells it the borders it is close to.
    ai.ContactWall();

    EXPECT_FLOAT_EQ(ai.mCurrentChangeDirTimer, 4);
    EXPECT_NEAR(ai.mLastDirection.length(), 1, 1e-5f);
    // A kept component becomes a range holding just the old value, taken from the normalised
    // heading, so both kinds go through the same check.
    const Range x = c.x.lo > c.x.hi ? Range{h.x, h.x} : c.x;
    const Range y = c.y.lo > c.y.hi ? Range{h.y, h.y} : c.y;
    EXPECT_TRUE(IsNormalOfSomePointIn(ai.mLastDirection, x, y))
        << ai.mLastDirection.x << ", " << ai.mLastDirection.y;
}

constexpr Range kKeep{1, 0};  // the component is left as it was
// The minus side serves the right and top borders, the plus side the left and bottom ones. The
// least value of 0.3 keeps the fighter from flying on almost parallel to the wall.
constexpr Range kTowardMinus{-1, -0.3f};
constexpr Range kTowardPlus{0.3f, 1};

// The margin begins at 148.5 - 3 = 145.5, so 146 turns and 145 does not. In the corner both
// components turn. JustInsideTheMargin keeps its heading, yet its timer is still set to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wall,
    testing::Values(WallCase{"Right", {146, 0}, {0.6f, 0.8f}, kTowardMinus, kKeep},
                    WallCase{"Left", {-146, 10}, {-0.6f, 0.8f}, kTowardPlus, kKeep},
                    WallCase{"Top", {0, 146}, {0.8f, 0.6f}, kKeep, kTowardMinus},
                    WallCase{"Bottom", {20, -146}, {0.8f, -0.6f}, kKeep, kTowardPlus},
                    WallCase{"Corner", {146, 146}, {0.6f, 0.8f}, kTowardMinus, kTowardMinus},
                    WallCase{"JustInsideTheMargin", {145, -145}, {0.6f, 0.8f}, kKeep, kKeep}),
    [](const auto& info) { return info.param.name; });

TEST_F(AIArena, TheBorderWallTurnsItBackInside) {
    Flight_AI& ai = AI(0);
    // The wall is noticed through the crash shape, so this fighter needs one, unlike in the cases
    // that call ContactWall directly.
    CrashShape(ai);
    engine::SceneObject& wall = scene.createObject("Wall");
    wall.setTag("Wall");
    wall.transform().setPosition({150.5f, 0, 0});
    // Centred at x = 150.5 and 4 wide, the box has its inner face at 148.5, exactly where the
    // clamp holds the fighter.
    wall.addComponent<engine::BoxCollider>(Vec2{4, 297});
    Pose(ai, {146, 0}, {1, 0});
    ai.mCurrentChangeDirTimer = 100;  // no random heading on the way

    float furthest = 0;
    // 180 frames are 3 s, less than the 4 s a wall contact holds the heading, so no random heading
    // can explain the way back.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        furthest = std::max(furthest, ai.transform().position().x);
    }
    // The clamp acts at the start of a move, so a step can carry the fighter past 148.5 by at most
    // its own length until the next frame.
    EXPECT_LE(furthest, 148.5f + ai.mMaxMoveSpeed * kDt);
    EXPECT_LT(ai.transform().position().x, 140);
    EXPECT_LT(ai.mLastDirection.x, 0);
}

// ---------------------------------------------------------------------------------------------
// Tracing the player

TEST_F(AIArena, ThePlayersContactAreaDrawsItsHeading) {
    Flight_User& player = Player({50, 50});
    engine::SceneObject& area = scene.createObject("Area", &player.transform());
    area.setTag("UserArea");
    area.addComponent<engine::CircleCollider>(10.0f);
    Flight_AI& ai = AI(0);
    CrashShape(ai);
    // The fighter is 8 units from the player, inside the area's radius of 10, and looks away from
    // it, so the new heading must come from the contact.
    Pose(ai, {42, 50}, {0, -1});

    Frames(1);

    EXPECT_TRUE(ai.isRoutineRunning(ai.mTracingUserRoutine));
    // No seed is needed: a follow and a look-at both aim at the player immediately, whichever is
    // drawn.
    ExpectDirection(ai.mLastDirection, {1, 0});
    EXPECT_NEAR(ai.mCurrentChangeDirTimer, 4, 0.05f);
}

struct TraceCase {
    const char* name;
    int draw;
    bool follows;
};

class Tracing : public AIArena, public testing::WithParamInterface<TraceCase> {};

// A follow re-aims every 0.5 s, a look-at only after 2 s.
TEST_P(Tracing, FollowsOneTimeInFiveAndLooksOtherwise) {
    const TraceCase& c = GetParam();
    Flight_User& player = Player({100, -100});
    Flight_AI& ai = AI(0);
    Pose(ai, {0, -100}, {0, -1});
    // 7 is a mark. A follow starts its count anew and has aimed once when the call returns, giving
    // 1; a look-at does not touch the count.
    ai.mFollowCount = 7;
    // The generator is shared and starting the fighter draws from it too, so the seed is set right
    // before the call whose first draw it decides. The upper bound of 10 is excluded.
    engine::random().seed(SeedWhoseFirstDrawIs(0, 10, c.draw));

    ai.TracingUser();

    EXPECT_EQ(ai.mRandomNum, c.draw);
    ExpectDirection(ai.mLastDirection, {1, 0});
    EXPECT_FLOAT_EQ(ai.mCurrentChangeDirTimer, 4);
    EXPECT_EQ(ai.mFollowCount, c.follows ? 1 : 7);

    player.transform().setPosition({0, 140, 0});
    // 0.6 s lies between the second aim of a follow at 0.5 s and that of a look-at at 2 s, so only
    // a follow has seen the player's new place.
    Seconds(0.6f);
    if (c.follows) {
        // The fighter flew a little to the right before it aimed again, so the new heading is
        // close to straight up but not exactly so.
        EXPECT_GT(ai.mLastDirection.y, 0.99f);
    } else {
        ExpectDirection(ai.mLastDirection, {1, 0});
    }
}

// Seven and eight are the two sides of the limit: draws 0 to 7 look, 8 and 9 follow, which is two
// in ten.
INSTANTIATE_TEST_SUITE_P(Draws, Tracing,
                         testing::Values(TraceCase{"Zero", 0, false}, TraceCase{"Seven", 7, false},
                                         TraceCase{"Eight", 8, true}, TraceCase{"Nine", 9, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AIArena, AFollowAimsTwentyOneTimesThenKeepsItsLastHeading) {
    Flight_User& player = Player({100, -100});
    Flight_AI& ai = AI(0);
    Pose(ai, {0, -100}, {0, -1});
    engine::random().seed(SeedWhoseFirstDrawIs(0, 10, 9));
    ai.TracingUser();

    // The first aim comes at 0 s and the others every 0.5 s, so number 21 falls at 20 * 0.5 = 10
    // s. The routine waits once more and ends at 10.5 s, between the two groups of checks.
    Seconds(10.2f);  // the 21st aim at 10 s
    EXPECT_EQ(ai.mFollowCount, 21);
    EXPECT_TRUE(ai.isRoutineRunning(ai.mTracingUserRoutine));
    Seconds(0.4f);
    EXPECT_EQ(ai.mFollowCount, 0);
    EXPECT_TRUE(ai.mTracingUserRoutine.empty());

    const Vec3 last = ai.mLastDirection;
    // The player jumps to another side of the field; a routine that still ran would turn the
    // heading towards it within the second.
    player.transform().setPosition({-100, 140, 0});
    Seconds(1.0f);
    EXPECT_EQ(ai.mLastDirection, last);
}

class LookAt : public AIArena, public testing::WithParamInterface<int> {};

// After each aim a look-at goes on with probability 1/2: a draw of 0 aims again, 1 ends it.
TEST_P(LookAt, GoesOnOrEndsByItsDrawAfterTwoSeconds) {
    const bool goesOn = GetParam() == 0;
    Flight_User& player = Player({100, -100});
    Flight_AI& ai = AI(0);
    Pose(ai, {0, -100}, {0, -1});
    // A draw of 3 picks the look-at. That call uses the draw up, so the generator is seeded again
    // below for the draw that decides whether it goes on.
    engine::random().seed(SeedWhoseFirstDrawIs(0, 10, 3));
    ai.TracingUser();
    engine::random().seed(SeedWhoseFirstDrawIs(0, 2, GetParam()));
    player.transform().setPosition({0, 140, 0});

    // The second aim is due at 2 s. Until then the old heading stands, although the player has
    // already moved.
    Seconds(1.9f);
    ExpectDirection(ai.mLastDirection, {1, 0});
    Seconds(0.2f);
    EXPECT_EQ(ai.mRandomNum, GetParam());
    EXPECT_EQ(ai.isRoutineRunning(ai.mTracingUserRoutine), goesOn);
    // The handle has to be empty after a look-at that ends by itself, not just after one that is
    // stopped, so that it tells whether tracing is under way.
    EXPECT_EQ(ai.mTracingUserRoutine.empty(), !goesOn);
    if (goesOn) {
        EXPECT_GT(ai.mLastDirection.y, 0.99f);
    } else {
        ExpectDirection(ai.mLastDirection, {1, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, LookAt, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "GoesOn" : "Ends"; });

TEST_F(AIArena, WithoutAPlayerTracingEndsAndTheHeadingStays) {
    Flight_AI& ai = AI(0);
    // 3 takes the look-at and 9 the follow, so both ways are tried with no player set.
    for (int draw : {3, 9}) {
        Pose(ai, {0, 0}, {0, 1});
        // With the timer at 1, a wrong restart of the four seconds would show as 4.
        ai.mCurrentChangeDirTimer = 1;
        engine::random().seed(SeedWhoseFirstDrawIs(0, 10, draw));
        ai.TracingUser();
        ExpectDirection(ai.mLastDirection, {0, 1});
        EXPECT_FLOAT_EQ(ai.mCurrentChangeDirTimer, 1);
        EXPECT_TRUE(ai.mTracingUserRoutine.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Skill points and levels

struct SpendCase {
    const char* name;
    int32_t levels;  // every skill at this level
    int32_t points;
    int32_t pointsLeft;
    int32_t spent;
};

class SkillSpending : public AIArena, public testing::WithParamInterface<SpendCase> {};

TEST_P(SkillSpending, SpendsAtRandomUntilADrawHitsAFinishedSkill) {
    const SpendCase& c = GetParam();
    Flight_AI& ai = AI(0);
    ai.mSkillLevel.fill(c.levels);
    ai.mSkill_Point = c.points;
    // The seed is fixed so that the row without points can compare the generator with a fresh one
    // below.
    engine::random().seed(99);

    ai.AI_SkillUP();

    EXPECT_EQ(ai.mSkill_Point, c.pointsLeft);
    // The skills did not start at 0, so their starting sum, level times the number of skills, is
    // taken off: at level 7 that is 56.
    EXPECT_EQ(SpentPoints(ai) - c.levels * kSkillCount, c.spent);
    for (int32_t level : ai.mSkillLevel) EXPECT_LE(level, 7);
    if (c.points == 0) {
        // Both generators give the same next number exactly when AI_SkillUP took none from the
        // shared one.
        EXPECT_EQ(engine::random().next(), engine::Random(99).next());  // nothing drawn
    }
}

// Five points cannot bring a skill from 0 to the limit of 7, so no draw can hit a finished one.
// With every skill at 7, the first draw ends the spending: that point is gone, no level rises and
// two of three points stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillSpending,
    testing::Values(SpendCase{"FreshSpendsEveryPoint", 0, 5, 0, 5},
                    SpendCase{"AFinishedSkillLosesTheDrawAndKeepsTheRest", 7, 3, 2, 0},
                    SpendCase{"NoPointsNoDraw", 3, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

struct LevelCase {
    const char* name;
    int32_t level;
    int32_t exp;
    int32_t gain;
    bool destroyed;
    int32_t expAfter;
    int32_t levelAfter;
};

class Levels : public AIArena, public testing::WithParamInterface<LevelCase> {};

// Thresholds of the test tables: 0, 20, 60, 120, ... (10 k (k + 1)).
TEST_P(Levels, RiseFromItsOwnEXP) {
    const LevelCase& c = GetParam();
    Flight_AI& ai = AI(0);
    ai.mFlight_Level = c.level;
    // The level is written directly, so the flag that goes with the top level has to be set as
    // well.
    ai.mIsMaxLevel = c.level == 45;
    ai.mGetTotalExp = c.exp;
    ai.mIsDestroy = c.destroyed;

    ai.GetScore(c.gain, true, "someone");

    EXPECT_EQ(ai.mGetTotalExp, c.expAfter);
    EXPECT_EQ(ai.mFlight_Level, c.levelAfter);
    // The AI spends the point of each new level within the same call, so none is left over and the
    // skill levels show the rise.
    EXPECT_EQ(ai.mSkill_Point, 0);
    EXPECT_EQ(SpentPoints(ai), c.levelAfter == 45 ? 0 : c.levelAfter - c.level);
}

// Level 2 needs 20 EXP and level 3 needs 60, so a gain of 60 rises twice in one call. Level 15
// needs 10 * 14 * 15 = 2100, met exactly from 2000 by 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, Levels,
    testing::Values(LevelCase{"OneShortOfTheThreshold", 1, 0, 19, false, 19, 1},
                    LevelCase{"ExactlyTheThreshold", 1, 0, 20, false, 20, 2},
                    LevelCase{"TwoThresholdsAtOnce", 1, 0, 60, false, 60, 3},
                    LevelCase{"IntoTheSecondGrade", 14, 2000, 100, false, 2100, 15},
                    LevelCase{"DestroyedGainsNothing", 1, 0, 60, true, 0, 1},
                    LevelCase{"TopLevelOnlyScores", 45, 30000, 500, false, 30500, 45}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Death and comeback

struct ComebackCase {
    const char* name;
    int draw;  // 0..6 strong, 7..9 from scratch
    int32_t exp;
    int32_t expAfter;
    int32_t levelAfter;
    int32_t spent;  // -1: not checked
};

class Comeback : public AIArena, public testing::WithParamInterface<ComebackCase> {};

// The AI keeps the player's continue rate plus 10 points: 80% with a rate of 70.
TEST_P(Comeback, KeepsMostEXPSevenTimesInTenAndAlwaysItsSide) {
    const ComebackCase& c = GetParam();
    Flight_AI& ai = AI(4);
    // Level, kills, skills and flags are given values that no row expects afterwards, so a value
    // the comeback fails to set cannot pass by chance.
    ai.mGetTotalExp = c.exp;
    ai.mFlight_Level = 12;
    ai.mKillCount = 3;
    ai.mSkillLevel.fill(2);
    ai.mIsDestroy = true;
    ai.mIsAntiDamage = false;
    ai.mCurrentHP = 0;
    // The seed comes after AI(4), whose start also draws; the next draw then is the one that picks
    // a strong comeback or one from scratch.
    engine::random().seed(SeedWhoseFirstDrawIs(0, 10, c.draw));

    ai.Continue_InitFlight();

    EXPECT_EQ(ai.mAllyNum, 5);
    EXPECT_EQ(ai.mGetTotalExp, c.expAfter);
    EXPECT_EQ(ai.mFlight_Level, c.levelAfter);
    EXPECT_EQ(ai.mFlight_Grade, FlightGradeOfLevel(c.levelAfter));
    EXPECT_EQ(ai.mIsMaxLevel, c.levelAfter == 45);
    // A return at level 45 has 44 points to spend at random, and a draw on a finished skill ends
    // the spending early, so the sum is not fixed.
    if (c.spent >= 0) {
        EXPECT_EQ(SpentPoints(ai), c.spent);
    }
    EXPECT_FALSE(ai.mIsDestroy);
    EXPECT_EQ(ai.mCurrentHP, ai.mMaxHP);
    EXPECT_EQ(ai.mKillCount, 0);
    EXPECT_TRUE(ai.mIsAntiDamage);
    // The comeback must also set the cooldown going again, or the fighter would not fire after its
    // first wait.
    EXPECT_TRUE(ai.isRoutineRunning(ai.mAttackCooltimeCheckRoutine));
    EXPECT_LE(std::abs(ai.transform().position().x), 146.5f);
    EXPECT_LE(std::abs(ai.transform().position().y), 146.5f);
}

// 80% of 1000 is 800. Level 9 needs 10 * 8 * 9 = 720 and level 10 needs 900, so it returns at
// level 9 with 8 points spent. 32000 is above the 19800 of level 45, the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, Comeback,
    testing::Values(ComebackCase{"StrongKeepsTheLevelOfItsEXP", 3, 1000, 800, 9, 8},
                    ComebackCase{"StrongAtTheEdgeOfTheDraw", 6, 1000, 800, 9, 8},
                    ComebackCase{"StrongBackAtTheTop", 0, 40000, 32000, 45, -1},
                    ComebackCase{"FromScratch", 7, 1000, 0, 1, 0},
                    ComebackCase{"FromScratchAtTheTopOfTheDraw", 9, 1000, 0, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(AIArena, ARestoredTopLevelFighterScoresWithoutLevelling) {
    Flight_AI& ai = AI(0);
    ai.mGetTotalExp = 40000;
    engine::random().seed(SeedWhoseFirstDrawIs(0, 10, 0));
    ai.Continue_InitFlight();
    ASSERT_EQ(ai.mFlight_Level, 45);
    // The level was restored from EXP rather than gained step by step, so the top-level mark must
    // come from the comeback: 32000 + 120 is added as score, and no level is looked up beyond 45.
    ai.GetScore(120, true, "someone");
    EXPECT_EQ(ai.mGetTotalExp, 32120);
    EXPECT_EQ(ai.mFlight_Level, 45);
}

TEST_F(AIArena, ComesBackFiveSecondsAfterItsDestroyAnimation) {
    Flight_AI& ai = AI(2);
    ai.mIsAntiDamage = false;
    // Damage equal to the HP is just enough to kill. The attacker may be null, in which case
    // nobody is credited; the protection was lifted above because it would ignore the crash.
    ai.HitCrashDamage(ai.mCurrentHP, nullptr);
    ASSERT_TRUE(ai.mIsDestroy);
    ASSERT_FALSE(ai.mCollider->enabled());
    const Vec3 where = ai.transform().position();

    // This fighter has no animator, so the test makes the call that follows the destroy animation.
    // The 5 s count from here.
    ai.Dead_To_ReStart();
    Seconds(4.9f);
    EXPECT_TRUE(ai.mIsDestroy);
    EXPECT_EQ(ai.transform().position(), where);  // a destroyed fighter stays put
    Seconds(0.2f);
    EXPECT_FALSE(ai.mIsDestroy);
    EXPECT_TRUE(ai.mCollider->enabled());
    EXPECT_EQ(ai.mAllyNum, 3);
    EXPECT_EQ(ai.mCurrentHP, ai.mMaxHP);
}

// A new match restarts every AI fighter, also one waiting for its comeback: the comeback it was
// waiting for no longer moves or resets the fighter that flies again.
TEST_F(AIArena, ARestartCancelsAPendingComeback) {
    Flight_AI& ai = AI(2);
    ai.mIsAntiDamage = false;
    ai.HitCrashDamage(ai.mCurrentHP, nullptr);
    ai.Dead_To_ReStart();
    Seconds(1);
    // The start takes the spawn index, one less than the side, so this restarts the fighter on the
    // side it had.
    ai.InitFlight(ai.mFlightType_Category, ai.mAllyNum - 1);
    // 20 EXP is exactly level 2, a state any comeback would spoil: from scratch it leaves 0 EXP,
    // and a strong one keeps 80%, which is 16 and only level 1.
    ai.GetScore(20, true, "someone");
    ASSERT_EQ(ai.mFlight_Level, 2);
    const Vec3 where = ai.transform().position();
    ai.mMaxMoveSpeed = 0;  // the fighter holds still, so only a comeback could move it
    // Together with the second before the restart this makes 5.1 s, just past the time of the
    // comeback that was called off.
    Seconds(4.1f);
    EXPECT_EQ(ai.mFlight_Level, 2);
    EXPECT_EQ(ai.mGetTotalExp, 20);
    EXPECT_EQ(ai.transform().position(), where);
}

// A new match restarts every AI fighter, also one that is shot down: with the game's own fighter,
// animator and all, it looks and behaves like a fresh one, and the comeback it was waiting for is
// called off, so when it is shot down again it comes back on its own time.
struct RestartCase {
    const char* name;
    float deadFor;  // seconds from its death to the restart
};

// GoogleTest finds this function through the type and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class RestartWhileDestroyed : public AIArena, public testing::WithParamInterface<RestartCase> {};

TEST_P(RestartWhileDestroyed, FliesAsAFreshFighterAndWaitsForItsOwnComeback) {
    // An empty sprite book is enough, since the test looks at states, colours and flags, not at
    // pictures.
    RegisterTemplates(SpriteBook{});
    const engine::Template* base = engine::TemplateLibrary::instance().find(TemplateName::kFlightAI[0]);
    ASSERT_NE(base, nullptr);
    Flight_AI& ai = *scene.instantiate(*base).getComponent<Flight_AI>();
    ai.mObject_NickName = "RedBaron";
    ai.InitFlight(0, 2);
    const engine::Animator& animator = *ai.mObjectAnimator;
    // The length is read from the clip itself, so the waits below stay right when the animation is
    // changed.
    const float destroyTime = ai.mObjectAnimator->state("Destroy")->clip.duration();
    engine::SceneObject& labels = *ai.sceneObject().findChild("Profile");
    const engine::SpriteRenderer& hull = *ai.sceneObject().findChild("Body/Hull")->getComponent<engine::SpriteRenderer>();
    ai.mMaxMoveSpeed = 0;
    auto shootDown = [&] {
        Seconds(2.1f);  // past its spawn protection
        ai.HitCrashDamage(ai.mCurrentHP, nullptr);
        // A fatal assertion in a lambda leaves just the lambda; the test body goes on after the
        // call.
        ASSERT_TRUE(ai.mIsDestroy);
    };

    shootDown();
    Seconds(GetParam().deadFor);
    // This holds in both phases: the animator stays in this state after the clip has ended, until
    // the fighter is started again.
    ASSERT_TRUE(animator.isInState("Destroy"));
    ai.InitFlight(ai.mFlightType_Category, ai.mAllyNum - 1);
    // The restart is seen by the animator in its own update, so it gets two frames to leave the
    // destroy state.
    Frames(2);
    EXPECT_FALSE(animator.isInState("Destroy")) << animator.currentState();
    EXPECT_TRUE(labels.activeSelf());
    EXPECT_GT(hull.color.a, 0.0f);  // seen again: it blinks while protected, but is not faded out
    EXPECT_TRUE(ai.mCollider->enabled());

    // The second death comes at least 2.4 s after the first, so a comeback left over from the
    // first would fall due well before the check at 4.8 s and be caught there.
    shootDown();
    // The comeback follows the clip by 5 s; the checks at 4.8 s and 5.2 s after the clip enclose
    // that moment.
    Seconds(destroyTime + 4.8f);
    EXPECT_TRUE(ai.mIsDestroy);
    Seconds(0.4f);
    EXPECT_FALSE(ai.mIsDestroy);
    EXPECT_FALSE(animator.isInState("Destroy"));
}

INSTANTIATE_TEST_SUITE_P(Phases, RestartWhileDestroyed,
                         testing::Values(RestartCase{"DuringItsDestroyAnimation", 0.3f},
                                         RestartCase{"WaitingForItsComeback", 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
