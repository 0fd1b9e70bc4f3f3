#!/usr/bin/env bash
# The browser build's check: installs the pinned browser driver (npm ci, into build/web-test/),
# then plays the page in headless Chromium (tests/web/play.mjs). Pictures go to build/screenshots/.
# Usage: tests/web/run.sh [--bench]   (after ./web.sh --build)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
[ -f build/web/skyraid.wasm ] || { echo "web.play: FAIL: no build/web/skyraid.wasm (run ./web.sh --build)" >&2; exit 1; }
command -v chromium >/dev/null || { echo "web.play: FAIL: chromium not found (scripts/web-deps.sh installs it)" >&2; exit 1; }

modules=build/web-test
mkdir -p "$modules"
if ! cmp -s tests/web/package-lock.json "$modules/package-lock.json" || [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) ||
    { echo "web.play: FAIL: npm ci of the browser driver failed" >&2; exit 1; }
fi
exec node tests/web/play.mjs "$root/build/web" "$root/build/screenshots" "$root/$modules/node_modules" "$@"
