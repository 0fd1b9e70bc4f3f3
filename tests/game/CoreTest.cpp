// Scene singletons, delayed actions, the task queue and the per-target component caches.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/MultiTaskingManager.h"
#include "game/core/Util.h"
#include "game/match/GameManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

using namespace engine;

namespace {

// Drives a Scene by hand at a fixed step of 1/60 s and checks the core helpers against exact frame
// counts. Each test gets its own scene with a GameManager in it, and time moves only through
// frames(). Log lines are checked by capturing stderr around the calls that write them.
constexpr float kDt = 1 / 60.f;

class Radar : public Singleton<Radar> {
public:
    using Singleton::Singleton;
};

// Member order matters: gm's initialiser uses scene and services, so both must be declared above
// it. Destruction runs in reverse, so the scene goes before the services and the class state goes
// last.
struct CoreTest : ::testing::Test {
    FreshClassState classState;
    TestServices services;
    Scene scene;
    GameManager& gm = scene.createObject("GameManager").addComponent<GameManager>(services);
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
};

}  // namespace

TEST_F(CoreTest, MissingSingletonLogsEachAccessThenFindsTheNewOne) {
    testing::internal::CaptureStderr();
    // A failed lookup is not remembered as reported: two accesses give two log lines.
    EXPECT_EQ(Radar::instance(), nullptr);
    EXPECT_EQ(Radar::instance(), nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Singleton null error\nSingleton null error\n");

    SceneObject& o = scene.createObject("radar");
    o.setActive(false);
    Radar& r = o.addComponent<Radar>();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Radar::instance(), nullptr);  // inactive objects are not found
    // Ends the capture, which must happen before another can start, and drops the expected error
    // line.
    testing::internal::GetCapturedStderr();
    o.setActive(true);
    EXPECT_EQ(Radar::instance(), &r);
    o.setActive(false);
    EXPECT_EQ(Radar::instance(), &r);  // once found it stays, even while inactive

    // The remembered instance must be forgotten once its object is destroyed, or the last lookup
    // would return the old Radar and not the replacement.
    scene.destroy(o);
    frames(1);
    Radar& replacement = scene.createObject("radar2").addComponent<Radar>();
    EXPECT_EQ(Radar::instance(), &replacement);
}

TEST_F(CoreTest, WaitFrameCounts) {
    int runs = 0;
    Util::WaitFrame(0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);  // inside the call
    Util::WaitFrame(3, [&] { ++runs; });
    frames(2);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(CoreTest, WaitForSecondsRunsOnceOrNotAtAll) {
    int runs = 0;
    Util::WaitForSeconds(1.5f, [&] { ++runs; });
    Util::WaitForSeconds(1.5f, nullptr);  // empty action: nothing happens, no error
    // 1.5 s at 60 frames a second is 90 frames, so the action is still waiting after 89 and runs
    // on the next.
    frames(89);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(100);
    EXPECT_EQ(runs, 1);

    Util::WaitForSeconds(0.5f, [&] { ++runs; });
    gm.sceneObject().setActive(false);  // the owner's routines end with it
    // 60 frames is twice the 0.5 s delay, so an action that had outlived its owner would have
    // shown by now.
    frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoreTest, TaskQueueRunsOneActionPerFrameInOrder) {
    scene.createObject("tasks").addComponent<MultiTaskingManager>();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) MultiTaskingManager::AddTask([&order, i] { order.push_back(i); });
    // A task queued by a task waits for a later frame; a failing task does not stop the queue.
    MultiTaskingManager::AddTask([&] {
        MultiTaskingManager::AddTask([&] { order.push_back(9); });
        throw std::runtime_error("boom");
    });
    // The three plain tasks take frames 1 to 3. Frame 4 runs the failing task, which queues 9
    // before it throws, and frame 5 runs 9.
    for (int f = 1; f <= 3; ++f) {
        frames(1);
        EXPECT_EQ(order.size(), size_t(f));
    }
    testing::internal::CaptureStderr();
    frames(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("boom"), std::string::npos);
    EXPECT_EQ(order.size(), 3u);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
}

TEST_F(CoreTest, UtilCacheAddsOneEntryPerTarget) {
    SceneObject& o = scene.createObject("thing");
    size_t before = Util::CacheSize();
    Transform* a = Util::CachedTransform(&gm);
    Transform* b = Util::CachedTransform(&gm);
    EXPECT_EQ(a, &gm.transform());
    EXPECT_EQ(a, b);
    EXPECT_EQ(Util::CachedSceneObject(&o), &o);
    // Three lookups add two entries: the second lookup of gm finds the first one's entry. The size
    // is compared with an earlier reading because other entries may already be there.
    EXPECT_EQ(Util::CacheSize(), before + 2);
}

TEST_F(CoreTest, GameDeltaTimeIsSetBeforeHandlersRun) {
    frames(1);
    EXPECT_FLOAT_EQ(GameManager::mGameDeltaTime, kDt);
}
