#include "game/match/AchievementTable.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Files.h"

namespace {

using Json = nlohmann::json;

constexpr std::array<const char*, AchievementTable::kAchievementCount> kKeys{
    "achievement_first_shoot_down", "achievement_shoot_down__25",   "achievement_shoot_down__50",
    "achievement_shoot_down__100",  "achievement_shoot_down__250",  "achievement_shoot_down__500",
    "achievement_shoot_down__1000", "achievement_shoot_down__1500", "achievement_shoot_down__3000",
    "achievement_type0_lv_15",      "achievement_type0_lv_30",      "achievement_type0_lv_45",
    "achievement_type1_lv_15",      "achievement_type1_lv_30",      "achievement_type1_lv_45",
    "achievement_type2_lv_15",      "achievement_type2_lv_30",      "achievement_type2_lv_45",
    "achievement_type3_lv_15",      "achievement_type3_lv_30",      "achievement_type3_lv_45",
    "achievement_type4_lv_15",      "achievement_type4_lv_30",      "achievement_type4_lv_45",
    "achievement_type5_lv_15",      "achievement_type5_lv_30",      "achievement_type5_lv_45",
    "achievement_type1_open",       "achievement_type2_open",       "achievement_type3_open",
};

// The kill totals of the first nine keys, in the same order.
constexpr std::array<int32_t, 9> kKillTotals{1, 25, 50, 100, 250, 500, 1000, 1500, 3000};
constexpr size_t kFirstLevelKey = kKillTotals.size();
constexpr size_t kFirstOpenKey = kFirstLevelKey + 6 * 3;
constexpr int32_t kFlightTypes = 6;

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

const std::array<const char*, AchievementTable::kAchievementCount>& AchievementTable::AchievementKeys() { return kKeys; }

const char* AchievementTable::KillAchievementKey(int32_t tTotalKill) {
    for (size_t i = 0; i < kKillTotals.size(); ++i)
        if (kKillTotals[i] == tTotalKill) return kKeys[i];
    return nullptr;
}

const char* AchievementTable::LevelAchievementKey(int32_t tFlightType, int32_t tLevel) {
    if (tFlightType < 0 || tFlightType >= kFlightTypes || tLevel < 15) return nullptr;
    const size_t column = tLevel < 30 ? 0 : tLevel < 45 ? 1 : 2;
    return kKeys[kFirstLevelKey + 3 * static_cast<size_t>(tFlightType) + column];
}

const char* AchievementTable::OpenAchievementKey(int32_t tFlightType) {
    if (tFlightType < 1 || tFlightType > 3) return nullptr;
    return kKeys[kFirstOpenKey + static_cast<size_t>(tFlightType - 1)];
}

bool AchievementTable::Parse(std::string_view tText, const std::string& tFileName, AchievementTable& tOut,
                             std::string& tError) {
    Json doc;
    try {
        doc = Json::parse(tText);
    } catch (const Json::parse_error& e) {
        tError = tFileName + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    EntryReader reader(tFileName);
    if (!doc.is_object()) reader.Fail("/", "an object");
    const Json* achievements = reader.Failed() ? nullptr : reader.Object(doc, "", "achievements");
    const Json* leaderboards = reader.Failed() ? nullptr : reader.Object(doc, "", "leaderboards");

    AchievementTable table;
    if (achievements && leaderboards) {
        reader.OnlyKnown(*achievements, "/achievements", kKeys);
        for (const char* key : kKeys) table.mAchievements.push_back(reader.Entry(*achievements, "/achievements", key));
        reader.OnlyKnown(*leaderboards, "/leaderboards", std::array{kBestScoreLeaderboard});
        table.mBestScore = reader.Entry(*leaderboards, "/leaderboards", kBestScoreLeaderboard);
    }
    if (reader.Failed()) {
        tError = reader.Error();
        return false;
    }
    tOut = std::move(table);
    return true;
}

bool AchievementTable::Load(const std::string& tFilePath, AchievementTable& tOut, std::string& tError) {
    std::string text;
    if (!engine::readWholeFile(tFilePath, text)) {
        tError = tFilePath + ": cannot be opened";
        return false;
    }
    const size_t slash = tFilePath.find_last_of('/');
    return Parse(text, slash == std::string::npos ? tFilePath : tFilePath.substr(slash + 1), tOut, tError);
}

std::string AchievementTable::DefaultPath() { return std::string(SKYRAID_CONTENT_DIR) + "/data/games_service.json"; }

const std::string* AchievementTable::IdOf(std::string_view tKey) const {
    for (const AchievementEntry& e : mAchievements)
        if (e.key == tKey) return &e.id;
    if (!mBestScore.id.empty() && mBestScore.key == tKey) return &mBestScore.id;
    return nullptr;
}
