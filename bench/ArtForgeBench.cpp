// The art forge at start-up: drawing every sprite (on one thread and on the machine's cores)
// and packing plus uploading them into atlas pages on the main thread.
#include <benchmark/benchmark.h>

#include "content/art/ArtForge.h"
#include "engine/render/NullRenderer.h"

namespace {

void BM_ArtDraw(benchmark::State& state) {
    const int threads = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DrawArtPictures(threads));
}
BENCHMARK(BM_ArtDraw)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArtUpload(benchmark::State& state) {
    const ArtPictures art = DrawArtPictures();
    engine::NullRenderer renderer;
    std::string error;
    for (auto _ : state) {
        SpriteBook book;
        if (!UploadArtPictures(art, renderer, book, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_ArtUpload)->Unit(benchmark::kMillisecond);

}  // namespace
