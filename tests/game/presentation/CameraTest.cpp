// The camera rig's smoothed follow and the fading shake with its restart rule.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "game/match/GameManager.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/presentation/CameraShake.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

namespace {

// At this step the rig closes 3 * 1/60 = 5% of its remaining gap in a frame.
constexpr float kDt = 1 / 60.f;

// Members are built in the order written and destroyed in reverse, so the class state and services
// exist before the scene and outlive it. The shake sits on a child of the rig, so its tilt is read
// in local angles, apart from the follow movement.
struct CameraRigTest : ::testing::Test {
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    GameManager& gm = scene.createObject("GameManager").addComponent<GameManager>(services);
    CameraFollowObject& rig = scene.createObject("CameraRig").addComponent<CameraFollowObject>();
    engine::SceneObject& target = scene.createObject("Target");
    CameraShake& shake = scene.createObject("Shake", &rig.transform()).addComponent<CameraShake>();

    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) scene.frame(dt);
    }
    engine::Vec3 tilt() const { return shake.transform().localEulerAngles(); }
};

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// The share closed is three times the delta, capped at the whole gap. A delta of 0.02 closes 6% of
// 10 units, or 0.6, while 0.5 would give 150% and must land on the goal without overshooting.
TEST_F(CameraRigTest, OneLateUpdateClosesThreeTimesTheDeltaOfTheGap) {
    struct Case {
        float dt;
        float closed;  // of a 10-unit gap
    };
    const Case cases[] = {{0.02f, 0.6f}, {1 / 60.f, 0.5f}, {0.1f, 3.0f}, {0.5f, 10.0f}, {2.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        // Target plus offset is (5, 7, -10) and the rig starts at x = -5, so the whole gap of 10
        // lies along x.
        rig.mOffset = {0, 0, -10};
        target.transform().setPosition({5, 7, 0});
        rig.transform().setPosition({-5, 7, -10});
        // With false the rig stays where it is. A jump would close the gap before the measured
        // frame.
        rig.SetTarget(&target.transform(), false);
        frames(1, c.dt);
        ExpectNear(rig.transform().position(), {-5 + c.closed, 7, -10});
    }
}

TEST_F(CameraRigTest, FollowsAMovingTargetAndStandsStillWithout) {
    rig.mOffset = {1, 0, -10};
    target.transform().setPosition({20, -30, 0});
    rig.SetTarget(&target.transform(), true);  // jumps at once
    ExpectNear(rig.transform().position(), {21, -30, -10});

    target.transform().setPosition({40, -30, 0});
    // The gap starts at 20 units, and 0.95 to the power of 180 leaves about 0.002 of them, inside
    // the tolerance of 0.01.
    frames(180);  // the gap shrinks by (1 - 3 dt) a frame: all but gone after three seconds
    EXPECT_NEAR(rig.transform().position().x, 41, 0.01f);

    // Places the rig at the given point at once but keeps the target, so the next frame pulls it
    // towards x = 41 again.
    rig.FollowTarget({0, 0, -10}, false);
    ExpectNear(rig.transform().position(), {0, 0, -10});
    frames(1);
    EXPECT_GT(rig.transform().position().x, 0);  // still following

    rig.SetTarget(nullptr, true);
    const engine::Vec3 at = rig.transform().position();
    frames(30);
    ExpectNear(rig.transform().position(), at);

    rig.SetTarget(&target.transform(), false);
    scene.destroy(target);
    // The reference position is taken after this frame, so movement during the frame of the
    // destruction does not count. From here on the fixture's target reference must not be used.
    frames(1);
    const engine::Vec3 last = rig.transform().position();
    frames(30);  // a destroyed target counts as none
    ExpectNear(rig.transform().position(), last);
}

TEST_F(CameraRigTest, ShakeTiltsWithinItsFadingStrengthAndSettlesWhenItsTimeIsUp) {
    frames(1);
    CameraShake::shakeCamera();
    ASSERT_TRUE(shake.isRunning);
    // The strength of each frame fades linearly with the time left; no axis tilts past it.
    float bound = 0.5f;
    // The cap of 20 frames, a third of a second, keeps a shake that never ends from hanging the
    // test. The check after the loop then reports it.
    for (int i = 0; i < 20 && shake.isRunning; ++i) {
        const engine::Vec3 t = tilt();
        EXPECT_LE(std::abs(t.x), bound + 1e-5f);
        EXPECT_LE(std::abs(t.y), bound + 1e-5f);
        EXPECT_EQ(t.z, 0);
        // The tilt has to stay within a circle, not a square: 0.5 on both axes would pass the two
        // checks above but gives 0.5 against a limit of 0.25.
        EXPECT_LE(t.x * t.x + t.y * t.y, bound * bound + 1e-5f);
        // Read after the checks, because the strength left by this step is the limit for the tilt
        // of the next one.
        bound = shake.m_currentShakeAmount;
        frames(1);
    }
    EXPECT_FALSE(shake.isRunning);
    EXPECT_EQ(tilt(), engine::Vec3{});
    EXPECT_EQ(shake.m_currentShakeAmount, 0);
    EXPECT_EQ(shake.m_currentShakeDuration, 0);
    EXPECT_EQ(shake.m_startAmount, 0);
    EXPECT_EQ(shake.m_startDuration, 0);
}

TEST_F(CameraRigTest, ShakeEndsAfterItsDurationOfGameTime) {
    struct Case {
        float amount, duration;
        int lastShakingFrame;  // at 60 frames a second
    };
    // The first step runs at the call and uses up one frame's time already.
    const Case cases[] = {{0.5f, 0.3f, 16}, {2.0f, 1.0f, 58}, {0.5f, 0.01f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        frames(1);
        CameraShake::shakeCamera(c.amount, c.duration);
        // A shake of 0.3 s lasts 18 frames, so it is checked after 16 and again after 19. The
        // margin absorbs rounding in the summed deltas. Even 0.01 s, less than one frame, still
        // counts as running right after the call.
        frames(c.lastShakingFrame);
        EXPECT_TRUE(shake.isRunning);
        frames(3);
        EXPECT_FALSE(shake.isRunning);
        EXPECT_EQ(tilt(), engine::Vec3{});
    }
}

TEST_F(CameraRigTest, ASecondHitRestartsTheRunningShakeAtFullStrength) {
    frames(1);
    CameraShake::shakeCamera(0.5f, 0.3f);
    frames(6);
    ASSERT_TRUE(shake.isRunning);
    // Confirms that the first shake has faded, since otherwise the full strength below would prove
    // nothing about the restart.
    EXPECT_LT(shake.m_currentShakeAmount, 0.5f);
    CameraShake::shakeCamera(0.5f, 0.3f);
    EXPECT_EQ(shake.m_currentShakeAmount, 0.5f);
    EXPECT_EQ(shake.m_currentShakeDuration, 0.3f);
    // One routine carries on: it ends 0.3 s after the second hit, not after the first.
    frames(14);
    // Now 20 frames after the first hit, past its 18, but only 14 after the second. Seven more
    // make 21 and end the second as well.
    EXPECT_TRUE(shake.isRunning);
    frames(7);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_EQ(tilt(), engine::Vec3{});
}

TEST_F(CameraRigTest, AShakeCutOffByDeactivationDoesNotBlockTheNext) {
    frames(1);
    CameraShake::shakeCamera();
    shake.sceneObject().setActive(false);
    shake.sceneObject().setActive(true);
    CameraShake::shakeCamera();
    frames(1);
    EXPECT_NE(tilt(), engine::Vec3{});
    // Half a second is enough for a shake that is really being stepped. If the cut-off one had
    // left just its running flag behind, nothing would count the time down and the flag would
    // still be set.
    frames(30);
    EXPECT_FALSE(shake.isRunning);
}
