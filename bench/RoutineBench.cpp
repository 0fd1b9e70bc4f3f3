// Timed routines under load: many owners each stepping a next-frame loop and a reused-wait loop,
// and owners that start a short routine every frame. Reports the time of one scene frame and
// the heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/AllocationCounter.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;

class Ticker : public Behaviour {
public:
    using Behaviour::Behaviour;

    Routine everyFrame() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine everyTenth() {
        for (;;) {
            ++ticks;
            co_await tenth_;
        }
    }
    Routine nextFrameOnce() {
        co_await NextFrame();
        ++ticks;
    }
    // A fresh short routine each frame: its frame comes back from the routine pool.
    void onUpdate() override {
        if (churn) startRoutine(nextFrameOnce());
    }

    bool churn = false;
    uint64_t ticks = 0;

private:
    Wait tenth_{0.1f};
};

void runFrames(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < 120; ++i) scene.frame(kDt);  // warm
    app::AllocScope allocs;
    for (auto _ : state) scene.frame(kDt);
    using benchmark::Counter;
    state.counters["allocs_per_frame"] = Counter(double(allocs.count()), Counter::kAvgIterations);
    state.counters["routines"] = double(scene.routines().runningCount());
}

void BM_RoutinesLooping(benchmark::State& state) {
    Scene scene;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& t = scene.createObject("ticker").addComponent<Ticker>();
        t.startRoutine(t.everyFrame());
        t.startRoutine(t.everyTenth());
    }
    runFrames(state, scene);
}
BENCHMARK(BM_RoutinesLooping)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesStartedEachFrame(benchmark::State& state) {
    Scene scene;
    for (int64_t i = 0; i < state.range(0); ++i) scene.createObject("ticker").addComponent<Ticker>().churn = true;
    runFrames(state, scene);
}
BENCHMARK(BM_RoutinesStartedEachFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
