// Volleys by fighter type, the bullet's flight, fade and recycling, what a bullet does on a hit,
// and the laser beam's damage by grade, its ticks and its life.
#include <cmath>

#include "tests/support/ArmedArena.h"

#include "game/core/ResourceNames.h"

namespace {

using engine::Vec2;

// Both values go into the shooter's mCritical. In the hit table below, -1 lets a 30-point bullet
// take 30 HP and 99 makes the same bullet take 60.
constexpr int32_t kNeverCritical = -1;
constexpr int32_t kAlwaysCritical = 99;

Vec2 Rotated(Vec2 v, float degrees) { return engine::rotate(v, degrees); }

// ---------------------------------------------------------------------------------------------
// Volleys

struct VolleyCase {
    const char* name;
    int32_t type;
    int32_t grade;
    float heading;  // the fighter's rotation, degrees
    int count;
    Vec2 dirs[3];    // in the fighter's local space, before normalising
    Vec2 starts[3];  // muzzles in the fighter's local space
};

class Volley : public ArmedArena, public testing::WithParamInterface<VolleyCase> {};

// No frame runs between DoFireAttack and the checks, so the bullets are still on their muzzles and
// the positions can be compared exactly. For the shield case at heading 0 the fighter at (5, -3)
// has its left muzzle at (4.5, -2).
TEST_P(Volley, FiresTheTypesBulletsAlongItsMarkers) {
    const VolleyCase& c = GetParam();
    const Vec2 at{5, -3};
    // Type 6 is armed as type 5 and gets its real category on the next line, so the unknown type
    // reaches only the volley and not the arming of the fighter.
    ScoringFighter& f = Armed(std::min(c.type, 5), 4, c.grade, 1000, at);
    f.mFlightType_Category = c.type;
    f.transform().setLocalRotation(c.heading);
    // The timer is slightly overdue on purpose. The check after the shot expects the cool time to
    // be added to -0.01, so the overshoot is carried into the next interval and is not lost to a
    // reset.
    f.mCurrentAttackSpeedTimer = -0.01f;

    f.DoFireAttack();

    EXPECT_FLOAT_EQ(f.mCurrentAttackSpeedTimer, -0.01f + f.mAttackCoolTime);
    // The loop indexes the live list up to the expected count, so a wrong size has to end the test
    // here. For the unknown type the count is 0 and the loop does not run.
    ASSERT_EQ(static_cast<int>(bullets.mTotalBulletList.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        SCOPED_TRACE(i);
        BulletControl& b = *bullets.mTotalBulletList[static_cast<size_t>(i)];
        // The markers are given unnormalised, so {-1, 1} becomes about (-0.71, 0.71). The bullet
        // has to both fly along this direction and point its up axis along it.
        const Vec2 dir = Rotated(c.dirs[i], c.heading).normalized();
        ExpectNear(b.mDirection, dir);
        ExpectNear(b.transform().up(), dir);
        ExpectNear(b.transform().position().xy(), at + Rotated(c.starts[i], c.heading));
        EXPECT_EQ(b.mBulletDamage, f.mMissileDamage);
        EXPECT_EQ(b.mAllyNum, 4);
        EXPECT_EQ(b.mBulletType, 0);
        EXPECT_FLOAT_EQ(b.mBulletSpeed, f.mBulletSpeed);
        EXPECT_EQ(b.mpCaster.get(), &f);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, BulletScaleOfGrade(c.grade));
        EXPECT_EQ(b.mpSprite->sprite.texture, kAIBulletTexture);
    }
}

const Vec2 kAhead{0, 1}, kLeft{-1, 1}, kRight{1, 1}, kMuzzle{0, 1};

// The bullet count follows the type: one for 0, two for 1 to 3, three for 4 and 5, none for 6. The
// two cases with a heading repeat types 4 and 3 to show that directions and muzzles turn together.
// The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, Volley,
    testing::Values(
        VolleyCase{"Heal", 0, 0, 0, 1, {kAhead}, {kMuzzle}},
        VolleyCase{"Laser", 1, 1, 0, 2, {kAhead, kLeft}, {kMuzzle, kMuzzle}},
        VolleyCase{"Wingmen", 2, 2, 0, 2, {kAhead, kLeft}, {kMuzzle, kMuzzle}},
        VolleyCase{"ShieldTwoParallelFromTheSides", 3, 0, 0, 2, {kAhead, kAhead}, {{-0.5f, 1}, {0.5f, 1}}},
        VolleyCase{"DashThreeWays", 4, 3, 0, 3, {kAhead, kLeft, kRight}, {kMuzzle, kMuzzle, kMuzzle}},
        VolleyCase{"BombThreeWays", 5, 0, 0, 3, {kAhead, kLeft, kRight}, {kMuzzle, kMuzzle, kMuzzle}},
        VolleyCase{"MarkersTurnWithTheFighter", 4, 1, 90, 3, {kAhead, kLeft, kRight}, {kMuzzle, kMuzzle, kMuzzle}},
        VolleyCase{"SideMuzzlesTurnToo", 3, 2, -135, 2, {kAhead, kAhead}, {{-0.5f, 1}, {0.5f, 1}}},
        VolleyCase{"UnknownTypeFiresNothing", 6, 0, 0, 0, {}, {}}),
    [](const testing::TestParamInfo<VolleyCase>& info) { return info.param.name; });

