// Starts the game from its options: content and data folders, the log, the platform services,
// random seed, backend, scene, frame loop.
#pragma once

#include "app/Options.h"

namespace app {

// Returns the process exit code: 0, 1 when the screenshot could not be written, 2 when the game
// could not start (the reason is on stderr), 3 when an expectation of the script was not met, 4
// when the player's progress could not be saved (the data folder is unusable or another running
// copy's: headless this stops the run before it starts; or the store refused writes until the
// end; the reason is on stderr).
int launch(const Options& options);

// The exit code of a run that played until its frame loop ended with loopCode: 4 when the
// player's progress was not saved (said on stderr), 3 when the script's expectations were not
// met, else loopCode. The window, the headless run and the browser page end the same way.
int playedRunExitCode(int loopCode, bool scriptFailed);

}  // namespace app
