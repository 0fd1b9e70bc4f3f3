// Local notifications on the desktop: scheduled reminders the player sees at a later launch.
//
// The pending notifications live in notifications.json in the data folder (id, due time as
// "YYYY-MM-DD HH:MM:SS" local time, title, text and the display settings). There is no
// notification daemon here, so a notification is "shown" when the game is next opened after it
// fell due: opening the list writes one line to the platform log per due notification, hands it
// to the shown-handler (the in-game toast overlay hooks in there) and drops it from the list.
// A notification that is cancelled or replaced before its due time is never shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/DateTime.h"

namespace platform {

struct NotificationRequest {
    int id = 0;
    int64_t delayMilliseconds = 0;  // from now; fractions of a second are dropped
    std::string title;
    std::string message;
    std::array<uint8_t, 4> color{255, 255, 255, 255};  // red, green, blue, alpha
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::string soundName;  // empty: the default sound
    std::string channel;
};

struct PendingNotification {
    NotificationRequest request;  // delayMilliseconds as it was scheduled
    engine::DateTime due;
};

class LocalNotifications {
public:
    using ShownHandler = std::function<void(const PendingNotification&)>;
    static constexpr const char* kFileName = "notifications.json";
    // Added to every notification, as a phone's plug-in does.
    static constexpr const char* kSmallIcon = "notify_icon_small";

    // Opens the list kept in `folder` and shows what fell due (see above). An empty folder keeps
    // the list in memory only.
    explicit LocalNotifications(std::string folder);

    // No error when nothing with this id is pending.
    void cancel(int id);
    // Replaces a pending notification of the same id.
    void schedule(const NotificationRequest& request);
    const std::vector<PendingNotification>& pending() const { return pending_; }

    static void setShownHandler(ShownHandler handler);

private:
    void load();
    void save() const;
    void showDue();
    std::string filePath() const;

    std::string folder_;
    std::vector<PendingNotification> pending_;
};

}  // namespace platform
