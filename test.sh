#!/usr/bin/env bash
# Builds everything and runs every test: a Release build with warnings as errors (unit, scenario
# and real-window tests, the window one under Xvfb), its test binary once more in a shuffled
# order, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# browser build played in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
skyraid_install_deps

jobs=$(nproc)
export SDL_AUDIODRIVER=dummy

echo "== Release build =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSKYRAID_WERROR=ON -DSKYRAID_BENCH=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

# The whole test binary once more in one process, in a shuffled order: no case may lean on what
# another one left behind. The seed is printed so that a failing order can be replayed.
seed=$((RANDOM % 99999 + 1))
echo "== Release tests in a shuffled order (replay: --gtest_shuffle --gtest_random_seed=$seed) =="
build/release/tests/skyraid_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1

echo "== Sanitizer build (address, undefined) =="
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSKYRAID_WERROR=ON -DSKYRAID_SANITIZE=ON \
  -DSKYRAID_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE window

# The browser build and its check in headless Chromium. A toolchain that cannot be installed
# fails here like any other step; the web libraries are built once into build/web-deps/.
echo "== Web build and browser test =="
./web.sh --build
tests/web/run.sh

echo "All tests passed."
