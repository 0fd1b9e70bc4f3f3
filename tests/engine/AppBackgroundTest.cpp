// The app in the background: the scene's frames hold the game (frame handlers, routines, trigger
// contacts, due destroys and the game's clock) while background updates and the app's clock go
// on; the frame loop takes each trip from the system or from inside the app once, and keeps
// drawing the held frame.
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

struct Counts {
    int updates = 0, late = 0, steps = 0, contacts = 0, background = 0, pauses = 0, returns = 0;
};

class Counter : public Behaviour {
public:
    using Behaviour::Behaviour;
    Counts n;
    void onUpdate() override { ++n.updates; }
    void onLateUpdate() override { ++n.late; }
    void onTriggerEnter(Collider&) override { ++n.contacts; }
    void onBackgroundUpdate() override { ++n.background; }
    void onAppPause(bool tPaused) override { ++(tPaused ? n.pauses : n.returns); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++n.steps;
        }
    }
};

TEST(AppBackground, TheGameHoldsWhileTheAppIsAwayAndGoesOnWhenItIsBack) {
    Scene scene;
    HeadlessBackend backend;
    App loop(scene, backend);
    int draws = 0;
    loop.setDrawer([&draws](Scene&, Renderer&) { ++draws; });
    SceneObject& o = scene.createObject("o");
    o.addComponent<CircleCollider>(1.0f);
    Counter& c = o.addComponent<Counter>();
    c.startRoutine(c.Tick());
    const Ref<SceneObject> doomed = &scene.createObject("doomed");
    scene.destroy(*doomed, 0.5f);
    ASSERT_TRUE(loop.step());

    // Away for a second of frames; asked twice, the trip is taken once.
    backend.requestPause(true);
    ASSERT_TRUE(loop.step());
    Application::requestPause(true);
    const Counts before = c.n;
    const double gameTime = scene.time(), appTime = scene.appTime();
    // A shape laid over o while away touches it only once the game goes on.
    scene.createObject("other").addComponent<CircleCollider>(1.0f);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(loop.step());
    EXPECT_EQ(c.n.pauses, 1);
    EXPECT_EQ(c.n.updates, before.updates);
    EXPECT_EQ(c.n.late, before.late);
    EXPECT_EQ(c.n.steps, before.steps);
    EXPECT_EQ(c.n.contacts, 0);
    EXPECT_EQ(c.n.background, before.background + 60);
    EXPECT_EQ(scene.time(), gameTime);
    EXPECT_EQ(scene.deltaTime(), 0.0f);
    EXPECT_NEAR(scene.appTime() - appTime, 1.0, 1e-4);
    EXPECT_TRUE(doomed) << "its destroy is half a second of game time away still";
    EXPECT_EQ(draws, 62) << "the held frame is drawn on";

    // Back: the game takes up where it was.
    Application::requestPause(false);
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(c.n.returns, 1);
    EXPECT_EQ(c.n.updates, before.updates + 1);
    EXPECT_EQ(c.n.steps, before.steps + 1);
    EXPECT_EQ(c.n.contacts, 1);
    EXPECT_EQ(c.n.background, before.background + 60);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(loop.step());
    EXPECT_FALSE(doomed);
}

// A run of N seconds ends after N seconds of frames, whether or not the game's clock went on:
// held under an ad card or away in the background, an unattended run still ends.
TEST(AppBackground, ARunOfSomeSecondsEndsThoughTheGamesClockStands) {
    for (const bool away : {false, true}) {
        Scene scene;
        HeadlessBackend backend;
        App loop(scene, backend);
        int frames = 0;
        loop.setDrawer([&frames](Scene&, Renderer&) { ++frames; });
        scene.setTimeScale(0);
        if (away) backend.requestPause(true);
        RunOptions options;
        options.seconds = 1;
        EXPECT_EQ(loop.run(options), 0);
        EXPECT_NEAR(frames, 60, 1) << (away ? "in the background" : "clock held");
        EXPECT_EQ(scene.time(), 0.0);
    }
}

}  // namespace
