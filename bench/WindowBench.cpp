// A window with the open and close pop, opened and closed again and again once it has opened
// once: the frames of one cycle (open, its clip, close, its clip) and the heap allocations per
// cycle, which should be none.
#include <benchmark/benchmark.h>

#include "app/AllocationCounter.h"
#include "content/windows/WindowAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIWindowManager.h"

namespace {

constexpr float kDt = 1 / 60.f;
// Both clips and a frame to spare.
constexpr int kFramesEachWay = static_cast<int>(window_animation::kOpenSeconds / kDt) + 2;

class PopWindow final : public UIWindowOf<PopWindow> {
public:
    static constexpr const char* kClassName = "UIWindowBenchPop";
    using UIWindowOf::UIWindowOf;
};

void Cycle(engine::Scene& tScene, PopWindow& tWindow) {
    tWindow.Open(false);
    for (int i = 0; i < kFramesEachWay; ++i) tScene.frame(kDt);
    tWindow.Close(false);
    for (int i = 0; i < kFramesEachWay; ++i) tScene.frame(kDt);
}

void BM_WindowOpenCloseCycle(benchmark::State& state) {
    engine::Scene scene;
    PopWindow* window = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& object = scene.createObject("Pop");
        object.addComponent<engine::RectTransform>();
        scene.createObject("Panel", &object.transform()).addComponent<engine::RectTransform>();
        window = &object.addComponent<PopWindow>();
        AddWindowAnimation(object, "Panel");
        scene.createObject("Managers").addComponent<UIWindowManager>();
    }
    Cycle(scene, *window);  // the first opening
    app::AllocScope allocs;
    for (auto _ : state) Cycle(scene, *window);
    using benchmark::Counter;
    state.counters["allocs_per_cycle"] = Counter(double(allocs.count()), Counter::kAvgIterations);
    UIWindowManager::ResetClassState();
}
BENCHMARK(BM_WindowOpenCloseCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