// Same shot as in the volley cases, but from side 0. Those fire from side 4 and expect the AI
// texture, so the side picks the sprite.
TEST_F(ArmedArena, ThePlayersBulletsUseThePlayersSprite) {
    ScoringFighter& f = Armed(0, 0, 0);
    f.DoFireAttack();
    ASSERT_FALSE(bullets.mTotalBulletList.empty());
    EXPECT_EQ(bullets.mTotalBulletList[0]->mpSprite->sprite.texture, kUserBulletTexture);
}

TEST_F(ArmedArena, VolleysReuseRecycledBullets) {
    ScoringFighter& f = Armed(4, 2, 0);
    f.DoFireAttack();
    std::vector<BulletControl*> first;
    // Raw addresses can still be compared after the fade, because a recycled bullet is parked in
    // the pool and not destroyed.
    for (auto& b : bullets.mTotalBulletList) first.push_back(b.get());
    Seconds(2.1f);  // every bullet of the volley has faded and gone back
    ASSERT_TRUE(bullets.mTotalBulletList.empty());

    f.DoFireAttack();
    // Membership is checked and not order, so the pool may hand the parked bullets out in any
    // sequence.
    for (auto& b : bullets.mTotalBulletList)
        EXPECT_NE(std::find(first.begin(), first.end(), b.get()), first.end());
    // Type 4 fires three bullets and three were parked, so the second volley has to empty the
    // pool. A leftover would mean that a new object was made instead.
    EXPECT_EQ(pool.FreeCount(TemplateName::kBullet), 0u);
}

// ---------------------------------------------------------------------------------------------
// Bullet life

struct GradeScale {
    // Grades 0 to 3 grow in steps of 0.2, grade 4 is smaller than grade 0, and a grade outside
    // that range (9 here) gets scale 1.
    int32_t grade;
    float scale;
};

class BulletLife : public ArmedArena, public testing::WithParamInterface<GradeScale> {};

