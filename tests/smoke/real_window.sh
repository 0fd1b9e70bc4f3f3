#!/usr/bin/env bash
# The real game binary in a real X window (Xvfb): it must run through the intro into the main
# scene (7 seconds of game time), exit cleanly and leave a screenshot of the window's size with
# real content in it.
# Usage: real_window.sh <skyraid binary> <screenshot folder>
set -uo pipefail

fail() { echo "smoke.real_window: FAIL: $*" >&2; exit 1; }

binary=${1:?usage: real_window.sh <skyraid binary> <screenshot folder>}
shots=${2:?usage: real_window.sh <skyraid binary> <screenshot folder>}
[[ -x "$binary" ]] || fail "game binary not found or not executable: $binary"
command -v xvfb-run >/dev/null || fail "xvfb-run not found (install xvfb and xauth)"
command -v python3 >/dev/null || fail "python3 not found"

mkdir -p "$shots" || fail "cannot create $shots"
shot="$shots/window.png"
rm -f "$shot"
data=$(mktemp -d) || fail "cannot create a temporary data folder"
trap 'rm -rf "$data"' EXIT

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$binary" --seconds 7 --data-dir "$data" --screenshot "$shot"
code=$?
[[ $code -eq 0 ]] || fail "skyraid exited with code $code (expected 0)"
[[ -s "$shot" ]] || fail "no screenshot at $shot"

python3 - "$shot" 1280 720 <<'PY' || exit 1
import struct, sys, zlib

path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def fail(msg):
    print(f"smoke.real_window: FAIL: {path}: {msg}", file=sys.stderr)
    sys.exit(1)

data = open(path, "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    fail("not a PNG file")
pos, ihdr, idat = 8, None, bytearray()
while pos + 8 <= len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    pos += 12 + length
    if kind == b"IHDR":
        ihdr = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    elif kind == b"IEND":
        break
if ihdr is None:
    fail("no IHDR chunk")
w, h, depth, colour, _, _, interlace = ihdr
if (w, h) != (want_w, want_h):
    fail(f"size {w}x{h}, expected {want_w}x{want_h}")
channels = {2: 3, 6: 4}.get(colour)
if depth != 8 or channels is None or interlace != 0:
    fail(f"unexpected PNG format (depth {depth}, colour type {colour}, interlace {interlace})")

raw = zlib.decompress(bytes(idat))
stride = w * channels
prev = bytearray(stride)
colours = set()
for y in range(h):
    start = y * (stride + 1)
    kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
    if kind == 1:
        for i in range(channels, stride):
            row[i] = (row[i] + row[i - channels]) & 0xFF
    elif kind == 2:
        row = bytearray((a + b) & 0xFF for a, b in zip(row, prev))
    elif kind == 3:
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            row[i] = (row[i] + ((left + prev[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
    elif kind != 0:
        fail(f"bad filter type {kind} in row {y}")
    if y % 4 == 0:
        for x in range(0, stride, channels * 2):
            colours.add(bytes(row[x:x + 3]))
    prev = row

if len(colours) < 32:
    fail(f"looks blank: only {len(colours)} distinct colours")
print(f"smoke.real_window: ok: {w}x{h}, {len(colours)} distinct colours in the sampled pixels")
PY
