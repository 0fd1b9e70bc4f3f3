// Application-wide settings and requests that game code may set, read by the frame loop.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct Application {
    static inline int targetFrameRate = 60;   // frames per second; <= 0 = uncapped
    static inline int vSyncCount = 0;         // 0 = vertical sync off
    static inline bool headless = false;
    static inline bool quitRequested = false;

    static void quit() { quitRequested = true; }

    // A trip to the background and back asked for from inside (scripted play): the frame loop
    // takes it at the next frame as it takes the system's.
    enum class PauseRequest : uint8_t { None, Background, Foreground };
    static inline PauseRequest pauseRequested = PauseRequest::None;
    static void requestPause(bool paused) {
        pauseRequested = paused ? PauseRequest::Background : PauseRequest::Foreground;
    }
};

// The platform's error log: one line per message, to stderr and to skyraid.log in the data folder.
void logLine(std::string_view message);
// Redirects the log file (created on first message); empty = stderr only.
void setLogFile(const std::string& path);

}  // namespace engine
