// Timed routines: the three waits, first step inside the start call, stopping, and ending with
// the owner's deactivation or destruction.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Sixty frames make a second, so a wait of s seconds takes 60 * s frames.
constexpr float kDt = 1 / 60.f;

class Owner : public Behaviour {
public:
    using Behaviour::Behaviour;
    std::vector<int> steps;
    bool holding = true;
    RoutineHandle self;

    // Logs one number per step and -1 at the end. After the start call and n frames there are n +
    // 1 entries, until it finishes. With 0 frames it never suspends.
    Routine counter(int frames) {
        for (int i = 0; i < frames; ++i) {
            steps.push_back(i);
            co_await NextFrame();
        }
        steps.push_back(-1);
    }
    Routine waitSeconds(float seconds) {
        steps.push_back(0);
        co_await Wait(seconds);
        steps.push_back(1);
    }
    Routine waitWhileHolding() {
        // A named local lives in the coroutine's frame, so the condition is still there while the
        // routine is suspended.
        auto held = [this] { return holding; };
        co_await WaitWhile(held);
        steps.push_back(7);
    }
    Routine reusedWait() {
        for (int i = 0; i < 3; ++i) {
            // The same Wait object is awaited each time round, so every await has to count its
            // half second afresh.
            co_await mHalfSecond;
            steps.push_back(i);
        }
    }
    Routine stopsItself() {
        steps.push_back(1);
        co_await NextFrame();
        // Stopping the running routine does not cut it off here: the body goes on to its next
        // co_await, so 2 is still logged.
        stopRoutine(self);
        steps.push_back(2);
        co_await NextFrame();
        steps.push_back(3);  // never reached
    }

private:
    Wait mHalfSecond{0.5f};
};

struct RoutineTest : ::testing::Test {
    Scene scene;
    // The order of these members matters: the object is created in the scene above it and the
    // owner on the object.
    SceneObject& object = scene.createObject("owner");
    Owner& owner = object.addComponent<Owner>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    owner.startRoutine(owner.counter(2));
    EXPECT_EQ(owner.steps, (std::vector<int>{0}));
    frames(1);
    EXPECT_EQ(owner.steps, (std::vector<int>{0, 1}));
    frames(1);
    EXPECT_EQ(owner.steps, (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatNeverYieldsIsOverBeforeStartReturns) {
    RoutineHandle h = owner.startRoutine(owner.counter(0));
    EXPECT_EQ(owner.steps, (std::vector<int>{-1}));
    EXPECT_FALSE(owner.isRoutineRunning(h));
    EXPECT_FALSE(h.empty());  // a handle stays assigned until cleared
}

TEST_F(RoutineTest, WaitResumesInFirstFrameItsTimeHasPassed) {
    owner.startRoutine(owner.waitSeconds(1.5f));
    // 1.5 seconds are 90 frames, so after 89 the wait is still one frame short.
    frames(89);
    EXPECT_EQ(owner.steps.size(), 1u);
    frames(1);
    EXPECT_EQ(owner.steps.size(), 2u);
}

TEST_F(RoutineTest, StoredWaitCanBeYieldedAgain) {
    owner.startRoutine(owner.reusedWait());
    frames(90);
    EXPECT_EQ(owner.steps, (std::vector<int>{0, 1, 2}));
}

TEST_F(RoutineTest, WaitWhileTestsOncePerFrame) {
    owner.startRoutine(owner.waitWhileHolding());
    frames(5);
    EXPECT_TRUE(owner.steps.empty());
    owner.holding = false;
    frames(1);
    EXPECT_EQ(owner.steps, (std::vector<int>{7}));
}

TEST_F(RoutineTest, StopByHandle) {
    RoutineHandle h = owner.startRoutine(owner.counter(10));
    frames(2);
    owner.stopRoutine(h);
    frames(3);
    // One step in the start call and two from the frames before the stop.
    EXPECT_EQ(owner.steps.size(), 3u);
    EXPECT_FALSE(owner.isRoutineRunning(h));
}

TEST_F(RoutineTest, StoppedFromInsideEndsAtNextSuspension) {
    // The start call logs 1 and returns at the first suspension, so self is set before the routine
    // resumes and uses it.
    owner.self = owner.startRoutine(owner.stopsItself());
    frames(3);
    EXPECT_EQ(owner.steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenOwnerIsDeactivatedDirectlyOrThroughParent) {
    for (bool throughParent : {false, true}) {
        owner.steps.clear();
        SceneObject& holder = scene.createObject("holder");
        // The holder is inactive beforehand, so moving the object under it is enough to deactivate
        // the owner.
        holder.setActive(false);
        RoutineHandle h = owner.startRoutine(owner.counter(100));
        if (throughParent) object.transform().setParent(&holder.transform());
        else object.setActive(false);
        EXPECT_FALSE(owner.isRoutineRunning(h)) << throughParent;
        // Undoes both ways of deactivating, so the next pass starts with an active owner.
        object.transform().setParent(nullptr);
        object.setActive(true);
        frames(3);
        EXPECT_EQ(owner.steps.size(), 1u) << throughParent;  // not resumed after reactivation
    }
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    object.setActive(false);
    // Calling counter() only creates the routine. None of its body has run when the start is
    // refused, so nothing is logged.
    EXPECT_TRUE(owner.startRoutine(owner.counter(3)).empty());
    EXPECT_TRUE(owner.steps.empty());
}

TEST_F(RoutineTest, EndsWhenOwnerIsDestroyed) {
    owner.startRoutine(owner.counter(100));
    scene.destroy(object);
    frames(1);
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}
