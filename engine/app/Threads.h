// Scheduling of the game's own worker threads.
#pragma once

namespace engine {

// Makes the calling thread yield the CPU to the game's main thread whenever both want it: work
// started ahead (the art and the sounds made while the window opens) must not hold the first
// frame back on a machine with few cores. Threads it starts afterwards inherit this.
void lowerThisThreadPriority();

// The cores this process may run on (its CPU affinity), at least 1: a game started on two
// cores of a larger machine splits its work two ways, not as many ways as the machine has cores.
unsigned usableCores();

}  // namespace engine
