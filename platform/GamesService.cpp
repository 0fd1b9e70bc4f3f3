/*
 * Keeps one local player's sign-in, achievements and best scores, and answers requests through a
 * queue instead of calling back at once. A report changes the record right away, then deliver()
 * queues its answer and update() calls the handler once the clock reaches the due time. Sign-in
 * differs: authenticated_ becomes true only when the queued result arrives, so reports are refused
 * until that update. The record is read once in the constructor and written out whole after each
 * new unlock or better score.
 */
#include "platform/GamesService.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"
#include "engine/app/Files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "games_service.json";

// The kept state: {"achievements": [id, ...], "leaderboards": {id: best, ...}}.
// False when the text is not that document, with what was wrong in `error`.
bool ReadState(const std::string& text, std::set<std::string, std::less<>>& unlocked,
               std::map<std::string, int64_t, std::less<>>& best, std::string& error) {
    // With exceptions turned off, broken text comes back as a discarded value instead of a throw.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "/: expected an object";
        return false;
    }
    const auto achievements = doc.find("achievements");
    if (achievements == doc.end() || !achievements->is_array()) {
        error = "/achievements: expected an array of identifiers";
        return false;
    }
    for (const Json& id : *achievements) {
        if (!id.is_string()) {
            error = "/achievements: expected an array of identifiers";
            return false;
        }
        unlocked.insert(id.get<std::string>());
    }
    const auto boards = doc.find("leaderboards");
    if (boards == doc.end() || !boards->is_object()) {
        error = "/leaderboards: expected an object of scores";
        return false;
    }
    for (const auto& [id, score] : boards->items()) {
        // One score such as 12.5 refuses the whole document. By then the output containers may be
        // partly filled, so the caller must not use them after false.
        if (!score.is_number_integer()) {
            error = "/leaderboards/" + id + ": expected an integer score";
            return false;
        }
        best[id] = score.get<int64_t>();
    }
    return true;
}

// path.broken-<stamp>, with a counter when that name is taken already.
std::string MoveAside(const std::string& path) {
    const std::string base = path + ".broken-" + engine::DateTime::now().toFileStamp();
    std::string target = base;
    std::error_code ec;
    // When the stamped name is taken, tries it with -1, then -2 and so on. An error in exists()
    // counts as not taken and ends the loop, which leaves it to rename() to fail.
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    // An empty result tells load() that the damaged file is still in its old place.
    return ec ? std::string() : target;
}

}  // namespace

GamesService::GamesService(std::string dataFolder) {
    // The empty path_ left here is what makes save() do nothing.
    if (dataFolder.empty()) return;
    path_ = (fs::path(dataFolder) / kFileName).string();
    load();
}

// Replaces the whole configuration, so entry pointers handed out earlier by leaderboard() or
// achievementList() are no longer valid.
void GamesService::initialize(GamesServiceConfiguration configuration) {
    configuration_ = std::move(configuration);
    initialized_ = true;
}

void GamesService::activate() {
    if (!initialized_) {
        engine::logLine("games service: activated before it was initialised");
        return;
    }
    active_ = true;
}

// ---------------------------------------------------------------------------------------------
// Sign-in

void GamesService::authenticate(ResultHandler handler) {
    if (!active_) {
        debug("games service: sign-in asked before the service was set up");
        deliver(std::move(handler), false);
        return;
    }
    // The outcome is fixed when the request is made; changing signInFails afterwards affects only
    // later requests.
    deliver(std::move(handler), !settings_.signInFails, true);
}

void GamesService::signOut() {
    authenticated_ = false;
    closeScreen();
}

// ---------------------------------------------------------------------------------------------
// Reports

void GamesService::reportProgress(std::string_view achievementId, double percent, ResultHandler handler) {
    if (!authenticated_) {
        debug("games service: achievement " + std::string(achievementId) + " reported while signed out");
        deliver(std::move(handler), false);
        return;
    }
    if (!find(configuration_.achievements, achievementId)) {
        debug("games service: no achievement " + std::string(achievementId));
        deliver(std::move(handler), false);
        return;
    }
    // 99.9 records nothing yet still reports true below. The isUnlocked() test spares a file write
    // when the same achievement is reported again.
    if (percent >= 100.0 && !isUnlocked(achievementId)) {
        unlocked_.emplace(achievementId);
        debug("games service: achievement " + std::string(achievementId) + " unlocked");
        save();
    }
    deliver(std::move(handler), true);
}

void GamesService::reportScore(int64_t score, std::string_view leaderboardId, ResultHandler handler) {
    // Both throws come before anything is queued, so the handler is not called in these cases and
    // the caller has to catch.
    if (!active_) throw std::runtime_error("games service: score reported before the service was set up");
    if (settings_.scoreReportThrows) throw std::runtime_error("games service: the score could not be sent");
    if (!authenticated_ || !find(configuration_.leaderboards, leaderboardId)) {
        debug("games service: score for " + std::string(leaderboardId) +
              (authenticated_ ? " refused: no such leaderboard" : " refused: signed out"));
        deliver(std::move(handler), false);
        return;
    }
    const auto it = bestScores_.find(leaderboardId);
    // With a best of 500, a score of 500 or less changes nothing but still reports true. The first
    // score on a board is kept even when it is zero or negative.
    if (it == bestScores_.end() || it->second < score) {
        bestScores_[std::string(leaderboardId)] = score;
        debug("games service: best score " + std::to_string(score) + " on " + std::string(leaderboardId));
        save();
    }
    deliver(std::move(handler), true);
}

// ---------------------------------------------------------------------------------------------
// Result delivery