TEST_P(BulletLife, FliesFadesAndGoesBack) {
    const GradeScale& c = GetParam();
    const float speed = 10;
    // The direction {3, 4} has length 5 and must be normalised to (0.6, 0.8). At speed 10 the
    // bullet is then at (8, 10) after one second, where an unnormalised direction would carry it
    // five times as far.
    BulletControl& b = Bullet(1, {2, 2}, {3, 4}, nullptr, 10, c.grade, speed);
    EXPECT_TRUE(b.mThisActive);
    EXPECT_TRUE(b.mOnFire);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(b.mpSprite->color.a, 1);

    Seconds(1.0f);
    ExpectNear(b.transform().position().xy(), Vec2{2, 2} + Vec2{0.6f, 0.8f} * (speed * 1.0f), 1e-3f);

    // At 1.4 s it stops where it is, a range of speed x 1.4, and can no longer hit.
    Seconds(0.45f);
    const Vec2 stop = b.transform().position().xy();
    // The expected range is 10 x 1.4 = 14 units. One frame of flight covers about 0.17, so the
    // tolerance of 0.001 would catch a single frame too many.
    EXPECT_NEAR(engine::distance(stop, {2, 2}), speed * BulletControl::kFlightTime, 1e-3f);
    EXPECT_FALSE(b.mThisActive);

    // Six fade steps of 0.1 s: growing by 1.1, alpha 1.0 down to 0; sampled mid-step.
    constexpr float kAlphas[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    // The first sample is taken at 1.45 s, half a step into the fade, and the rest follow 0.1 s
    // apart. Staying mid-step keeps the values clear of the step boundaries, where one frame of
    // rounding would decide the result.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(b.mpSprite->color.a, kAlphas[i], 1e-6f);
        // The size grows at the start of a step, so the first sample already shows 1.1 while alpha
        // is still 1. By the sixth step a grade 0 bullet has reached about 1.77.
        EXPECT_NEAR(b.transform().localScale().x, c.scale * std::pow(1.1f, static_cast<float>(i + 1)), 1e-4f);
        ExpectNear(b.transform().position().xy(), stop);
        // This holds for the last sample too: the bullet at alpha 0 stays on the live list until
        // its step ends.
        EXPECT_TRUE(Live(b));
        Seconds(0.1f);
    }
    // Gone 2.0 s after firing: parked in its pool and off the live list.
    EXPECT_FALSE(Live(b));
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(bullets.mTotalBulletList.empty());
    EXPECT_EQ(pool.FreeCount(TemplateName::kBullet), 1u);
}

INSTANTIATE_TEST_SUITE_P(Grades, BulletLife,
                         testing::Values(GradeScale{0, 1.0f}, GradeScale{1, 1.2f}, GradeScale{2, 1.4f},
                                         GradeScale{3, 1.6f}, GradeScale{4, 0.7f}, GradeScale{9, 1.0f}));

// A zero vector has no length to divide by, so normalising must not turn the position into NaN.
// The bullet stays active because its life is measured in time and not in distance.
TEST_F(ArmedArena, ABulletWithoutDirectionStaysWhereItWasFired) {
    BulletControl& b = Bullet(1, {4, 4}, {0, 0}, nullptr);
    Seconds(1.0f);
    ExpectNear(b.transform().position().xy(), {4, 4});
    EXPECT_TRUE(b.mThisActive);
}

TEST_F(ArmedArena, RecyclingTwiceParksOnce) {
    BulletControl& b = Bullet(1, {0, 0}, {1, 0}, nullptr);
    BulletControl& other = Bullet(1, {0, 0}, {1, 0}, nullptr);
    BulletManager::RecycleBullet(&b);
    // The second call has to be a no-op. If the object were parked twice, the pool could hand it
    // to two users at once.
    BulletManager::RecycleBullet(&b);
    EXPECT_FALSE(Live(b));
    EXPECT_TRUE(Live(other));
    EXPECT_EQ(pool.FreeCount(TemplateName::kBullet), 1u);
    // Its life routine ended with the recycle: the next user of the object gets a fresh life.
    BulletControl& again = Bullet(2, {0, 0}, {0, 1}, nullptr);
    // The same address shows that the parked bullet was really reused, which the check of its new
    // life depends on.
    EXPECT_EQ(&again, &b);
    Seconds(1.0f);
    EXPECT_TRUE(again.mThisActive);
}

