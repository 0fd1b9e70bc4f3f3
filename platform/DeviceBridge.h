// The app's device plug-in on the desktop: the country of the player's locale, short toasts and
// the host registration. One object per process, in the app's set of platform services.
//
// Country, first found wins: the value the app was started with (--country), the environment
// variable SKYRAID_COUNTRY, then the system locale (LC_ALL, LC_MESSAGES, LANG) as its territory:
// "ko_KR.UTF-8" gives "KR". Values are passed on as they are: "kr" is not "KR".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class DeviceBridge {
public:
    // Where toasts go: the in-game toast overlay sets this; without it a toast is a log line.
    using ToastHandler = std::function<void(const std::string& text)>;

    // countryOverride: the --country value; empty = not given.
    explicit DeviceBridge(std::string countryOverride = {});

    static void setToastHandler(ToastHandler handler);

    // The device's two-letter country code, or empty when nothing names one.
    std::string getLocale() const;
    // Remembers that the game's host registered; the desktop needs nothing more.
    void setHostActivity();
    bool hostActivitySet() const { return hostActivitySet_; }
    void showToast(const std::string& text) const;

    // The territory of a POSIX locale name ("ko_KR.UTF-8@x" -> "KR"); empty for "C", "POSIX"
    // and names without one.
    static std::string countryOfLocale(std::string_view locale);

private:
    std::string countryOverride_;
    bool hostActivitySet_ = false;
};

}  // namespace platform
