/*
 * Passes game events on to the analytics object in two forms: CustomEvent wraps one integer in a
 * parameter map, while progress events, including the one onStart sends, go through logEvent with
 * a single string.
 */
#include "game/services/AnalyticsManager.h"

#include <map>

#include "platform/Services.h"

AnalyticsManager::AnalyticsManager(engine::SceneObject& owner, platform::Services& tServices)
    : Singleton(owner), mAnalytics(tServices.analytics) {}

void AnalyticsManager::onStart() { OnEventString_Progress("AppStart"); }

void AnalyticsManager::CustomEvent(const std::string& tCustomEventName, const std::string& tParameterName,
                                   int32_t tParameterValue) {
    const std::map<std::string, int32_t> parameters{{tParameterName, tParameterValue}};
    mAnalytics.customEvent(tCustomEventName, parameters);
}

void AnalyticsManager::OnEventString_Progress(const std::string& tString) {
    mAnalytics.logEvent("progress", "EventName", tString);
}
