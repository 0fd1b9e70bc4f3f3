#include "engine/app/Threads.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// The lowest priority short of idle: a worker gets about a seventieth of a core the main thread
// wants too, so even a dozen of them beside it on one core leave it most of that core.
constexpr int kWorkerNiceness = 19;

}  // namespace

void lowerThisThreadPriority() {
#if defined(__linux__)
    // On Linux the niceness belongs to the thread, not the whole process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
#endif
}

unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace engine