// ---------------------------------------------------------------------------------------------
// Bullet hits

struct HitCase {
    // The target starts with 100 HP and the bullet carries 30 damage; hpAfter, shieldAfter and
    // consumed tell what is left of the target's HP, of its shield and of the bullet.
    const char* name;
    int32_t targetSide;  // the bullet is side 1
    bool spawnProtected;
    bool destroyed;
    int32_t shield;
    bool dash;
    int32_t shooterCritical;
    int32_t hpAfter;
    int32_t shieldAfter;
    bool consumed;
};

class BulletOnFighter : public ArmedArena, public testing::WithParamInterface<HitCase> {};

TEST_P(BulletOnFighter, IsConsumedOnlyWhenTheHitCounts) {
    const HitCase& c = GetParam();
    ScoringFighter& shooter = Armed(0, 1, 0);
    shooter.mCritical = c.shooterCritical;
    ScoringFighter& target = Fighter(c.targetSide, 100);
    target.mIsAntiDamage = c.spawnProtected;
    target.mIsDestroy = c.destroyed;
    // The flag and the shield points are separate fields, so both are set here to give a
    // consistent shield.
    target.mIsShield = c.shield > 0;
    target.mCurrentShieldHP = c.shield;
    target.mIsDash = c.dash;
    BulletControl& b = Bullet(1, {0, 0}, {1, 0}, &shooter, 30);

    // The contact is delivered by hand. No frame runs, so neither the positions nor the flight of
    // the bullet play a part in the result.
    b.onTriggerEnter(*target.mCollider);

    EXPECT_EQ(target.mCurrentHP, c.hpAfter);
    EXPECT_EQ(target.mCurrentShieldHP, c.shieldAfter);
    EXPECT_EQ(Live(b), !c.consumed);
}

// Short names keep the columns of the table below aligned.
const int32_t N = kNeverCritical, A = kAlwaysCritical;

// A shield of 50 hit for 30 keeps 20 and uses the bullet up. A critical hit of 60 on a shield of
// 80 also leaves 20, but the bullet flies on. A dash likewise stops a normal bullet and lets a
// critical one pass, with no HP lost either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletOnFighter,
    testing::Values(
        //       name                     side  prot   dead   shld dash  crit  hp  shield consumed
        HitCase{"OtherSideTakesIt", 2, false, false, 0, false, N, 70, 0, true},
        HitCase{"CriticalDoubles", 2, false, false, 0, false, A, 40, 0, true},
        HitCase{"OwnSidePassesThrough", 1, false, false, 0, false, N, 100, 0, false},
        HitCase{"SpawnProtectedPassesThrough", 2, true, false, 0, false, N, 100, 0, false},
        HitCase{"DestroyedPassesThrough", 2, false, true, 0, false, N, 100, 0, false},
        HitCase{"ShieldTakesIt", 2, false, false, 50, false, N, 100, 20, true},
        HitCase{"CriticalOnShieldFliesOn", 2, false, false, 80, false, A, 100, 20, false},
        HitCase{"DashTakesNoDamage", 2, false, false, 0, true, N, 100, 0, true},
        HitCase{"CriticalOnDashFliesOn", 2, false, false, 0, true, A, 100, 0, false}),
    [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// A score object that records the hits it is given.
class RecordingScoreObject : public ScoreObjectControl {
public:
    using ScoreObjectControl::ScoreObjectControl;
    // For the action, only its presence is kept, so a test can tell whether one was passed without
    // running it.
    struct Hit {
        int32_t damage;
        int32_t side;
        BaseGameObject* by;
        bool withAction;
    };
    std::vector<Hit> hits;
    // The base is not called, so the object loses no HP and cannot be destroyed by a hit; the
    // tests read the list instead.
    void HitDamage(int32_t tDamage, int32_t tAllyNum, BaseGameObject* tObject, HitAction tAction) override {
        hits.push_back({tDamage, tAllyNum, tObject, static_cast<bool>(tAction)});
    }
    // A crash carries no side, so -1 is stored and tells it apart from a bullet hit.
    void HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction) override {
        hits.push_back({tDamage, -1, tObject, false});
    }
};

