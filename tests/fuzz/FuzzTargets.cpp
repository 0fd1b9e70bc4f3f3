/*
 * Feeds raw bytes to the readers of outside input and checks the rules their results must keep. A
 * target function returns an empty string when the rules held, or a sentence saying which one
 * broke. The content and script targets branch on the reader's answer: a refusal must leave the
 * output as it was and give a clear error, while an accepted result must hold only usable values.
 * Targets() hands out the table of functions and FindTarget() looks one up by name. The store
 * target alone keeps something between runs, a scratch folder that it empties before each input.
 */
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "content/AchievementTableLoader.h"
#include "content/AdConfigLoader.h"
#include "content/BalanceLoader.h"
#include "content/StoreLinksLoader.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Utf8.h"
#include "game/match/GameManager.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// The longest error line that still reads as one clear message.
constexpr size_t kMaxErrorBytes = 1000;

// Why tError is not the one clear line a refusal must give, starting with tPrefix; empty when it is.
std::string UnclearError(const std::string& tError, std::string_view tPrefix) {
    // The first failing check gives the reason, and the length is tested before the text is
    // escaped. The JSON targets pass a prefix ending in "/", so their errors must go on with a
    // path right after the file name.
    if (tError.empty()) return "refused without an error";
    if (!tError.starts_with(tPrefix)) return "the error does not start with '" + std::string(tPrefix) + "': " + tError;
    // Counted in bytes, not characters: 1000 still passes, 1001 does not.
    if (tError.size() > kMaxErrorBytes) return "the error is " + std::to_string(tError.size()) + " bytes long";
    // Escaping changes nothing in valid UTF-8 without control characters (line breaks included).
    if (engine::utf8::escaped(tError, tError.size()) != tError)
        return "the error holds a control character or malformed UTF-8: " + engine::utf8::escaped(tError, 300);
    return {};
}

// --- Content files ---

std::string Balance(std::string_view tInput) {
    BalanceTables tables;
    tables.MapSize_X = -1;  // a value no loaded file can hold: shows whether a refusal wrote
    std::string error;
    if (!ParseBalanceTables(tInput, "balance.json", tables, error)) {
        if (tables.MapSize_X != -1) return "a refused file changed the tables";
        return UnclearError(error, "balance.json: /");
    }
    // What the game's arithmetic leans on: levels that rise from 0, cooldowns that never
    // reach zero.
    if (tables.LevelUp_EXP[0] != 0) return "level 1 does not start at 0 EXP";
    // Equal neighbours fail as well: thresholds 0, 100, 100 are reported at k = 2. The loop starts
    // at 1 because it looks back at k - 1.
    for (int k = 1; k < kMaxFlightLevel; ++k)
        if (tables.LevelUp_EXP[k] <= tables.LevelUp_EXP[k - 1]) return "level thresholds that do not rise";
    // Tries every factor of a stat with every bonus of the same stat, so the worst pairing is
    // among them. With a base of 0.04 s, factor 1 and bonus 0.5 give 0.02 s and pass, while bonus
    // 0.6 gives 0.016 s and fails. The limit sits a little under 0.02 to leave room for float
    // rounding, and the negated >= also catches NaN, which a plain < would let through.
    for (const FlightStat& stat : tables.FlightStats)
        for (float factor : stat.MissileRegen)
            for (float bonus : stat.UP_MissileRegen)
                if (!((factor - bonus) * tables.Flight_BaseAttackCoolTime >= 0.0199f))
                    return "an attack cooldown under 20 ms";
    return {};
}

// "kept" is planted before parsing; if it is gone after a refusal, the reader wrote to the
// configuration before it was done checking.
std::string Ads(std::string_view tInput) {
    platform::AdConfiguration config;
    config.first.appId = "kept";
    std::string error;
    if (!ParseAdConfiguration(tInput, "ads.json", config, error)) {
        if (config.first.appId != "kept") return "a refused file changed the configuration";
        return UnclearError(error, "ads.json: /");
    }
    // Goes over pointers, so both accounts are checked in place without being copied.
    for (const platform::AdAccount* a : {&config.first, &config.second})
        if (a->appId.empty() || a->bannerUnitId.empty() || a->interstitialUnitId.empty() || a->rewardedUnitId.empty())
            return "an accepted file with an empty id";
    return config.secondProviderGameId.empty() ? "an accepted file with an empty game id" : "";
}

