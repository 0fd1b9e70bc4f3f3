/*
 * Keeps a list of reminders in memory and mirrors it to a JSON file after each change.
 * Constructing the object loads the list and then shows and removes what has fallen due; nothing
 * later in the run checks the due times again. The shown-handler is shared by the process and has
 * to be set before construction to receive those reminders. With an empty folder, loading and
 * saving do nothing.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Files.h"

namespace platform {
namespace {

LocalNotifications::ShownHandler gShownHandler;

// The small icon is the same for every entry, so it is written here but not read back by
// fromJson().
nlohmann::json toJson(const PendingNotification& p) {
    const NotificationRequest& r = p.request;
    return {{"id", r.id},           {"due", p.due.toString()},  {"title", r.title},
            {"message", r.message}, {"color", r.color},         {"sound", r.sound},
            {"vibrate", r.vibrate}, {"lights", r.lights},       {"bigIcon", r.bigIcon},
            {"smallIcon", LocalNotifications::kSmallIcon},      {"soundName", r.soundName},
            {"channel", r.channel}, {"delayMilliseconds", r.delayMilliseconds}};
}

// One entry of the file, or false with the field that was wrong.
bool fromJson(const nlohmann::json& j, PendingNotification& out, std::string& badField) {
    try {
        NotificationRequest& r = out.request;
        // Set before each read, so that when at() or get() throws, the caller already has the name
        // of the field to log.
        badField = "id";
        r.id = j.at("id").get<int>();
        badField = "due";
        std::optional<engine::DateTime> due = engine::DateTime::parse(j.at("due").get<std::string>());
        if (!due) return false;
        out.due = *due;
        badField = "title";
        r.title = j.at("title").get<std::string>();
        badField = "message";
        r.message = j.at("message").get<std::string>();
        // Display settings: a missing one takes its default, they change nothing that matters.
        badField = "display settings";
        // value() falls back to the default only for a missing key. A key of the wrong type
        // throws, and the entry is dropped.
        r.color = j.value("color", r.color);
        r.sound = j.value("sound", r.sound);
        r.vibrate = j.value("vibrate", r.vibrate);
        r.lights = j.value("lights", r.lights);
        r.bigIcon = j.value("bigIcon", r.bigIcon);
        r.soundName = j.value("soundName", r.soundName);
        r.channel = j.value("channel", r.channel);
        r.delayMilliseconds = j.value("delayMilliseconds", r.delayMilliseconds);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

LocalNotifications::LocalNotifications(std::string folder) : folder_(std::move(folder)) {
    load();
    showDue();
}

void LocalNotifications::setShownHandler(ShownHandler handler) { gShownHandler = std::move(handler); }

std::string LocalNotifications::filePath() const { return (std::filesystem::path(folder_) / kFileName).string(); }

void LocalNotifications::cancel(int id) {
    // The file is rewritten only when something was really removed.
    if (std::erase_if(pending_, [id](const PendingNotification& p) { return p.request.id == id; }) > 0) save();
}

void LocalNotifications::schedule(const NotificationRequest& request) {
    std::erase_if(pending_, [&](const PendingNotification& p) { return p.request.id == request.id; });
    // 90500 ms gives 90 seconds. A negative delay becomes 0, which is due at once but still shown
    // only at the next launch.
    const int64_t delaySeconds = std::max<int64_t>(request.delayMilliseconds / 1000, 0);
    // Stored as a point in time, so restarting the game does not push the reminder back.
    pending_.push_back({request, engine::DateTime::now().addSeconds(delaySeconds)});
    save();
}

void LocalNotifications::load() {
    if (folder_.empty()) return;
    std::ifstream in(filePath());
    if (!in) return;  // nothing pending yet
    // Text that is not JSON gives a discarded value, which is not an object and so fails the same
    // check as a wrong layout.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object() || !file.contains("pending") || !file["pending"].is_array()) {
        engine::logLine(filePath() + ": expected an object with a \"pending\" array; pending notifications dropped");
        return;
    }
    // Entries are judged one by one, so a bad one costs only itself.
    for (size_t i = 0; i < file["pending"].size(); ++i) {
        PendingNotification entry;
        std::string badField;
        if (fromJson(file["pending"][i], entry, badField)) {
            pending_.push_back(std::move(entry));
            continue;
        }
        engine::logLine(filePath() + ": pending[" + std::to_string(i) + "]." + badField +
                        " missing or invalid; that notification is dropped");
    }
}

void LocalNotifications::save() const {
    if (folder_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const PendingNotification& p : pending_) list.push_back(toJson(p));
    const std::string text =
        nlohmann::json{{"pending", list}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    // The list in memory stays changed, and the next successful save brings the file up to date.
    if (!engine::writeFileAtomically(filePath(), text, error))
        engine::logLine("local notifications: " + error + "; the list on disk is left as it was");
}

void LocalNotifications::showDue() {
    const engine::DateTime now = engine::DateTime::now();
    // The time is taken once for both passes. Otherwise a reminder falling due while the handlers
    // run could be erased without having been shown.
    auto isDue = [now](const PendingNotification& p) { return p.due <= now; };
    if (std::none_of(pending_.begin(), pending_.end(), isDue)) return;
    for (const PendingNotification& p : pending_) {
        if (!isDue(p)) continue;
        engine::logLine("notification " + std::to_string(p.request.id) + " (due " + p.due.toString() +
                        "): " + p.request.title + ": " + p.request.message);
        // The handler gets a reference into pending_ that ends with the erase below, so it must
        // copy what it wants to keep.
        if (gShownHandler) gShownHandler(p);
    }
    std::erase_if(pending_, isDue);
    // Without this the next launch would load the same reminders and show them again.
    save();
}

}  // namespace platform
