// Reads the ids of the two ad accounts and of the second ad provider (content/data/ads.json):
// {"first_account": {"app_id", "banner", "interstitial", "rewarded"}, "second_account": {...},
//  "second_provider": {"game_id"}}, every value a non-empty string. The first problem is reported
// as one line naming the file, the JSON path and what was expected, e.g.
// "ads.json: /second_account/rewarded: expected a non-empty string (an ad id), got a number".
#pragma once

#include <string>
#include <string_view>

#include "platform/AdNetwork.h"

// False with tError set on the first problem; tOut is only written on success.
bool LoadAdConfiguration(const std::string& tFilePath, platform::AdConfiguration& tOut, std::string& tError);
bool ParseAdConfiguration(std::string_view tText, const std::string& tFileName, platform::AdConfiguration& tOut,
                          std::string& tError);

// The ad configuration of the content folder.
std::string DefaultAdConfigurationPath();
