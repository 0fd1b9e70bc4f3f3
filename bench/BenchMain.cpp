// Entry point of the benchmark binary: every benchmark registered in bench/ runs from here.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
