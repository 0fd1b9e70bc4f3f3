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
// The most the process has had resident at any one time so far, in MB (0 where not known).
double peakResidentMb();

// Gives every big block (a picture, a sound buffer, a texture: 256 KB and up) a mapping of its own
// that goes back to the system the moment it is freed. Left to itself the allocator raises that
// bar to the largest block freed so far, tens of megabytes once the music's stems are mixed, and
// from then on freed buffers stay in the heaps of the threads that made them, where trimming does
// not reach. A heap keeps at most a little free space at its top. The start-up workers share a
// few heaps instead of one each: a heap per thread would keep its own leftovers for the whole run.
// Call it first thing, before any thread starts.
void keepLargeBlocksApart();

// Returns the heap's free pages to the system: start-up builds big pictures and sounds, uploads
// them and lets go of them, and the allocator would otherwise keep their pages for the run.
void releaseFreeMemory();

}  // namespace engine
