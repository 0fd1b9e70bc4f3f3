#!/usr/bin/env bash
# Builds the game (Release) and starts it. Extra arguments go to the game: ./run.sh --help
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
skyraid_install_deps

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSKYRAID_TESTS=OFF -DSKYRAID_BENCH=OFF >/dev/null
cmake --build build/release --target skyraid -j"$(nproc)"
exec build/release/skyraid "$@"
