// The draw benchmark: the game's own match on the real window, its player flown by the
// autopilot of scripted runs - 26 fighters with their bars and labels, the bullets of a running
// fight, every score object and coin, the HUD - drawn at the window size, first uncapped, then
// capped at 60 frames per second. Prints one "name: value" line per figure (fps, cpu_per_s,
// rss_mb, allocs_per_frame, each also for the capped run; the capped run's main-thread
// milliseconds per frame in update, draw and present; resident memory split into the graphics
// driver's libraries and the game's; ready_ms: launch to the first frame of the match scene, art
// drawn and uploaded (the game itself shows a title frame long before and logs both); the resident
// megabytes once the window is open and once the scene is built). Its matches are saved in a
// scratch folder unless --data-dir names one. The menu mode (--bench menu) measures the same
// way the main menu over the running arena, with nobody in a match.
#pragma once

#include "app/Options.h"

namespace platform {
struct Services;
}  // namespace platform

namespace app {

// options.bench: "draw" (a match) or "menu".
int runDrawBench(const Options& options, platform::Services& services);

}  // namespace app
