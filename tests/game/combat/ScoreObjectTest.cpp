// Score objects: their placement by kind, hits with the critical roll, the reward to whoever
// destroyed them, the comeback 2 s later and the spin of their sprite.
#include <memory>
#include <vector>

#include "tests/game/combat/CombatFixture.h"
#include "tests/support/ScopedTemplate.h"
#include "tests/support/SeedFinder.h"

#include "game/combat/ScoreObjectManager.h"
#include "game/core/ObjectPool.h"
#include "game/ui/GameSceneManager.h"

namespace {

// A score object template: hit shape, HP gauge and spinning sprite as children.
void BuildScoreObject(engine::SceneObject& root) {
    root.setTag("ScoreObject");
    ScoreObjectControl& s = root.addComponent<ScoreObjectControl>();
    s.mCollider = &root.addComponent<engine::CircleCollider>(1.0f);
    s.mHPGaugeObject = &root.scene().createObject("Gauge", &root.transform());
    s.mSpriteTrans = &root.scene().createObject("Sprite", &root.transform()).transform();
}

// Arena with its own score object tables. The entries differ from kind to kind, so a value read
// from the wrong row shows up in the checks. The base class has already built the scene when
// inGame is created in it.
struct ScoreArena : CombatFixture {
    engine::SceneObject& inGame = scene.createObject("InGame");
    // Owned by the fixture, so the templates outlive the constructor's loop and last until the
    // test is over.
    std::vector<std::unique_ptr<ScopedTemplate>> templates;

    ScoreArena() {
        stat.Object_MaxHP = {100, 150, 200, 250, 300};
        stat.Object_BodyDamage = {10, 20, 30, 40, 50};
        stat.Object_Exp = {15, 25, 40, 60, 90};
        stat.Object_Score = {1, 2, 3, 4, 5};
        stat.Object_MoveSpeed = {0.5f, 1, 1.5f, 2, 2.5f};
        // Kind 1 may have no objects at all, which covers the zero case; kinds 0 and 3 have more
        // than one, which covers the delayed placements.
        stat.Object_MaxCount = {3, 0, 1, 2, 1};
        managers.addComponent<ObjectPool>();
        managers.addComponent<GameSceneManager>().mInGameSceneObject = &inGame;
        for (const char* name : TemplateName::kScoreObject) {
            templates.push_back(std::make_unique<ScopedTemplate>(name, BuildScoreObject));
            ObjectPool::CreatePool<ScoreObjectControl>(templates.back()->get(), 1, false);
        }
    }

    // Created after the tables are in place: it copies them at creation.
    ScoreObjectManager& Manager() { return managers.addComponent<ScoreObjectManager>(); }

