// The platform services of a test's scene, made the way the app makes its set: once, from
// settings, declared before the scene so that it outlives it. Nothing is kept on disk unless a
// data folder is given, and the device's country is "US" unless a test says otherwise, so no test
// depends on the machine's locale.
#pragma once

#include <string>
#include <utility>

#include "platform/Services.h"

inline platform::ServiceSettings TestServiceSettings(std::string tDataFolder = {}) {
    platform::ServiceSettings settings;
    settings.dataFolder = std::move(tDataFolder);
    settings.country = "US";
    return settings;
}

struct TestServices : platform::Services {
    explicit TestServices(std::string tDataFolder = {}) : Services(TestServiceSettings(std::move(tDataFolder))) {}
};
