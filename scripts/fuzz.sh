#!/usr/bin/env bash
# Fuzzes one of the game's readers of outside input with libFuzzer:
#
#   scripts/fuzz.sh TARGET [SECONDS]    (SECONDS defaults to 60)
#
# TARGET is balance, ads, achievements, links, script, nickname, options or store (tests/fuzz/FuzzTargets.cpp).
# Builds build/fuzz with clang and the address and undefined-behaviour sanitizers, starts from the
# seeds in tests/fuzz/corpus/TARGET and keeps the inputs it finds in build/fuzz/corpus/TARGET. An
# input that crashes, hangs (10 s), leaks or breaks one of the target's rules is written to
# build/fuzz/findings/TARGET/; once fixed, it belongs in the seeds, which ./test.sh replays.
# Reproduce one with: SKYRAID_FUZZ_TARGET=TARGET build/fuzz/tests/fuzz/skyraid_fuzz FILE
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]" >&2
  exit 2
fi
target=$1
seconds=${2:-60}
if [ ! -d "tests/fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target $target; the targets are: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi

source scripts/install-deps.sh
skyraid_install_deps fuzz

# Release optimisation with the asserts kept.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DSKYRAID_FUZZ=ON -DSKYRAID_TESTS=OFF -DSKYRAID_BENCH=OFF >/dev/null
cmake --build build/fuzz --target skyraid_fuzz -j"${SKYRAID_JOBS:-$(nproc)}"

work=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$work" "$findings" build/fuzz/logs
# Words of the input's language, which libFuzzer splices in.
case $target in
  balance | ads | achievements | links) words=tests/fuzz/dict/json.dict ;;
  *) words=tests/fuzz/dict/$target.dict ;;
esac
dict=()
[ -f "$words" ] && dict=(-dict="$words")

# New inputs go to the first corpus folder only: the seeds in the tree stay as they are. The game's
# own output (log lines, the command line's help) is closed off; libFuzzer's and the sanitizers'
# reports still show.
export SKYRAID_FUZZ_TARGET=$target
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
build/fuzz/tests/fuzz/skyraid_fuzz "$work" "tests/fuzz/corpus/$target" "${dict[@]}" \
  -max_total_time="$seconds" -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
  -artifact_prefix="$findings/" 2>&1 | tee "build/fuzz/logs/$target.log"
