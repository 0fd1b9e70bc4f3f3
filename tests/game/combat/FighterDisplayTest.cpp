// What a fighter shows: the HP bar and its trailing bar, the grade badge, the player's skill
// gauges, and the animator parameters of hits, death and spawn protection.
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/combat/HPGaugeObject.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

struct FighterDisplay : CombatFixture {
    engine::Image& UiImage(const char* name) { return scene.createObject(name).addComponent<engine::Image>(); }

    // The link goes both ways: the gauge reads HP through mObject, and the fighter reaches the
    // gauge through mHPControl when it is hit. Without the second link a hit would not move the
    // bar.
    HPGaugeObject& Gauge(FlightObjectControl& f) {
        HPGaugeObject& gauge = scene.createObject("HPGauge").addComponent<HPGaugeObject>();
        gauge.mObject = &f;
        gauge.mHPGaugeImage = &UiImage("HP");
        gauge.mHPLerpGaugeImage = &UiImage("HPLerp");
        f.mHPControl = &gauge;
        return gauge;
    }
};

TEST_F(FighterDisplay, TheHPBarJumpsAndTheTrailingBarSlidesAfterIt) {
    ScoringFighter& f = Fighter(1, 100);
    ScoringFighter& shooter = Fighter(2, 100);
    shooter.mCritical = -1;
    HPGaugeObject& gauge = Gauge(f);
    gauge.InitHPGauge();
    Frames(1);
    EXPECT_EQ(gauge.mHPLerpGaugeImage->color.g, 0);  // the trailing bar is red

    // The hit refreshes the front bar within the same call, before any frame passes: 75 of 100 HP
    // gives 0.75. The trailing bar moves in the frame update, so it is still full.
    f.HitDamage(25, 2, &shooter);
    EXPECT_FLOAT_EQ(gauge.mHPGaugeImage->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(gauge.mHPLerpGaugeImage->fillAmount, 1);

    Frames(1);  // at 60 frames per second the trailing bar covers 1/15 of the gap
    EXPECT_NEAR(gauge.mHPLerpGaugeImage->fillAmount, 1 - 0.25f / 15, 1e-5f);
    // Each frame leaves 14/15 of the gap, so the bar approaches its goal without quite reaching
    // it. After 180 more frames about a millionth is left, hence the tolerance.
    Seconds(3);
    EXPECT_NEAR(gauge.mHPLerpGaugeImage->fillAmount, 0.75f, 1e-3f);
}

TEST_F(FighterDisplay, RegenerationShowsAtTheNextRefresh) {
    ScoringFighter& f = Fighter(1, 100);
    HPGaugeObject& gauge = Gauge(f);
    gauge.InitHPGauge();
    // The HP is written directly, as regeneration does, without telling the gauge.
    f.mCurrentHP = 40;
    Frames(2);
    EXPECT_FLOAT_EQ(gauge.mHPGaugeImage->fillAmount, 1);  // nothing moved, nothing refreshed
    gauge.RefreshGauge();
    EXPECT_FLOAT_EQ(gauge.mHPGaugeImage->fillAmount, 0.4f);
}

TEST_F(FighterDisplay, TheBadgeShowsTheGrade) {
    // Each grade's sprite gets its own width, grade + 1, so the width on the badge tells which one
    // was chosen: level 30 is grade 2 and shows width 3.
    for (int g = 0; g < 4; ++g) cached.mFlightGrade_Sprite[g].pixelSize = {float(g + 1), 1};
    ScoringFighter& f = Fighter(2, 100, 30);
    f.mFlightGrade_Image = &UiImage("Badge");
    f.SetStat();
    EXPECT_EQ(f.mFlightGrade_Image->sprite.pixelSize.x, 3);
    // A start goes back to level 1 and grade 0, and the badge has to follow at once.
    f.InitFlight(0, 0);
    EXPECT_EQ(f.mFlightGrade_Image->sprite.pixelSize.x, 1);
}

TEST_F(FighterDisplay, ThePlayersSkillGaugesFollowTheSkillLevels) {
    for (int i = 0; i < 8; ++i) cached.mUserSkill_Gauge[i] = &UiImage("Gauge");
    Flight_User& player = Fighter<Flight_User>(0, 100);
    // All eight levels differ and are out of step with the index, so a gauge that read its
    // neighbour's level would fail.
    player.mSkillLevel = {0, 7, 1, 2, 3, 4, 5, 6};
    player.SetStat();
    // The fill is 0.015 + 0.14 * level: level 0 still shows a sliver, and level 7 gives 0.995.
    const float expected[] = {0.015f, 0.995f, 0.155f, 0.295f, 0.435f, 0.575f, 0.715f, 0.855f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(cached.mUserSkill_Gauge[i]->fillAmount, expected[i], 1e-6f) << i;
}

TEST_F(FighterDisplay, AnimatorFollowsHitsProtectionAndDeath) {
    // 30 HP is three hits of 10: the first two play the hit animation and the third is lethal.
    ScoringFighter& f = Fighter(1, 30);
    ScoringFighter& shooter = Fighter(2, 100);
    shooter.mCritical = -1;
    engine::Animator& animator = f.sceneObject().addComponent<engine::Animator>();
    animator.addBool("DoHitAni");
    animator.addBool("SpawnAnti");
    animator.addTrigger("DoDestroy");
    f.mObjectAnimator = &animator;

    f.startRoutine(f.SpawnAntiDamage());
    EXPECT_TRUE(animator.getBool("SpawnAnti"));
    // The protection of 2 s has to run out first, because a protected fighter ignores the bullets
    // that follow.
    Seconds(2.1f);
    EXPECT_FALSE(animator.getBool("SpawnAnti"));

    f.HitDamage(10, 2, &shooter);
    EXPECT_TRUE(animator.getBool("DoHitAni"));
    EXPECT_TRUE(f.mIsHitAni);
    // No hit clip plays here to end the animation, so the test makes the call itself.
    f.DoEndHitAni();
    EXPECT_FALSE(animator.getBool("DoHitAni"));

    f.HitDamage(10, 2, &shooter);
    f.HitDamage(10, 2, &shooter);
    EXPECT_TRUE(animator.getBool("DoDestroy"));
    // The second hit had set this flag again; the lethal hit has to clear it, or the hit animation
    // would compete with the destroy animation.
    EXPECT_FALSE(animator.getBool("DoHitAni"));
}

}  // namespace