// The caller chooses the place. The tests put the object well away from the bullet, so the hits in
// its list come from their own onTriggerEnter calls.
RecordingScoreObject& RecordingObject(engine::Scene& scene, Vec2 at) {
    engine::SceneObject& o = scene.createObject("SQUARE");
    o.transform().setLocalPosition(engine::Vec3(at));
    o.setTag("ScoreObject");
    RecordingScoreObject& s = o.addComponent<RecordingScoreObject>();
    s.mCollider = &o.addComponent<engine::CircleCollider>(1.0f);
    return s;
}

TEST_F(ArmedArena, AScoreObjectTakesEveryBulletWhateverItsSide) {
    ScoringFighter& shooter = Armed(0, 0, 0);
    RecordingScoreObject& object = RecordingObject(scene, {50, 50});
    BulletControl& b = Bullet(0, {0, 0}, {1, 0}, &shooter, 25);

    b.onTriggerEnter(*object.mCollider);

    ASSERT_EQ(object.hits.size(), 1u);
    EXPECT_EQ(object.hits[0].damage, 25);
    EXPECT_EQ(object.hits[0].side, 0);
    // The hit is credited to the fighter that fired and not to the bullet object.
    EXPECT_EQ(object.hits[0].by, &shooter);
    EXPECT_FALSE(object.hits[0].withAction);
    EXPECT_FALSE(Live(b));
}

TEST_F(ArmedArena, AFadingBulletHarmsNothing) {
    ScoringFighter& target = Fighter(2, 100);
    target.transform().setLocalPosition({0, 50, 0});  // out of the bullet's way
    RecordingScoreObject& object = RecordingObject(scene, {50, 50});
    BulletControl& b = Bullet(1, {0, 0}, {1, 0}, nullptr, 30);
    // 1.45 s lies between the end of flight at 1.4 s and the recycling at 2.0 s, so the bullet is
    // still live but no longer active.
    Seconds(1.45f);
    ASSERT_FALSE(b.mThisActive);

    b.onTriggerEnter(*target.mCollider);
    b.onTriggerEnter(*object.mCollider);

    EXPECT_EQ(target.mCurrentHP, 100);
    EXPECT_TRUE(object.hits.empty());
    // The contacts must not use the bullet up either; it goes on to finish its fade.
    EXPECT_TRUE(Live(b));
}

TEST_F(ArmedArena, ABulletFliesThroughItsOwnSideIntoTheNextFighter) {
    ScoringFighter& shooter = Armed(0, 3, 0, 1000, {-20, 0});
    shooter.mCritical = kNeverCritical;
    ScoringFighter& friendly = Fighter(3, 100);
    friendly.transform().setLocalPosition({4, 0, 0});
    ScoringFighter& enemy = Fighter(5, 100);
    enemy.transform().setLocalPosition({8, 0, 0});
    // This hit comes from the scene's own collision step. At speed 18 the bullet moves 0.3 units a
    // frame, too little to jump over a shape of radius 1, and it reaches the fighter at x = 4
    // before the one at x = 8. One second is enough for both.
    BulletControl& b = Bullet(3, {0, 0}, {1, 0}, &shooter, 30, 0, 18);

    Seconds(1.0f);

    EXPECT_EQ(friendly.mCurrentHP, 100);
    EXPECT_EQ(enemy.mCurrentHP, 70);
    EXPECT_FALSE(Live(b));
}

