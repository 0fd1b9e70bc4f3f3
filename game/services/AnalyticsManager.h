// Sends the game's analytics events to the two analytics services: named events with one integer
// parameter (the AnalyticsCode vocabulary), and progress events with one string parameter
// ("AppStart" at the first frame, "AppExit" when the app quits). Keeps no state of its own.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Singleton.h"
#include "platform/Analytics.h"

namespace platform {
struct Services;
}  // namespace platform

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // Sends to the analytics of tServices.
    AnalyticsManager(engine::SceneObject& owner, platform::Services& tServices);

    // One event tCustomEventName whose only parameter is tParameterName = tParameterValue.
    void CustomEvent(const std::string& tCustomEventName, const std::string& tParameterName, int32_t tParameterValue);
    // The progress event "progress" with its string parameter "EventName" = tString.
    void OnEventString_Progress(const std::string& tString);

    // Sends "AppStart".
    void onStart() override;

    // The services behind this class, for tests.
    platform::Analytics& Service() { return mAnalytics; }

private:
    platform::Analytics& mAnalytics;
};
