// The draw benchmark: a full match frame on the real window - 26 fighters with their bars and
// labels, the bullets of a running fight, every score object and coin, the HUD - drawn at the
// window size, first uncapped, then capped at 60 frames per second. Prints one "name: value"
// line per figure (fps, cpu_per_s, rss_mb, allocs_per_frame, each also for the capped run;
// the capped run's main-thread milliseconds per frame in update, draw and present; startup_ms:
// launch to the first frame shown; and the resident megabytes once the window is open, once the
// art is uploaded and once the scene is built, so a growth can be placed).
#pragma once

#include "app/Options.h"

namespace app {

int runDrawBench(const Options& options);

}  // namespace app