void GamesService::deliver(ResultHandler handler, bool result, bool signIn) {
    // A negative latency counts as zero, so no result is due before it was asked for.
    const double latency = settings_.latencySeconds > 0 ? settings_.latencySeconds : 0.0;
    // With the clock at 2.0 and a latency of 0.5 the result is due at 2.5: an update of 0.3
    // reaches 2.3 and leaves it waiting, another 0.3 reaches 2.6 and delivers it.
    pending_.push_back({clock_ + latency, std::move(handler), result, signIn});
}

void GamesService::update(float seconds) {
    // Negative time is ignored, so the clock never runs backwards.
    clock_ += seconds > 0 ? seconds : 0.0f;
    if (pending_.empty()) return;
    // Handlers may ask for more; what they ask for arrives at a later update.
    dueNow_.clear();
    // Due results leave pending_ before any handler runs. A handler that makes a new request adds
    // to pending_, which could move its elements under a loop still walking it.
    std::erase_if(pending_, [this](Pending& p) {
        if (p.due > clock_) return false;
        dueNow_.push_back(std::move(p));
        return true;
    });
    for (Pending& p : dueNow_) {
        if (p.signIn) {
            // Set before the handler is called, so a sign-in handler can already report scores and
            // achievements.
            authenticated_ = p.result;
            debug(p.result ? "games service: signed in as " + settings_.playerName : "games service: sign-in failed");
        }
        if (p.handler) p.handler(p.result);
    }
    // Frees the handlers, and whatever they captured, now instead of at the next delivery.
    dueNow_.clear();
}

void GamesService::forgetHandlers() {
    // The entries stay queued so that a pending sign-in still takes effect; update() skips the
    // empty handler.
    for (Pending& p : pending_) p.handler = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The screen

void GamesService::showAchievementsScreen() {
    if (!authenticated_) {
        debug("games service: achievements screen asked while signed out");
        return;
    }
    screen_ = Screen::Achievements;
    shownLeaderboard_.clear();
}

void GamesService::showLeaderboardScreen(std::string_view leaderboardId) {
    // A refusal leaves the screen that is already open as it was.
    if (!authenticated_ || !find(configuration_.leaderboards, leaderboardId)) {
        debug("games service: leaderboard screen " + std::string(leaderboardId) + " refused");
        return;
    }
    screen_ = Screen::Leaderboard;
    shownLeaderboard_ = leaderboardId;
}

void GamesService::closeScreen() {
    screen_ = Screen::None;
    // The board name is filled only while the leaderboard screen is shown.
    shownLeaderboard_.clear();
}

std::vector<GamesService::AchievementView> GamesService::achievementList() const {
    std::vector<AchievementView> list;
    list.reserve(configuration_.achievements.size());
    // Each view points into configuration_ instead of copying the entry.
    for (const GamesServiceEntry& e : configuration_.achievements) list.push_back({&e, isUnlocked(e.id)});
    return list;
}

const GamesServiceEntry* GamesService::leaderboard(std::string_view leaderboardId) const {
    return find(configuration_.leaderboards, leaderboardId);
}

// The std::less<> comparator lets the set be searched with a string_view, without building a
// string.
bool GamesService::isUnlocked(std::string_view achievementId) const { return unlocked_.contains(achievementId); }

std::optional<int64_t> GamesService::bestScore(std::string_view leaderboardId) const {
    const auto it = bestScores_.find(leaderboardId);
    // Keeps "no score yet" apart from a best score of 0.
    if (it == bestScores_.end()) return std::nullopt;
    return it->second;
}

const GamesServiceEntry* GamesService::find(const std::vector<GamesServiceEntry>& entries, std::string_view id) {
    for (const GamesServiceEntry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Keeping the state

void GamesService::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::string text;
    std::string error = engine::readWholeFile(path_, text) ? std::string() : "cannot be read";
    // Read into local containers first, so a file with good achievements but bad leaderboards
    // changes neither member.
    std::set<std::string, std::less<>> unlocked;
    std::map<std::string, int64_t, std::less<>> best;
    if (error.empty() && ReadState(text, unlocked, best, error)) {
        unlocked_ = std::move(unlocked);
        bestScores_ = std::move(best);
        return;
    }
    // A damaged record must not stop the game or be written over: keep it for a look later.
    // When it cannot be moved, nothing is written over it for the rest of the run.
    const std::string moved = MoveAside(path_);
    engine::logLine("games service: " + path_ + ": " + error + "; " +
                    (moved.empty() ? "it could not be moved aside, nothing is kept this run"
                                   : "moved aside to " + moved) +
                    ", starting with nothing unlocked");
    if (moved.empty()) path_.clear();
}

void GamesService::save() const {
    if (path_.empty()) return;
    // Both keys are written even when empty, because ReadState() refuses a document that lacks
    // either one.
    Json doc = {{"achievements", Json::array()}, {"leaderboards", Json::object()}};
    for (const std::string& id : unlocked_) doc["achievements"].push_back(id);
    for (const auto& [id, score] : bestScores_) doc["leaderboards"][id] = score;

    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // logs the reason.
    fs::create_directories(fs::path(path_).parent_path(), ec);
    std::string error;
    // The replace handler turns invalid UTF-8 in an identifier into U+FFFD, where dump() would
    // otherwise throw. After a failed write the record stays in memory, and the next save writes
    // all of it again.
    if (!engine::writeFileAtomically(path_, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error))
        engine::logLine("games service: could not keep the player's record: " + error);
}

void GamesService::debug(const std::string& line) const {
    if (debugLog_) engine::logLine(line);
}

}  // namespace platform
