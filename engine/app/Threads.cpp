#include "engine/app/Threads.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr int kWorkerNiceness = 10;  // a tenth of the main thread's share when both run

}  // namespace

void lowerThisThreadPriority() {
#if defined(__linux__)
    // On Linux the niceness belongs to the thread, not the whole process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
#endif
}

}  // namespace engine
