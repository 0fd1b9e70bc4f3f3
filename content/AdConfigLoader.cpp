#include "content/AdConfigLoader.h"

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "engine/app/Files.h"

namespace {

using Json = nlohmann::json;

const char* KindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "an empty string";  // the only string refused
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "a number";
    }
}

// Reads one object of ids; stops at the first problem.
class IdReader {
public:
    IdReader(const std::string& file, std::string& error) : file_(file), error_(error) {}

    const Json* Object(const Json& parent, const std::string& name) {
        const std::string path = "/" + name;
        const auto it = parent.find(name);
        if (it == parent.end()) {
            Fail(path, "an object (the field is missing)");
            return nullptr;
        }
        if (!it->is_object()) {
            Fail(path, std::string("an object, got ") + KindName(*it));
            return nullptr;
        }
        return &*it;
    }

    bool Id(const Json* object, const std::string& objectName, const char* name, std::string& out) {
        if (!object) return false;
        const std::string path = "/" + objectName + "/" + name;
        const auto it = object->find(name);
        if (it == object->end()) {
            Fail(path, "a non-empty string (an ad id; the field is missing)");
            return false;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Fail(path, std::string("a non-empty string (an ad id), got ") + KindName(*it));
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    bool Account(const Json& root, const std::string& name, platform::AdAccount& out) {
        const Json* account = Object(root, name);
        return Id(account, name, "app_id", out.appId) && Id(account, name, "banner", out.bannerUnitId) &&
               Id(account, name, "interstitial", out.interstitialUnitId) &&
               Id(account, name, "rewarded", out.rewardedUnitId);
    }

private:
    void Fail(const std::string& path, const std::string& expected) {
        error_ = file_ + ": " + path + ": expected " + expected;
    }

    const std::string& file_;
    std::string& error_;
};

}  // namespace

bool ParseAdConfiguration(std::string_view tText, const std::string& tFileName, platform::AdConfiguration& tOut,
                          std::string& tError) {
    const Json root = Json::parse(tText, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded()) {
        tError = tFileName + ": /: expected valid JSON";
        return false;
    }
    if (!root.is_object()) {
        tError = tFileName + ": /: expected an object";
        return false;
    }
    IdReader reader(tFileName, tError);
    platform::AdConfiguration config;
    if (!reader.Account(root, "first_account", config.first) || !reader.Account(root, "second_account", config.second) ||
        !reader.Id(reader.Object(root, "second_provider"), "second_provider", "game_id", config.secondProviderGameId))
        return false;
    tOut = std::move(config);
    return true;
}

bool LoadAdConfiguration(const std::string& tFilePath, platform::AdConfiguration& tOut, std::string& tError) {
    std::string text;
    if (!engine::readWholeFile(tFilePath, text)) {
        tError = tFilePath + ": /: expected a readable ad configuration file";
        return false;
    }
    return ParseAdConfiguration(text, tFilePath, tOut, tError);
}

std::string DefaultAdConfigurationPath() { return ContentFile("data/ads.json"); }
