#include "game/services/AnalyticsManager.h"

void AnalyticsManager::CustomEvent(const std::string& /*tCustomEventName*/, const std::string& /*tParameterName*/,
                                   int32_t /*tParameterValue*/) {
    // filled in with the analytics service
}

void AnalyticsManager::OnEventString_Progress(const std::string& /*tString*/) {
    // filled in with the analytics service
}
