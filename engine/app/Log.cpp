/*
 * Writes messages to stderr and, once a path is set, appends them to that file too.
 */
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/app/Application.h"

namespace engine {
namespace {
std::string gLogPath;
std::FILE* gLogFile = nullptr;
}  // namespace

void setLogFile(const std::string& path) {
    if (gLogFile) std::fclose(gLogFile);
    gLogFile = nullptr;
    gLogPath = path;
}

void logLine(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    if (gLogPath.empty()) return;
    // Opened by the first message after setLogFile(); a failed open is tried again at the next
    // one.
    if (!gLogFile) gLogFile = std::fopen(gLogPath.c_str(), "a");
    if (!gLogFile) return;
    std::fprintf(gLogFile, "%.*s\n", static_cast<int>(message.size()), message.data());
    // Flushed per line, so a later crash keeps it.
    std::fflush(gLogFile);
}

}  // namespace engine
