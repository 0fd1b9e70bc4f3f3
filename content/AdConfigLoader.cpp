/*
 * Fills an AdConfiguration from JSON text, read from a file or given directly. One JsonReader is
 * passed down through the account and id helpers, which report success as a bool. The && chains
 * stop at the first false, so the reads run in a fixed order and later ones are not tried. The
 * reader's message then becomes tError.
 */
#include "content/AdConfigLoader.h"

#include "content/ContentFolder.h"
#include "content/JsonReader.h"

namespace {

using Json = JsonReader::Json;

// A null tObject gives false without a read, so a caller can pass on ObjectField's result
// unchecked.
bool ReadId(JsonReader& tReader, const Json* tObject, const std::string& tPath, const char* tName, std::string& tOut) {
    return tObject && tReader.Text(*tObject, tPath, tName, tOut, /*tMayBeEmpty=*/false, "an ad id");
}

bool ReadAccount(JsonReader& tReader, const Json& tRoot, const char* tName, platform::AdAccount& tOut) {
    const Json* account = tReader.ObjectField(tRoot, "", tName);
    const std::string path = JsonReader::Child("", tName);
    return ReadId(tReader, account, path, "app_id", tOut.appId) &&
           ReadId(tReader, account, path, "banner", tOut.bannerUnitId) &&
           ReadId(tReader, account, path, "interstitial", tOut.interstitialUnitId) &&
           ReadId(tReader, account, path, "rewarded", tOut.rewardedUnitId);
}

}  // namespace

bool ParseAdConfiguration(std::string_view tText, const std::string& tFileName, platform::AdConfiguration& tOut,
                          std::string& tError) {
    JsonReader reader(tFileName);
    Json root;
    // Filled apart from tOut, so a failure in the second account does not leave the caller with
    // the first one replaced.
    platform::AdConfiguration config;
    const bool read = reader.Parse(tText, root) && reader.Object(root, "") &&
                      ReadAccount(reader, root, "first_account", config.first) &&
                      ReadAccount(reader, root, "second_account", config.second) &&
                      ReadId(reader, reader.ObjectField(root, "", "second_provider"), "/second_provider", "game_id",
                             config.secondProviderGameId);
    if (!read) {
        tError = reader.Error();
        return false;
    }
    tOut = std::move(config);
    return true;
}

bool LoadAdConfiguration(const std::string& tFilePath, platform::AdConfiguration& tOut, std::string& tError) {
    std::string text;
    return JsonReader::ReadFile(tFilePath, "ad configuration file", text, tError) &&
           ParseAdConfiguration(text, tFilePath, tOut, tError);
}

std::string DefaultAdConfigurationPath() { return ContentFile("data/ads.json"); }
