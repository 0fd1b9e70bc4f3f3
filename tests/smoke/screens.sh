#!/bin/sh
# Renders named scenes of the game in a real window under a virtual X server and checks that
# every picture has content: not blank, many colours. Pictures are kept in build/screenshots/.
# Usage: screens.sh SKYRAID_BINARY [OUTPUT_DIR]
set -eu

game=${1:?usage: screens.sh SKYRAID_BINARY [OUTPUT_DIR]}
out=${2:-$(dirname "$game")/screenshots}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

run() {
    xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data" --seed 7 "$@"
}

# The studio's intro as a launch plays it: the logo coming out of black, then the logo clear.
run --seconds 0.5 --screenshot "$out/intro-blind.png"
run --seconds 1.5 --screenshot "$out/intro-logo.png"
# A fight in progress: 25 fighters, bullets, score objects and coins under the HUD.
run --bench draw --seconds 1 --screenshot "$out/arena-fight.png" > "$out/arena-fight.txt"
# The same on a 4:3 screen, where the HUD scales by width.
run --bench draw --seconds 1 --window 1024x768 --screenshot "$out/arena-fight-4x3.png" > /dev/null
# A first launch as the player sees it: the main menu over the arena, with the house ad the first
# opening of a run shows (the menu for every fighter is pictured by the sdl.menu_screens test).
mkdir "$data/launch"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/launch" --seed 7 --seconds 8 \
    --screenshot "$out/launch-menu.png"
# A real quick match as the player starts one: the game scene, its start-up and the HUD.
run --quick-match 0 --seconds 8 --screenshot "$out/quick-match.png"
# The HUD with the skill-upgrade panel open: a scripted match flown to the first level-up. The
# script fails the run (exit code 3, and so this check) when the level is not reached in time.
# Its own fresh saved data: the runs above leave a player name and settings behind.
mkdir "$data/upgrade-panel"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/upgrade-panel" --seed 2 \
    --script "$(dirname "$0")/upgrade-panel.script" --screenshot "$out/upgrade-panel.png"
# The options window reached by a player's presses, on fresh saved data (a scripted run fails,
# and so this check, when a press finds nothing to press).
mkdir "$data/options-window"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/options-window" --seed 7 \
    --script "$(dirname "$0")/options-window.script" --screenshot "$out/options-window.png"
# The laser fighter's beam in flight, on fresh saved data.
mkdir "$data/laser"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/laser" --seed 3 \
    --script "$(dirname "$0")/laser.script" --screenshot "$out/laser.png"
# The ads as a first launch meets them, each on fresh saved data: the half banner over the options
# window, the interstitial after the plain free-coin pickup once its close button has come, and
# the free-coin window's rewarded video counting down.
for ad in banner interstitial video; do
    mkdir "$data/ad-$ad"
    xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/ad-$ad" --seed 7 \
        --script "$(dirname "$0")/ad-$ad.script" --screenshot "$out/ad-$ad.png"
done
# The toast of a video button that found no video five times in a row.
mkdir "$data/toast"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --data-dir "$data/toast" --seed 7 --ads never-fill \
    --script "$(dirname "$0")/toast-no-ads.script" --screenshot "$out/toast-no-ads.png"
# Every fighter of both sides in its four grades.
run --sheet "$out/fighters.png" --sheet-filter flight/user/,flight/ai/ --sheet-scale 2

python3 - "$out" intro-blind intro-logo arena-fight arena-fight-4x3 launch-menu quick-match \
    upgrade-panel options-window laser ad-banner ad-interstitial ad-video toast-no-ads fighters <<'PY'
import struct, sys, zlib

def pixels(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, head = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR': head = struct.unpack('>IIBBBBB', body)
        if kind == b'IDAT': idat += body
        pos += 12 + length
    width, height, depth, colour = head[:4]
    assert depth == 8 and colour in (2, 6), 'expected 8-bit RGB or RGBA'
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows

failed = False
for name in sys.argv[2:]:
    width, height, bpp, rows = pixels(f'{sys.argv[1]}/{name}.png')
    colours = {row[x:x + 3] for row in rows[::7] for x in range(0, width * bpp, bpp * 7)}
    ok = len(colours) >= 64
    failed |= not ok
    print(f'{name}: {width}x{height}, {len(colours)} colours sampled', '' if ok else '- BLANK OR FLAT')

# The ads show what they must: a full-screen card hides the game to its edges, a video has its
# orange countdown at the top, the banner its green play pill in the bottom-right 336 x 280 box.
def count(name, test, box=None):
    width, height, bpp, rows = pixels(f'{sys.argv[1]}/{name}.png')
    scale = min(width / 1280, height / 720)
    x0, y0, x1, y1 = box(width, height, scale) if box else (0, 0, width, height)
    return sum(1 for y in range(int(y0), int(y1), 2) for x in range(int(x0), int(x1), 2)
               if test(*rows[y][x * bpp:x * bpp + 3]))

card_back = lambda r, g, b: abs(r - 0x0d) + abs(g - 0x18) + abs(b - 0x28) <= 12
edge = lambda w, h, s: (0, h - 40 * s, w, h)  # the bottom band, under the card's pictures
orange = lambda r, g, b: r > 200 and 80 < g < 190 and b < 90
top = lambda w, h, s: (w / 2 - 300 * s, 0, w / 2 + 300 * s, 90 * s)  # the countdown bar, between the corners
green = lambda r, g, b: g > 150 and r < 120 and b < 120
corner = lambda w, h, s: (w - 336 * s, h - 280 * s, w, h)
covers = lambda name: count(name, card_back, edge) >= 0.95 * count(name, lambda *c: True, edge)
checks = [
    ('ad-interstitial covers the screen', covers('ad-interstitial')),
    ('ad-video covers the screen', covers('ad-video')),
    ('ad-video counts down', count('ad-video', orange, top) >= 200),
    ('ad-interstitial has no countdown', count('ad-interstitial', orange, top) == 0),
    ('ad-banner sits at the bottom right', count('ad-banner', green, corner) >= 100),
]
for what, ok in checks:
    failed |= not ok
    print(what, 'ok' if ok else '- NOT SO')
sys.exit(1 if failed else 0)
PY
