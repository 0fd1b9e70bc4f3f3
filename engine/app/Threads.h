// Scheduling of the game's own worker threads.
#pragma once

namespace engine {

// Makes the calling thread yield the CPU to the game's main thread whenever both want it: work
// started ahead (the art and the sounds made while the window opens) must not hold the first
// frame back on a machine with few cores. Threads it starts afterwards inherit this.
void lowerThisThreadPriority();

}  // namespace engine
