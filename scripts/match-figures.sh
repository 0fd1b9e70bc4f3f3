#!/usr/bin/env bash
# A quick match with sound, in a window under Xvfb at 1280 x 720 (the dummy sound device unless
# SDL_AUDIODRIVER says otherwise), measured from outside: resident memory while it plays, the
# most that was ever resident, CPU seconds per second while it plays, and the start-up times the
# game logs. One "name: value" line per figure.
#
#   scripts/match-figures.sh [BINARY] [CORES]     e.g. scripts/match-figures.sh build/release/skyraid 0,1
#
# CORES, when given, pins the game to those cores (taskset), as a machine with fewer cores runs it.
# The match is always the same one (seed 1, or SEED): how a match goes (a fight on screen, the
# player shot down and a window over the arena) moves the figures far more than any change would.
set -euo pipefail

binary=${1:-build/release/skyraid}
cores=${2:-}
play_from=8   # seconds after launch: start-up is over and the match is under way
play_for=10   # seconds measured

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

"${pin[@]}" "$binary" --quick-match 0 --seconds $((play_from + play_for + 2)) --window 1280x720 \
  --seed "${SEED:-1}" --data-dir "$data" >/dev/null 2>&1 &
pid=$!

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status"; }

sleep "$play_from"
ticks_before=$(cpu_ticks)
start=$(date +%s.%N)
most_kb=0
for _ in $(seq $((play_for * 2))); do
  now_kb=$(kb VmRSS)
  [ "$now_kb" -gt "$most_kb" ] && most_kb=$now_kb
  sleep 0.5
done
ticks_after=$(cpu_ticks)
end=$(date +%s.%N)
peak_kb=$(kb VmHWM)
wait "$pid" || true

awk -v rss="$most_kb" -v peak="$peak_kb" -v t0="$ticks_before" -v t1="$ticks_after" -v hz="$(getconf CLK_TCK)" \
  -v s0="$start" -v s1="$end" 'BEGIN {
    printf "play_rss_mb: %.1f\nrss_peak_mb: %.1f\nplay_cpu_per_s: %.3f\n", rss / 1024, peak / 1024, (t1 - t0) / hz / (s1 - s0)
  }'
sed -nE 's/^start-up: first frame (after )?([0-9]+) ms( after launch)?, game ready after ([0-9]+) ms.*/first_frame_ms: \2\nready_ms: \4/p' \
  "$data/skyraid.log"
