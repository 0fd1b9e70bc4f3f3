#include "engine/app/Memory.h"

#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

bool isGraphicsDriver(const std::string& path) {
    return path.find("/dri/") != std::string::npos || path.find("libLLVM") != std::string::npos ||
           path.find("libgallium") != std::string::npos || path.find("libglapi") != std::string::npos;
}

// A mapping's header line: "start-end perms offset dev inode [path]".
bool isMappingHeader(const std::string& line) {
    const size_t dash = line.find('-');
    return dash != std::string::npos && dash > 0 && line.find(' ') > dash;
}

std::string mappedPath(const std::string& header) {
    const size_t slash = header.find('/');
    return slash == std::string::npos ? std::string() : header.substr(slash);
}

}  // namespace

ResidentMemory residentMemory() {
    ResidentMemory out;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool driver = false;
    long totalKb = 0, driverKb = 0;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const long kb = std::strtol(line.c_str() + 4, nullptr, 10);
            totalKb += kb;
            if (driver) driverKb += kb;
        } else if (isMappingHeader(line)) {
            driver = isGraphicsDriver(mappedPath(line));
        }
    }
    out.totalMb = double(totalKb) / 1024.0;
    out.graphicsDriverMb = double(driverKb) / 1024.0;
    return out;
}

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return double(std::strtol(line.c_str() + 6, nullptr, 10)) / 1024.0;
    return 0;
}

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    constexpr int kLargeBlockBytes = 256 * 1024;
    // The graphics driver takes and gives back about a megabyte at the top of the heap every
    // frame; handing that to the system and back each time would cost a page fault per page.
    constexpr int kKeptFreeTopBytes = 2 * 1024 * 1024;
    // Four: the art forge's workers rarely wait for one another's allocations.
    constexpr int kHeaps = 4;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTopBytes);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
