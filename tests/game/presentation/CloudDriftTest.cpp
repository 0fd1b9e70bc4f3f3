// Clouds drift downwind and come back in on the far side of their box.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/match/GameManager.h"
#include "game/presentation/CloudDrift.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

// Each axis wraps on its own and keeps its overshoot: 99.5 + 1 = 100.5 lies past the edge at 100,
// and taking off the full width of 200 gives -99.5. Exactly 100 is still inside. The last case
// crosses two edges in one step.
TEST(CloudDrift, StepsAndWrapsAcrossTheBox) {
    struct Case {
        const char* name;
        engine::Vec2 from, step, to;
    };
    const engine::Vec2 half{100, 50};
    const Case cases[] = {
        {"inside", {10, 5}, {1, -2}, {11, 3}},
        {"onto the edge stays", {99, 0}, {1, 0}, {100, 0}},
        {"past the right edge", {99.5f, 0}, {1, 0}, {-99.5f, 0}},
        {"past the left edge", {-99.5f, 0}, {-1, 0}, {99.5f, 0}},
        {"past the top edge", {0, 49.5f}, {0, 1}, {0, -49.5f}},
        {"past the bottom and right at once", {99.8f, -49.8f}, {0.4f, -0.4f}, {-99.8f, 49.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 got = CloudDrift::Drifted(c.from, c.step, half);
        EXPECT_NEAR(got.x, c.to.x, 1e-4f);
        EXPECT_NEAR(got.y, c.to.y, 1e-4f);
    }
}

// 120 frames of 1/60 s make 2 s, so the cloud should reach about (6.2, 5.6), far from the box
// edges.
TEST(CloudDrift, MovesByItsVelocityInGameTime) {
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    scene.createObject("GameManager").addComponent<GameManager>(services);
    engine::SceneObject& cloud = scene.createObject("Cloud");
    cloud.transform().setLocalPosition({5, 5, 0});
    CloudDrift& drift = cloud.addComponent<CloudDrift>();
    drift.mVelocity = {0.6f, 0.3f};
    drift.mWrapHalf = {100, 100};
    for (int i = 0; i < 120; ++i) scene.frame(1 / 60.f);
    // One frame moves x by 0.01, so the tolerance allows for a frame more or less.
    EXPECT_NEAR(cloud.transform().localPosition().x, 5 + 0.6f * 2, 0.02f);
    EXPECT_NEAR(cloud.transform().localPosition().y, 5 + 0.3f * 2, 0.02f);
}
