// Entry point of the benchmark binary: every benchmark registered in bench/ runs from here, on the
// source tree's content.
#include <benchmark/benchmark.h>

#include "content/ContentFolder.h"

int main(int argc, char** argv) {
    UseContentFolder(SKYRAID_SOURCE_DIR "/content");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