    static std::vector<size_t> Sizes(ScoreObjectManager& m) {
        std::vector<size_t> sizes;
        for (int32_t k = 0; k < kScoreObjectKindCount; ++k) sizes.push_back(m.ScoreObjectListOf(k).size());
        return sizes;
    }
};

// ---------------------------------------------------------------------------------------------

TEST_F(ScoreArena, PlacesEachKindUnderTheArenaTheFirstAtOnceTheRestATenthOfASecondApart) {
    ScoreObjectManager& m = Manager();
    Frames(1);
    // One frame places the first object of each kind whose maximum is above zero.
    EXPECT_EQ(Sizes(m), (std::vector<size_t>{1, 0, 1, 1, 1}));
    Seconds(0.25f);
    // A quarter of a second covers the placements due after 0.1 and 0.2 s: kind 0 grows from 1 to
    // 3 and kind 3 from 1 to 2.
    EXPECT_EQ(Sizes(m), (std::vector<size_t>{3, 0, 1, 2, 1}));
    Seconds(1);
    // A further second adds nothing, since the kinds have reached their maximum.
    EXPECT_EQ(Sizes(m), (std::vector<size_t>{3, 0, 1, 2, 1}));

    // That is 99% of half the map's width; the same bound is used for y, so it does not depend on
    // MapSize_Y.
    const float spread = 0.495f * stat.MapSize_X;
    for (int32_t k = 0; k < kScoreObjectKindCount; ++k) {
        for (const auto& ref : m.ScoreObjectListOf(k)) {
            const ScoreObjectControl* s = ref.get();
            // ASSERT ends the test here on an empty reference, before the lines below dereference
            // it.
            ASSERT_TRUE(s);
            EXPECT_EQ(s->transform().parent(), &inGame.transform());
            EXPECT_EQ(s->sceneObject().name(), TemplateName::kScoreObject[k]);
            EXPECT_EQ(s->mObject_Type, k);
            EXPECT_EQ(s->mObject_NickName, kScoreObjectNames[k]);
            EXPECT_EQ(s->mCurrentHP, stat.Object_MaxHP[k]);
            EXPECT_EQ(s->mMaxHP, stat.Object_MaxHP[k]);
            EXPECT_EQ(s->mBodyDamage, stat.Object_BodyDamage[k]);
            EXPECT_EQ(s->mObject_EXP, stat.Object_Exp[k]);
            EXPECT_EQ(s->mObject_Score, stat.Object_Score[k]);
            EXPECT_FLOAT_EQ(s->mMaxMoveSpeed, stat.Object_MoveSpeed[k]);
            // Higher kinds are larger: 1, 1.2, 1.4, 1.6 and 1.8 for kinds 0 to 4.
            const float scale = 1 + 0.2f * static_cast<float>(k);
            EXPECT_EQ(s->transform().localScale(), (engine::Vec3{scale, scale, 1}));
            EXPECT_LE(std::abs(s->transform().localPosition().x), spread);
            EXPECT_LE(std::abs(s->transform().localPosition().y), spread);
            EXPECT_TRUE(s->mCollider->enabled());
            EXPECT_FALSE(s->mIsDestroy);
            EXPECT_FALSE(s->mHPGaugeObject->activeSelf());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// A bullet hit rolls 0..99 against the attacker's critical parameter: at most it, the damage
// counts double.

struct CriticalCase {
    const char* name;
    int32_t critical;
    int draw;
    int32_t hpAfter;  // of 100, hit for 60
};

class CriticalRoll : public ScoreArena, public testing::WithParamInterface<CriticalCase> {};

TEST_P(CriticalRoll, DoublesTheDamageWhenTheDrawIsAtMostTheAttackersCritical) {
    const CriticalCase& c = GetParam();
    ScoreObjectControl& object = ScoreObject(100, 10);
    object.mObject_EXP = 40;
    ScoringFighter& attacker = Fighter(3, 100);
    attacker.mCritical = c.critical;
    // Seeded last, directly before the hit, because another draw in between would use up the
    // number meant for the critical roll.
    engine::random().seed(SeedWhoseFirstDrawIs(0, 100, c.draw));

    object.HitDamage(60, attacker.mAllyNum, &attacker);

    // The object keeps the roll it made, which also confirms that the seed produced the intended
    // draw.
    EXPECT_EQ(object.mCriticalNum, c.draw);
    EXPECT_EQ(object.mCurrentHP, c.hpAfter);
    // 60 doubled is 120, more than the 100 HP, and HP stops at 0. So a critical hit destroys the
    // object and pays one award, while a plain hit leaves 40 HP and starts the hit animation.
    EXPECT_EQ(object.mIsDestroy, c.hpAfter == 0);
    EXPECT_EQ(object.mIsHitAni, c.hpAfter > 0);
    EXPECT_EQ(attacker.awards.size(), c.hpAfter == 0 ? 1u : 0u);
}

// The pairs sit on the edges of the comparison: with 50, a draw of 50 doubles and 51 does not. A
// parameter of 0 still doubles on a draw of 0, and 99 covers the whole range of draws.
INSTANTIATE_TEST_SUITE_P(Cases, CriticalRoll,
                         testing::Values(CriticalCase{"NeverCriticalSurvives", 0, 37, 40},
                                         CriticalCase{"DrawZeroIsAlwaysCritical", 0, 0, 0},
                                         CriticalCase{"DrawEqualToTheParameter", 50, 50, 0},
                                         CriticalCase{"DrawJustAbove", 50, 51, 40},
                                         CriticalCase{"NinetyNineIsEveryHit", 99, 99, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScoreArena, ACrashRollsNoCritical) {
    ScoreObjectControl& object = ScoreObject(100, 10);
    ScoringFighter& rammer = Fighter(3, 100);
    rammer.mCritical = 99;
    // With a parameter of 99 a bullet of 60 would double and leave 0; the 40 left show that a
    // crash does not use the parameter.
    object.HitCrashDamage(60, &rammer);
    EXPECT_EQ(object.mCurrentHP, 40);
}

// ---------------------------------------------------------------------------------------------
// Whoever destroys it gets its EXP, not as a fighter kill and with no name, also a caster that
// has died since it fired; a dead object takes no more hits.

struct RewardCase {
    const char* name;
    bool crash;
    bool attackerDead;
};

class Reward : public ScoreArena, public testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, GoesToTheDestroyerEvenAfterItsDeath) {
    const RewardCase& c = GetParam();
    ScoreObjectControl& object = ScoreObject(100, 10);
    object.mObject_EXP = 40;
    object.mHPGaugeObject = &scene.createObject("Gauge", &object.transform());
    object.mHPGaugeObject->setActive(false);
    ScoringFighter& attacker = Fighter(3, 100);
    // Draws start at 0, so -1 rules out a critical.
    attacker.mCritical = -1;
    if (c.attackerDead) {
        // Both values are set by hand, so the attacker is dead without having gone through the
        // damage code, but the object still exists to take the award.
        attacker.mCurrentHP = 0;
        attacker.mIsDestroy = true;
    }

    auto hit = [&] {
        if (c.crash) object.HitCrashDamage(100, &attacker);
        else object.HitDamage(100, attacker.mAllyNum, &attacker);
    };
    hit();

    ASSERT_EQ(attacker.awards.size(), 1u);
    EXPECT_EQ(attacker.awards[0].exp, 40);
    EXPECT_FALSE(attacker.awards[0].isFlight);
    EXPECT_EQ(attacker.awards[0].name, "");
    EXPECT_EQ(object.mCurrentHP, 0);
    EXPECT_TRUE(object.mIsDestroy);
    EXPECT_FALSE(object.mCollider->enabled());
    EXPECT_TRUE(object.mHPGaugeObject->activeSelf());

    hit();
    EXPECT_EQ(attacker.awards.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reward,
                         testing::Values(RewardCase{"BulletOfALivingCaster", false, false},
                                         RewardCase{"BulletOfACasterDeadSince", false, true},
                                         RewardCase{"CrashOfAFighter", true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScoreArena, AFighterCrashingIntoItGetsItsEXP) {
    ScoringFighter& fighter = Fighter(2, 500);
    fighter.mBodyDamage = 1000;
    CrashShape(fighter);
    ScoreObjectControl& object = ScoreObject(100, 10);
    object.mObject_EXP = 25;
    // The two shapes overlap, so the next frame's collision step delivers the crash; no damage
    // method is called directly here.
    object.transform().setPosition(fighter.transform().position());

    Frames(1);

    EXPECT_TRUE(object.mIsDestroy);
    ASSERT_EQ(fighter.awards.size(), 1u);
    EXPECT_EQ(fighter.awards[0].exp, 25);
}

// ---------------------------------------------------------------------------------------------

TEST_F(ScoreArena, ComesBackTwoSecondsLaterElsewhereWithItsNameAndKind) {
    ScoreObjectManager& m = Manager();
    Frames(1);
    ScoreObjectControl& object = *m.ScoreObjectList_2[0].get();
    ScoringFighter& attacker = Fighter(1, 100);
    attacker.mCritical = -1;
    object.HitDamage(500, 1, &attacker);
    ASSERT_TRUE(object.mIsDestroy);
    // Taken after the destruction, to show that the object stays put while it waits and comes back
    // elsewhere.
    const engine::Vec3 where = object.transform().position();

    // 1.9 s and then 0.2 s more put the checks on both sides of the 2 s delay.
    Seconds(1.9f);
    EXPECT_TRUE(object.mIsDestroy);
    EXPECT_FALSE(object.mCollider->enabled());
    EXPECT_EQ(object.transform().position(), where);

    Seconds(0.2f);
    EXPECT_FALSE(object.mIsDestroy);
    EXPECT_TRUE(object.mCollider->enabled());
    EXPECT_EQ(object.mCurrentHP, 200);
    EXPECT_FALSE(object.mHPGaugeObject->activeSelf());
    EXPECT_EQ(object.mObject_Type, 2);
    EXPECT_EQ(object.mObject_NickName, "PENTAGON");
    EXPECT_NE(object.transform().position(), where);
    // The comeback keeps 3 units away from the map's edge on each axis, with the map's own height
    // for y, unlike the check of the first placement.
    EXPECT_LE(std::abs(object.transform().position().x), stat.MapSize_X * 0.5f - 3);
    EXPECT_LE(std::abs(object.transform().position().y), stat.MapSize_Y * 0.5f - 3);
}

TEST_F(ScoreArena, TheSpriteSpinsOnceAFrameWhateverTheFrameLength) {
    ScoreObjectControl& object = ScoreObject(100, 10);
    engine::SceneObject& sprite = scene.createObject("Sprite", &object.transform());
    object.mSpriteTrans = &sprite.transform();
    scene.frame(1 / 60.f);
    // Six times as long as the frame before, yet each adds 0.6 and the sum is 1.2; a spin scaled
    // by frame time would give unequal steps.
    scene.frame(1 / 10.f);
    EXPECT_NEAR(sprite.transform().localRotation(), 1.2f, 1e-4f);
}

}  // namespace
