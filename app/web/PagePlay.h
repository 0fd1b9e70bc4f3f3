// The game in a browser page: what launch() does once the platform services exist, run from the
// page's frames instead of a loop of its own. The art and the sounds are made a few parts a frame
// on the page's one thread while the loading cover shows how far they are; then the scene is
// built and played a frame per browser frame. Only the browser build has this file.
#pragma once

#include "app/Options.h"
#include "app/Script.h"

namespace platform {
struct ServiceSettings;
}  // namespace platform

namespace app {

// Never returns: the page tells its end with the exit code launch() would return (app/Launch.h).
// Everything the frames need is kept here (the caller's locals do not outlive this call: leaving it
// unwinds the stack), the platform services made from `settings`.
[[noreturn]] void PlayInPage(const Options& options, const platform::ServiceSettings& settings, Script script);

}  // namespace app