// The table starts empty, so emptiness itself shows whether a refusal wrote anything.
std::string Achievements(std::string_view tInput) {
    AchievementTable table;
    std::string error;
    if (!ParseAchievementTable(tInput, "games_service.json", table, error)) {
        if (!table.IsEmpty()) return "a refused file filled the table";
        return UnclearError(error, "games_service.json: /");
    }
    std::set<std::string> ids;
    for (const char* key : AchievementTable::AchievementKeys()) {
        const std::string* id = table.IdOf(key);
        if (!id || id->empty()) return std::string("an accepted file without an id for ") + key;
        // insert().second is false when the id is already in the set, which means two achievements
        // share it.
        if (!ids.insert(*id).second) return "an accepted file with an id used twice";
    }
    // The leaderboard's id goes into the same set, so it may not equal an achievement's id either.
    // The null test comes first because the later ones dereference `best`.
    const std::string* best = table.IdOf(AchievementTable::kBestScoreLeaderboard);
    if (!best || best->empty() || !ids.insert(*best).second) return "an accepted file without its own leaderboard id";
    return {};
}

// Looks at the scheme only, and in lower case; what follows it is not examined.
bool IsWebAddress(const std::string& tLink) { return tLink.starts_with("https://") || tLink.starts_with("http://"); }

// Works like Ads(), with the planted value in `links.app`. After an accepted file, both single
// links and the links of every house-ad picture are checked.
std::string Links(std::string_view tInput) {
    StoreLinks links;
    links.app = "kept";
    std::string error;
    if (!ParseStoreLinks(tInput, "links.json", links, error)) {
        if (links.app != "kept") return "a refused file changed the links";
        return UnclearError(error, "links.json: /");
    }
    if (!IsWebAddress(links.app) || !IsWebAddress(links.maker)) return "an accepted link that is no web address";
    for (const auto& picture : links.houseAd)
        for (const std::string& link : picture)
            if (!IsWebAddress(link)) return "an accepted house-ad link that is no web address";
    return {};
}

// --- Scripts ---

bool IsSeconds(float tSeconds) { return std::isfinite(tSeconds) && tSeconds >= 0; }

// Why an accepted command holds a value the runner cannot play; empty when it holds none.
std::string UnplayableCommand(const app::ScriptCommand& c) {
    using Kind = app::ScriptCommand::Kind;
    // The kind decides which fields count; the others are not looked at, so a leftover value in
    // them is no error.
    switch (c.kind) {
        case Kind::Wait:
        case Kind::UntilScene:
        case Kind::UntilWindow: return IsSeconds(c.seconds) ? "" : "seconds that are not 0 or more";
        // Levels run from 1 up to and including kMaxFlightLevel, whereas fighter types below run
        // from 0 to one less than their count.
        case Kind::UntilLevel:
            return IsSeconds(c.seconds) && c.level >= 1 && c.level <= kMaxFlightLevel ? "" : "a level out of range";
        case Kind::Start: return c.type >= 0 && c.type < kFlightTypeCount ? "" : "a fighter type out of range";
        case Kind::Steer:
            // Both parts are tested for being finite because an infinite one would pass the length
            // test. (0, 0) fails on length, as it points nowhere.
            return std::isfinite(c.direction.x) && std::isfinite(c.direction.y) && c.direction.lengthSquared() > 0
                       ? ""
                       : "a steer without a direction";
        case Kind::Press: return c.name.empty() ? "a press of no handler" : "";
        default: return {};
    }
}

