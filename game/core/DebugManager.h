// The game's own log facade. It deliberately writes nothing: diagnostics the player's device
// should keep go to the platform log (engine::logLine) instead.
#pragma once

#include <string_view>

class DebugManager {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};