// The destroy animation switches the hit shape off; a continue brings it back, so the
// continued player is hit like any other fighter.
TEST_F(ArmedArena, AContinuedPlayerIsHitAgain) {
    ScoringFighter& shooter = Armed(0, 3, 0, 1000, {-20, 0});
    shooter.mCritical = kNeverCritical;
    Flight_User& player = Fighter<Flight_User>(0, 100);
    // The order matters: the destroy animation has to switch the shape off first, or the continue
    // would have nothing to restore.
    player.DoDestroyAni();
    player.Continue_InitFlight();
    player.mIsAntiDamage = false;  // past the spawn protection
    player.transform().setLocalPosition({4, 0, 0});
    // Read after the continue, since the player need not come back with the 100 HP it was made
    // with.
    const int32_t hp = player.mCurrentHP;
    BulletControl& b = Bullet(3, {0, 0}, {1, 0}, &shooter, 30, 0, 18);

    Seconds(1.0f);

    EXPECT_EQ(player.mCurrentHP, hp - 30);
    EXPECT_FALSE(Live(b));
}

// ---------------------------------------------------------------------------------------------
// Laser beam

struct BeamGrade {
    int32_t grade;
    int32_t damage;
    float scale;
};

class BeamByGrade : public ArmedArena, public testing::WithParamInterface<BeamGrade> {};

// The caster is armed at grade 0 in each case and its missile damage is set to 7, so a result such
// as 150 for grade 3 can only come from the beam's own grade. From 60 and 4.5 at grade 0, each
// grade adds 30 damage and 0.75 size.
TEST_P(BeamByGrade, DamageAndSizeFollowTheGradeAlone) {
    const BeamGrade& c = GetParam();
    ScoringFighter& caster = Armed(1, 2, 0);
    caster.mCritical = kNeverCritical;
    caster.mMissileDamage = 7;  // the caster's stats play no part
    LaserBulletControl& beam = Beam(2, c.grade, {0, 0}, {0, 1}, &caster);
    EXPECT_EQ(beam.mBulletDamage, c.damage);
    EXPECT_FLOAT_EQ(beam.transform().localScale().x, c.scale);

    ScoringFighter& target = Fighter(3, 1000);
    beam.onTriggerEnter(*target.mCollider);
    EXPECT_EQ(target.mCurrentHP, 1000 - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Grades, BeamByGrade,
                         testing::Values(BeamGrade{0, 60, 4.5f}, BeamGrade{1, 90, 5.25f}, BeamGrade{2, 120, 6.0f},
                                         BeamGrade{3, 150, 6.75f}));

TEST_F(ArmedArena, ABeamOfAnUnknownGradeKeepsItsLastDamageAndUnitSize) {
    // Grade 2 leaves 120 damage in the pooled object. Grade 7 matches no entry, so that number
    // survives the reuse while the size goes back to 1 and not to 6.
    LaserBulletControl& first = Beam(2, 2, {0, 0}, {0, 1}, nullptr);
    BulletManager::RecycleLaserBullet(&first);
    LaserBulletControl& again = Beam(2, 7, {0, 0}, {0, 1}, nullptr);
    // The leftover damage belongs to one object, so the rest means something only if the pool
    // returned that same beam.
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.mBulletDamage, 120);
    EXPECT_FLOAT_EQ(again.transform().localScale().x, 1.0f);
}

