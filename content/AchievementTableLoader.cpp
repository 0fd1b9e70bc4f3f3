#include "content/AchievementTableLoader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "content/ContentFolder.h"
#include "engine/app/Files.h"

namespace {

using Json = nlohmann::json;

// Reads one entry; the first problem is kept with its place in the file.
class EntryReader {
public:
    explicit EntryReader(const std::string& file) : mFile(file) {}

    bool Failed() const { return !mError.empty(); }
    const std::string& Error() const { return mError; }

    void Fail(const std::string& tPath, const std::string& tExpected) {
        if (Failed()) return;
        mError = mFile + ": " + tPath + ": expected " + tExpected;
    }

    const Json* Object(const Json& tParent, const std::string& tPath, const char* tName) {
        const auto it = tParent.find(tName);
        if (it == tParent.end() || !it->is_object()) {
            Fail(tPath + "/" + tName, it == tParent.end() ? "an object (the field is missing)" : "an object");
            return nullptr;
        }
        return &*it;
    }

    AchievementEntry Entry(const Json& tGroup, const std::string& tPath, const char* tKey) {
        AchievementEntry e;
        e.key = tKey;
        const Json* o = Object(tGroup, tPath, tKey);
        if (!o) return e;
        const std::string here = tPath + "/" + tKey;
        e.id = Text(*o, here, "id", false);
        e.title = Text(*o, here, "title", false);
        e.description = Text(*o, here, "description", true);
        if (!Failed() && !mIds.insert(e.id).second) Fail(here + "/id", "an identifier no other entry uses");
        return e;
    }

    // Only the known keys may appear in a group.
    template <class Keys>
    void OnlyKnown(const Json& tGroup, const std::string& tPath, const Keys& tKeys) {
        for (const auto& item : tGroup.items()) {
            bool known = false;
            for (const char* k : tKeys) known = known || item.key() == k;
            if (!known) Fail(tPath + "/" + item.key(), "one of the game's keys (this one is unknown)");
        }
    }

private:
    std::string Text(const Json& tObject, const std::string& tPath, const char* tName, bool tMayBeEmpty) {
        if (Failed()) return {};
        const auto it = tObject.find(tName);
        if (it == tObject.end() || !it->is_string() || (!tMayBeEmpty && it->get_ref<const std::string&>().empty())) {
            Fail(tPath + "/" + tName, tMayBeEmpty ? "a string" : "a non-empty string");
            return {};
        }
        return it->get<std::string>();
    }

    std::string mFile;
    std::string mError;
    std::set<std::string> mIds;
};

}  // namespace

bool ParseAchievementTable(std::string_view tText, const std::string& tFileName, AchievementTable& tOut,
                           std::string& tError) {
    Json doc;
    try {
        doc = Json::parse(tText);
    } catch (const Json::exception& e) {
        // Also a number beyond the double range (1e999), which the parser reports as out_of_range.
        tError = tFileName + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    EntryReader reader(tFileName);
    if (!doc.is_object()) reader.Fail("/", "an object");
    const Json* achievements = reader.Failed() ? nullptr : reader.Object(doc, "", "achievements");
    const Json* leaderboards = reader.Failed() ? nullptr : reader.Object(doc, "", "leaderboards");

    std::vector<AchievementEntry> entries;
    AchievementEntry bestScore;
    if (achievements && leaderboards) {
        const auto& keys = AchievementTable::AchievementKeys();
        reader.OnlyKnown(*achievements, "/achievements", keys);
        for (const char* key : keys) entries.push_back(reader.Entry(*achievements, "/achievements", key));
        reader.OnlyKnown(*leaderboards, "/leaderboards", std::array{AchievementTable::kBestScoreLeaderboard});
        bestScore = reader.Entry(*leaderboards, "/leaderboards", AchievementTable::kBestScoreLeaderboard);
    }
    if (reader.Failed()) {
        tError = reader.Error();
        return false;
    }
    tOut = AchievementTable(std::move(entries), std::move(bestScore));
    return true;
}

bool LoadAchievementTable(const std::string& tFilePath, AchievementTable& tOut, std::string& tError) {
    std::string text;
    if (!engine::readWholeFile(tFilePath, text)) {
        tError = tFilePath + ": cannot be opened";
        return false;
    }
    const size_t slash = tFilePath.find_last_of('/');
    return ParseAchievementTable(text, slash == std::string::npos ? tFilePath : tFilePath.substr(slash + 1), tOut, tError);
}

std::string DefaultAchievementTablePath() { return ContentFile("data/games_service.json"); }
