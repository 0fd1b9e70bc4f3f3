// The outside services of one run of the game: the ad network, the games service, analytics, the
// device bridge and the local notifications. The app makes the set once, before the scene, from
// settings, and hands it to the managers that talk to the services (GameManager, GoogleManager,
// AnalyticsManager, and the advertising managers once they come), which keep references to its
// members: the set outlives the scene, and no manager makes a service of its own. Tests and the
// headless arena make theirs the same way, with the settings they need.
#pragma once

#include <cstdint>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/DeviceBridge.h"
#include "platform/GamesService.h"
#include "platform/LocalNotifications.h"

namespace platform {

struct ServiceSettings {
    // Where the services keep what they keep (games_service.json, analytics.jsonl,
    // notifications.json); empty: in memory only, nothing is written.
    std::string dataFolder;
    // The device's country (--country); empty: SKYRAID_COUNTRY, then the locale.
    std::string country;
    // Fill rate, latencies, the video's length; the network draws them from its own generator,
    // started from adNetworkSeed, so a seeded run sees the same ads every time.
    AdNetworkSettings adNetwork;
    uint64_t adNetworkSeed = 1;
    // Sign-in failures, a throwing score report, the latency of results, the player's name.
    GamesServiceSettings gamesService;
};

struct Services {
    // Opening the notifications shows those that fell due since the last run (see
    // LocalNotifications), so a run makes its set once, at start-up.
    explicit Services(const ServiceSettings& settings);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AdNetwork adNetwork;
    GamesService gamesService;
    Analytics analytics;
    DeviceBridge deviceBridge;
    LocalNotifications notifications;
};

}  // namespace platform
