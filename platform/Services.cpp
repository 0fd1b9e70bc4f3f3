/*
 * Builds each service from its own part of the settings, then copies in the ad network's and games
 * service's behaviour settings.
 */
#include "platform/Services.h"

namespace platform {

Services::Services(const ServiceSettings& settings)
    : adNetwork(settings.adNetworkSeed),
      gamesService(settings.dataFolder),
      analytics(settings.dataFolder),
      deviceBridge(settings.country),
      notifications(settings.dataFolder) {
    adNetwork.settings() = settings.adNetwork;
    gamesService.settings() = settings.gamesService;
}

}  // namespace platform