std::string Script(std::string_view tInput) {
    app::Script script;
    std::string error;
    if (!app::ParseScript(tInput, "fuzz.script", script, error)) {
        if (!script.commands.empty()) return "a refused script handed over commands";
        if (std::string why = UnclearError(error, "fuzz.script:"); !why.empty()) return why;
        // 12 is the length of "fuzz.script:", which UnclearError() has just confirmed, so the line
        // number must begin there. For "fuzz.script:12: bad" the first non-digit is at 14, and ":
        // " follows. For "fuzz.script: bad" it is at 12 itself, so no number is given and the
        // error is reported.
        const size_t digits = error.find_first_not_of("0123456789", 12);
        const bool named = digits != std::string::npos && digits > 12 && error.compare(digits, 2, ": ") == 0;
        return named ? "" : "the error names no line: " + error;
    }
    // One more than the line breaks: "a\nb" has two lines, and so has "a\n", whose last one is
    // empty. An empty input counts as one.
    const int lines = 1 + static_cast<int>(std::count(tInput.begin(), tInput.end(), '\n'));
    for (const app::ScriptCommand& c : script.commands) {
        if (c.line < 1 || c.line > lines) return "a command on line " + std::to_string(c.line);
        if (std::string why = UnplayableCommand(c); !why.empty()) return "line " + std::to_string(c.line) + ": " + why;
    }
    return {};
}

// --- Nicknames ---

std::string NickName(std::string_view tInput) {
    const std::string name = GameManager::CleanNickName(tInput);
    if (engine::utf8::escaped(name, name.size()) != name) return "a name with a control character or malformed UTF-8";
    if (engine::utf8::length(name) > GameManager::kNickNameMaxLength) return "a name longer than the limit";
    // Cleaning must settle in one pass, so that a name which is cleaned again stays the same.
    if (GameManager::CleanNickName(name) != name) return "a cleaned name that cleaning changes again";
    return {};
}

// --- The command line ---

// The input as arguments: one per NUL-separated piece, after the program's name.
std::string Options(std::string_view tInput) {
    constexpr size_t kMaxArguments = 64;
    std::vector<std::string> args{"skyraid"};
    // "a\0b" becomes "skyraid", "a", "b". An empty input still gives one empty argument, because
    // `at` may equal the size, and so does the end of an input that closes with a NUL. The
    // program's name counts in args.size(), so at most 64 pieces are taken and the rest is
    // ignored.
    for (size_t at = 0; at <= tInput.size() && args.size() <= kMaxArguments;) {
        size_t end = tInput.find('\0', at);
        if (end == std::string_view::npos) end = tInput.size();
        args.emplace_back(tInput.substr(at, end - at));
        at = end + 1;
    }
    // The pointers are taken only once `args` is complete, since a growing vector moves its
    // strings and would leave them dangling. The closing null follows the convention of main() and
    // is not part of the count.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    app::Options o;
    const int code = app::parseOptions(static_cast<int>(args.size()), argv.data(), o);
    // Only -1 goes on to the checks of `o` below; 0 and 2 are accepted as they are, and another
    // code is an error.
    if (code == 0 || code == 2) return {};
    if (code != -1) return "exit code " + std::to_string(code);
    // Everything the launch is handed is within what it can use.
    if (o.windowWidth < 320 || o.windowHeight < 240 || o.windowWidth > 16384 || o.windowHeight > 16384)
        return "a window size out of range";
    // -1 is let through here as a value of its own, but an arena report further down does not
    // accept it.
    if (o.seconds != -1 && !IsSeconds(static_cast<float>(o.seconds))) return "seconds that are not 0 or more";
    if (o.quickMatch && (*o.quickMatch < 0 || *o.quickMatch >= kFlightTypeCount)) return "a quick match out of range";
    if (o.sheetScale < 1 || o.sheetScale > 8) return "a sheet scale out of range";
    if (o.ads != "normal" && o.ads != "never-fill" && o.ads != "off") return "an unknown ad mode";
    if (!o.bench.empty() && o.bench != "draw" && o.bench != "menu") return "an unknown benchmark";
    if (o.arenaReport && o.seconds < 0) return "an arena report without seconds";
    if (o.headless && !o.screenshot.empty()) return "a headless screenshot";
    return {};
}

// --- The store ---

