// Sends the game's analytics events: named events with one integer parameter.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Singleton.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    using Singleton::Singleton;

    // One event tCustomEventName whose only parameter is tParameterName = tParameterValue.
    void CustomEvent(const std::string& tCustomEventName, const std::string& tParameterName, int32_t tParameterValue);
    // One progress event named tString ("AppStart", "AppExit").
    void OnEventString_Progress(const std::string& tString);
};
