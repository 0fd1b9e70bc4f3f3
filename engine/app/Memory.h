// The process's memory as the operating system sees it, and handing unused heap back to it.
#pragma once

namespace engine {

struct ResidentMemory {
    double totalMb = 0;   // every resident page of the process
    // Resident code and read-only data of the system's graphics driver libraries (Mesa's
    // software rasteriser brings a whole compiler with it): there for any OpenGL program.
    double graphicsDriverMb = 0;
};

// Read from /proc/self/smaps; zeros where that is not available.
ResidentMemory residentMemory();

// Returns the heap's free pages to the system: start-up builds big pictures and sounds, uploads
// them and lets go of them, and the allocator would otherwise keep their pages for the run.
void releaseFreeMemory();

}  // namespace engine