// A folder of its own for the store target, removed when the process ends.
class ScratchFolder {
public:
    // mkdtemp() writes the folder's real name over the X's, so it needs a writable string. An
    // unset or empty TMPDIR falls back to /tmp. If it fails, mPath stays empty, which Store()
    // reports.
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/skyraid-fuzz-store-XXXXXX";
        if (mkdtemp(pattern.data())) mPath = pattern;
    }
    // The error_code form is used so that a failed removal does not throw out of the destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        if (!mPath.empty()) fs::remove_all(mPath, ignored);
    }
    const std::string& path() const { return mPath; }

    // Every file of the folder but the lock.
    void Empty() const {
        std::error_code ignored;
        for (const fs::directory_entry& e : fs::directory_iterator(mPath, ignored))
            if (e.path().filename() != engine::KeyValueStore::kLockFileName) fs::remove_all(e.path(), ignored);
    }
    // The store files moved aside, without the journal files that go with them.
    std::vector<fs::path> BrokenFiles() const {
        // A name such as "x.broken-1" is listed and "x.broken-1-wal" is not. The three endings are
        // those of SQLite's companion files, which would otherwise make one moved store look like
        // several.
        std::vector<fs::path> found;
        std::error_code ignored;
        for (const fs::directory_entry& e : fs::directory_iterator(mPath, ignored)) {
            const std::string name = e.path().filename().string();
            const bool journal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.find(".broken-") != std::string::npos && !journal) found.push_back(e.path());
        }
        return found;
    }

private:
    std::string mPath;
};

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& tPath) {
    std::ifstream in(tPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input as the store's file in a folder the game owns: the store opens (moving a bad file
// aside unchanged) or refuses with one line and leaves the file as it was, and a store that
// opened keeps what is written to it.
std::string Store(std::string_view tInput) {
    // Static, so one folder serves the whole process and is made on the first call.
    static const ScratchFolder folder;
    if (folder.path().empty()) return "no scratch folder";
    // Files moved aside for an earlier input would otherwise be counted against this one.
    folder.Empty();
    const fs::path file = fs::path(folder.path()) / engine::KeyValueStore::kFileName;
    {
        // The enclosing braces close the stream, so the bytes are written out before the store
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(tInput.data(), static_cast<std::streamsize>(tInput.size()));
        if (!out) return "the input could not be written";
    }

    std::string error;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::open(folder.path(), error);
    // Taken right after opening and before writing: the list shows what this open did, and its
    // size is compared again after the second one.
    const std::vector<fs::path> broken = folder.BrokenFiles();
    if (broken.size() > 1) return "the file was moved aside twice";
    if (!broken.empty() && ReadBytes(broken.front()) != tInput) return "the file moved aside is not the file found";
    if (!store) {
        if (std::string why = UnclearError(error, "cannot open " + file.string() + ": "); !why.empty()) return why;
        return ReadBytes(file) == tInput ? "" : "a refused file was changed";
    }
    if (!store->setString("fuzz", "kept") || !store->writeProblem().empty())
        return "a store that opened did not take a write: " + store->writeProblem();
    if (store->getString("fuzz") != "kept") return "a store that opened lost a write";
    // The first store is closed before the second open, so that one finds the file as a later
    // launch would.
    store.reset();

    store = engine::KeyValueStore::open(folder.path(), error);
    if (!store) return "the store written a moment ago does not open again: " + error;
    // The count may already be 0 or 1 from the first open; only a change means that the reopened
    // file was moved aside.
    if (folder.BrokenFiles().size() != broken.size()) return "the store written a moment ago was moved aside";
    return store->getString("fuzz") == "kept" ? "" : "the store written a moment ago lost its value";
}

// The name is also the target's corpus folder and part of its gtest name, so a new row needs a
// folder with at least one seed and a name of letters, digits or underscores.
constexpr Target kTargets[] = {
    {"balance", &Balance}, {"ads", &Ads},           {"achievements", &Achievements}, {"links", &Links},
    {"script", &Script},   {"nickname", &NickName}, {"options", &Options},           {"store", &Store},
};

}  // namespace

// The span refers to a static table, so it stays valid as long as the program runs.
std::span<const Target> Targets() { return kTargets; }

// The name must match exactly. An unknown one gives null, by which the replay test finds corpus
// folders without a target.
const Target* FindTarget(std::string_view tName) {
    for (const Target& t : kTargets)
        if (tName == t.name) return &t;
    return nullptr;
}

}  // namespace fuzz
