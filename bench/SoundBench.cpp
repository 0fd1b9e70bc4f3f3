// Start-up cost of the sounds: rendering every effect and both music pieces, on one thread and
// on every core, and rendering the longest effect alone.
#include <benchmark/benchmark.h>

#include <thread>

#include "content/sound/Effects.h"
#include "content/sound/SoundBank.h"

namespace {

void BM_RenderSoundBank(benchmark::State& state) {
    unsigned threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        sound::SoundBank bank = sound::RenderSoundBank(threads);
        benchmark::DoNotOptimize(bank.music.data());
    }
    state.counters["threads"] = threads ? threads : std::thread::hardware_concurrency();
}
BENCHMARK(BM_RenderSoundBank)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderBombEffect(benchmark::State& state) {
    for (auto _ : state) {
        sound::Buffer b = sound::RenderEffect(13);
        benchmark::DoNotOptimize(b.left.data());
    }
}
BENCHMARK(BM_RenderBombEffect)->Unit(benchmark::kMillisecond);

}  // namespace
