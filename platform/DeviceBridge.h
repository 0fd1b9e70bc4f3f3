// The app's device plug-in on the desktop: the country of the player's locale, short toasts, the
// host registration, opening links and sharing text. One object per process, in the app's set of
// platform services.
//
// Country, first found wins: the value the app was started with (--country), the environment
// variable SKYRAID_COUNTRY, then the system locale (LC_ALL, LC_MESSAGES, LANG) as its territory:
// "ko_KR.UTF-8" gives "KR". Values are passed on as they are: "kr" is not "KR".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Clipboard.h"

namespace platform {

class DeviceBridge {
public:
    // Where toasts go: the in-game toast overlay sets this; without it a toast is a log line.
    using ToastHandler = std::function<void(const std::string& text)>;
    // Opens a link in the system's browser; false when it could not.
    using LinkOpener = std::function<bool(const std::string& url)>;

    // countryOverride: the --country value; empty = not given.
    explicit DeviceBridge(std::string countryOverride = {});

    static void setToastHandler(ToastHandler handler);

    // The device's two-letter country code, or empty when nothing names one.
    std::string getLocale() const;
    // Remembers that the game's host registered; the desktop needs nothing more.
    void setHostActivity();
    bool hostActivitySet() const { return hostActivitySet_; }
    void showToast(const std::string& text) const;

    // Opens url with the window's link opener; false (and a log line) without one or when it
    // failed. Only http and https links are opened: a link is configuration, never a command.
    bool openLink(const std::string& url) const;
    // The share sheet of the desktop: the text goes to the clipboard (the title is not used).
    void shareText(const std::string& title, const std::string& text);
    // The window's facilities, set by the app when it opens one; without them links are only
    // logged and shared text stays on a clipboard private to the process.
    void attachSystem(engine::Clipboard* clipboard, LinkOpener opener);
    engine::Clipboard& clipboard() { return clipboard_ ? *clipboard_ : ownClipboard_; }

    // The territory of a POSIX locale name ("ko_KR.UTF-8@x" -> "KR"); empty for "C", "POSIX"
    // and names without one.
    static std::string countryOfLocale(std::string_view locale);

private:
    std::string countryOverride_;
    bool hostActivitySet_ = false;
    engine::Clipboard* clipboard_ = nullptr;
    engine::MemoryClipboard ownClipboard_;
    LinkOpener linkOpener_;
};

}  // namespace platform
