#!/usr/bin/env bash
# cmake --install into a temporary prefix, then the installed game: its files are where a desktop
# looks for them, it plays headless on its own content (also through a link, and after the prefix
# was moved), SKYRAID_CONTENT_DIR points it elsewhere, and without any content it stops with one
# clear line and exit code 2.
# Usage: install.sh <cmake> <build folder> <source content folder>
set -uo pipefail

fail() { echo "smoke.install: FAIL: $*" >&2; exit 1; }

cmake=${1:?usage: install.sh <cmake> <build folder> <source content folder>}
build=${2:?usage: install.sh <cmake> <build folder> <source content folder>}
content=${3:?usage: install.sh <cmake> <build folder> <source content folder>}
command -v python3 >/dev/null || fail "python3 not found"

tmp=$(mktemp -d) || fail "cannot create a temporary folder"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
}
for file in bin/skyraid share/skyraid/data/balance.json share/skyraid/data/games_service.json share/skyraid/data/ads.json \
            share/applications/skyraid.desktop share/icons/hicolor/256x256/apps/skyraid.png; do
  [[ -s "$prefix/$file" ]] || fail "not installed: $file"
done
[[ -x "$prefix/bin/skyraid" ]] || fail "bin/skyraid is not executable"
desktop="$prefix/share/applications/skyraid.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Exec=skyraid' 'Icon=skyraid'; do
  grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done
python3 - "$prefix/share/icons/hicolor/256x256/apps/skyraid.png" <<'PY' || exit 1
import struct, sys
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit(f"smoke.install: FAIL: {sys.argv[1]} is not a PNG file")
if struct.unpack(">II", data[16:24]) != (256, 256):
    sys.exit(f"smoke.install: FAIL: {sys.argv[1]} is not 256 x 256")
PY

# Two seconds of the game headless over a fresh data folder; the output and exit code are kept.
play() {
  rm -rf "$tmp/data"
  output=$(env -u SKYRAID_CONTENT_DIR SDL_AUDIODRIVER=dummy "$@" --headless --seconds 2 --seed 1 --country US \
             --data-dir "$tmp/data" 2>&1)
  code=$?
}
plays() {
  play "$@"
  [[ $code -eq 0 ]] || fail "$* exited with code $code: $output"
  [[ -s "$tmp/data/prefs.sqlite" ]] || fail "$* saved nothing in its data folder"
}

plays "$prefix/bin/skyraid"
ln -s "$prefix/bin/skyraid" "$tmp/skyraid-link"
plays "$tmp/skyraid-link"
mv "$prefix" "$tmp/moved"
plays "$tmp/moved/bin/skyraid"

rm -rf "$tmp/moved/share/skyraid"
play "$tmp/moved/bin/skyraid"
[[ $code -eq 2 ]] || fail "without its content the game exited with code $code (expected 2): $output"
[[ $(printf '%s\n' "$output" | wc -l) -eq 1 ]] || fail "the missing content is reported in more than one line: $output"
[[ $output == *data/balance.json* && $output == *"$tmp/moved/share/skyraid"* ]] ||
  fail "the report does not say what was looked for where: $output"

plays env SKYRAID_CONTENT_DIR="$content" "$tmp/moved/bin/skyraid"
echo "smoke.install: ok"
