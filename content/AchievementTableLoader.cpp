/*
 * Turns the games service's JSON into an AchievementTable. Loading reads the file into a string
 * and hands it to the parser, which walks both groups with one JsonReader. The reader holds the
 * failure state, and one check at the end chooses between writing tError and writing tOut. A
 * single set of identifiers runs through both groups, so the leaderboard cannot share an id with
 * an achievement either.
 */
#include "content/AchievementTableLoader.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "content/ContentFolder.h"
#include "content/JsonReader.h"

namespace {

using Json = JsonReader::Json;

// One entry of a group; its identifier must be one no entry read before uses.
AchievementEntry ReadEntry(JsonReader& tReader, const Json& tGroup, const std::string& tPath, const char* tKey,
                           std::set<std::string>& tIds) {
    AchievementEntry e;
    e.key = tKey;
    const Json* o = tReader.ObjectField(tGroup, tPath, tKey);
    // Only the key is set then; the parser relies on the reader having noted the failure and drops
    // the entry.
    if (!o) return e;
    const std::string here = JsonReader::Child(tPath, tKey);
    tReader.Text(*o, here, "id", e.id);
    tReader.Text(*o, here, "title", e.title);
    tReader.Text(*o, here, "description", e.description, /*tMayBeEmpty=*/true);
    // Skipped once a read has failed, since e.id may then hold no identifier to compare.
    if (!tReader.Failed() && !tIds.insert(e.id).second) tReader.Fail(here + "/id", "an identifier no other entry uses");
    return e;
}

}  // namespace

bool ParseAchievementTable(std::string_view tText, const std::string& tFileName, AchievementTable& tOut,
                           std::string& tError) {
    JsonReader reader(tFileName);
    Json doc;
    const Json* achievements = nullptr;
    const Json* leaderboards = nullptr;
    if (reader.Parse(tText, doc) && reader.Object(doc, "")) {
        achievements = reader.ObjectField(doc, "", "achievements");
        leaderboards = reader.ObjectField(doc, "", "leaderboards");
    }

    std::vector<AchievementEntry> entries;
    AchievementEntry bestScore;
    std::set<std::string> ids;
    if (achievements && leaderboards) {
        const auto& keys = AchievementTable::AchievementKeys();
        reader.OnlyNames(*achievements, "/achievements", keys);
        // The table's own key order decides the order of the entries, whatever their order in the
        // file.
        for (const char* key : keys) entries.push_back(ReadEntry(reader, *achievements, "/achievements", key, ids));
        reader.OnlyNames(*leaderboards, "/leaderboards", std::array{AchievementTable::kBestScoreLeaderboard});
        bestScore = ReadEntry(reader, *leaderboards, "/leaderboards", AchievementTable::kBestScoreLeaderboard, ids);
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
    if (!JsonReader::ReadFile(tFilePath, "achievement table", text, tError)) return false;
    // Messages name the bare file: data/games_service.json gives games_service.json, and a path
    // without a slash is used whole.
    const size_t slash = tFilePath.find_last_of('/');
    return ParseAchievementTable(text, slash == std::string::npos ? tFilePath : tFilePath.substr(slash + 1), tOut, tError);
}

std::string DefaultAchievementTablePath() { return ContentFile("data/games_service.json"); }
