// How long the process has been running, as the system counts it: from the moment it was started,
// before any of its libraries were loaded. For start-up figures measured from the player's launch.
#pragma once

namespace engine {

// Milliseconds since the process started (to the system clock's tick, 10 ms on most Linux
// systems); negative where the system does not say.
double millisecondsSinceProcessStart();

}  // namespace engine