TEST_F(ArmedArena, ABeamHurtsOncePerContactAndIsNeverUsedUp) {
    ScoringFighter& caster = Armed(1, 2, 3);
    caster.mCritical = kNeverCritical;
    ScoringFighter& target = Fighter(4, 1000);
    ScoringFighter& ally = Fighter(2, 1000);
    target.transform().setLocalPosition({30, 30, 0});
    // With a zero direction the beam stays in place, so contacts begin and end only when the
    // target is moved.
    LaserBulletControl& beam = Beam(2, 3, {30, 30}, {0, 0}, &caster);  // standing on the target

    Frames(1);  // the contact begins
    EXPECT_EQ(target.mCurrentHP, 850);
    Seconds(0.5f);  // still touching: no further damage
    EXPECT_EQ(target.mCurrentHP, 850);

    // A new contact: away and back again.
    target.transform().setLocalPosition({60, 60, 0});
    // A frame has to run while the two are apart, so that the collision step sees the contact end.
    // Without it the return would count as the same contact and the HP would stay at 850.
    Frames(1);
    target.transform().setLocalPosition({30, 30, 0});
    Frames(1);
    EXPECT_EQ(target.mCurrentHP, 700);

    beam.onTriggerEnter(*ally.mCollider);  // its own side is left alone
    EXPECT_EQ(ally.mCurrentHP, 1000);
    EXPECT_TRUE(Live(beam));
}

TEST_F(ArmedArena, AFadingBeamStillHurtsWhatNewlyTouchesIt) {
    ScoringFighter& caster = Armed(1, 2, 0);
    caster.mCritical = kNeverCritical;
    LaserBulletControl& beam = Beam(2, 0, {0, 0}, {1, 0}, &caster);
    // 6.2 s falls in the fade, after the flight ends at 6.0 s and before the beam goes at 6.6 s.
    // Unlike a bullet, an inactive beam still deals its damage.
    Seconds(6.2f);
    ASSERT_FALSE(beam.mThisActive);
    // Made after the wait, so the beam cannot have touched it while flying by.
    ScoringFighter& target = Fighter(4, 1000);
    RecordingScoreObject& object = RecordingObject(scene, {70, 70});

    beam.onTriggerEnter(*target.mCollider);
    beam.onTriggerEnter(*object.mCollider);

    EXPECT_EQ(target.mCurrentHP, 940);
    ASSERT_EQ(object.hits.size(), 1u);
    EXPECT_EQ(object.hits[0].damage, 60);
    EXPECT_FALSE(object.hits[0].withAction);
}

TEST_F(ArmedArena, ABeamFliesSixSecondsAndIsGoneAtSixPointSix) {
    LaserBulletControl& beam = Beam(2, 1, {0, 0}, {0, 2}, nullptr, 10);
    Seconds(5.9f);
    EXPECT_TRUE(beam.mThisActive);
    Seconds(0.2f);
    EXPECT_FALSE(beam.mThisActive);
    // Speed 10 for 6 s gives 60, so the direction {0, 2} was normalised; taken as it is, it would
    // give 120.
    EXPECT_NEAR(beam.transform().position().y, 60, 1e-2f);
    // The effect animation ends with the flight and does not run on through the fade.
    EXPECT_FALSE(beam.EffectRoutine);
    Seconds(0.45f);
    // At 6.55 s the beam is invisible but still live; the recycling comes one half step later.
    EXPECT_TRUE(Live(beam));
    EXPECT_EQ(beam.mpSprite->color.a, 0.0f);  // the last fade step
    Seconds(0.1f);
    EXPECT_FALSE(Live(beam));
    EXPECT_TRUE(bullets.mTotalLaserBulletList.empty());
}

TEST_F(ArmedArena, TheBeamEffectShowsOneFramePerFrameWhileFlying) {
    LaserBulletControl& beam = Beam(2, 0, {0, 0}, {1, 0}, nullptr);
    // Reads the sprite afresh at each call, so it follows the animation.
    auto shown = [&] { return beam.mEffectImg->sprite.texture.id; };
    EXPECT_EQ(shown(), 100u);  // frame 0 at once
    std::vector<uint32_t> seen;
    for (int i = 0; i < 2 * kBeamFrames; ++i) {
        Frames(1);
        seen.push_back(shown());
    }
    // Two full rounds show that the sequence wraps from the last texture back to the first without
    // skipping or repeating a frame.
    EXPECT_EQ(seen, (std::vector<uint32_t>{101, 102, 100, 101, 102, 100}));
}

}  // namespace
