// The headless arena report: runs the arena without a player for a number of seconds of game
// time and prints what came of it, one "name: value" per line, for tuning the balance tables.
#pragma once

#include "app/Options.h"

namespace platform {
struct Services;
}  // namespace platform

namespace app {

// The arena's managers talk to `services`. Returns the process exit code: 0, or 2 when the arena
// could not be set up.
int runArenaReport(const Options& options, platform::Services& services);

}  // namespace app
