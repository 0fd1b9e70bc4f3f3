#include "platform/DeviceBridge.h"

#include <cstdlib>
#include <utility>

#include "engine/app/Application.h"

namespace platform {
namespace {

DeviceBridge::ToastHandler gToastHandler;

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

}  // namespace platform
