// Application-wide settings and requests that game code may set, read by the frame loop.
#pragma once

#include <string>

namespace engine {

struct Application {
    static inline int targetFrameRate = 60;   // frames per second; <= 0 = uncapped
    static inline int vSyncCount = 0;         // 0 = vertical sync off
    static inline bool headless = false;
    static inline bool quitRequested = false;

    static void quit() { quitRequested = true; }
};

// The platform's error log: one line per message, to stderr and to skyraid.log in the data folder.
void logLine(std::string_view message);
// Redirects the log file (created on first message); empty = stderr only.
void setLogFile(const std::string& path);

}  // namespace engine
