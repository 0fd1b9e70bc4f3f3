#include "platform/Services.h"

namespace platform {

Services::Services(const ServiceSettings& settings)
    : gamesService(settings.dataFolder),
      analytics(settings.dataFolder),
      deviceBridge(settings.country),
      notifications(settings.dataFolder) {
    gamesService.settings() = settings.gamesService;
}

}  // namespace platform
