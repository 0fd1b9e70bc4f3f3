/*
 * Finds the player's country and passes toasts, links and shared text to whatever the app has
 * attached. The toast handler is shared by the whole process, while the clipboard and link opener
 * belong to one object and arrive through attachSystem(). Until they do, a toast or link ends as a
 * log line and shared text goes to the object's own clipboard.
 */
#include "platform/DeviceBridge.h"

#include <cstdlib>
#include <utility>

#include "engine/app/Application.h"

namespace platform {
namespace {

DeviceBridge::ToastHandler gToastHandler;

// A variable set to an empty string counts as not set, so the search goes on to the next name.
const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

DeviceBridge::DeviceBridge(std::string countryOverride) : countryOverride_(std::move(countryOverride)) {}

void DeviceBridge::setToastHandler(ToastHandler handler) { gToastHandler = std::move(handler); }

std::string DeviceBridge::getLocale() const {
    if (!countryOverride_.empty()) return countryOverride_;
    if (const char* country = nonEmptyEnv("SKYRAID_COUNTRY")) return country;
    // The precedence of the C library: LC_ALL over the category over LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = nonEmptyEnv(name)) return countryOfLocale(locale);
    return {};
}

std::string DeviceBridge::countryOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    size_t underscore = locale.find('_');
    // "C.UTF-8" has no underscore and ends here.
    if (underscore == std::string_view::npos) return {};
    std::string_view rest = locale.substr(underscore + 1);
    return std::string(rest.substr(0, rest.find_first_of(".@")));
}

void DeviceBridge::setHostActivity() { hostActivitySet_ = true; }

void DeviceBridge::showToast(const std::string& text) const {
    if (gToastHandler) {
        gToastHandler(text);
        return;
    }
    engine::logLine("toast: " + text);
}

bool DeviceBridge::openLink(const std::string& url) const {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // Checked before the opener is looked at, so no other scheme reaches it.
    if (!web) {
        engine::logLine("link: not a web address, not opened: " + url);
        return false;
    }
    if (!linkOpener_) {
        engine::logLine("link: no browser to open " + url);
        return false;
    }
    if (linkOpener_(url)) return true;
    engine::logLine("link: the browser could not open " + url);
    return false;
}

void DeviceBridge::shareText(const std::string& /*title*/, const std::string& text) { clipboard().setText(text); }

// The clipboard is borrowed, so it must outlive its use here; null brings back the object's own.
void DeviceBridge::attachSystem(engine::Clipboard* clipboard, LinkOpener opener) {
    clipboard_ = clipboard;
    linkOpener_ = std::move(opener);
}

}  // namespace platform
