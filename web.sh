#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, skyraid.js, skyraid.wasm and
# skyraid.data: static files any web server can serve) and serves it on http://localhost:8080/.
#   ./web.sh           build, then serve (Ctrl+C stops the server)
#   ./web.sh --build   build only
# What is missing is installed first: Debian's emscripten, and the C libraries the engine links,
# built for WebAssembly from Debian's source packages into build/web-deps/ (once; later builds
# reuse them).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

serve=1
case "${1:-}" in
  "") ;;
  --build) serve=0 ;;
  *) echo "usage: ./web.sh [--build]" >&2; exit 2 ;;
esac

source scripts/install-deps.sh
source scripts/web-deps.sh
skyraid_install_deps
if ! skyraid_install_web_packages; then
  echo "web: FAIL: the web toolchain (${SKYRAID_WEB_PACKAGES[*]}) could not be installed" >&2
  exit 1
fi
skyraid_build_web_deps "$root/build/web-deps" || { echo "web: FAIL: the web libraries could not be built" >&2; exit 1; }

echo "== Web build =="
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DSKYRAID_TESTS=OFF -DSKYRAID_BENCH=OFF \
  -DSKYRAID_WEB_DEPS="$root/build/web-deps/prefix" >/dev/null
cmake --build build/web-cmake --target skyraid -j"${SKYRAID_JOBS:-$(nproc)}"

rm -rf build/web
mkdir -p build/web
cp build/web-cmake/skyraid.js build/web-cmake/skyraid.wasm build/web-cmake/skyraid.data build/web/
cp web/index.html web/page.js web/page.css build/web/
echo "Built build/web/ ($(du -sh build/web | cut -f1))"

[ "$serve" -eq 1 ] || exit 0
echo "Serving build/web/ on http://localhost:8080/ (Ctrl+C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web
