// Where the device's country comes from, and toasts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/DeviceBridge.h"

using platform::DeviceBridge;

namespace {

// Sets the locale variables for one test and puts back what was there.
class DeviceBridgeTest : public ::testing::Test {
protected:
    // The position in this array ties a name to its entry in saved_, so SetUp and TearDown must
    // walk it in the same order. A variable that a test sets but that is not listed here would
    // leak into the next test.
    static constexpr const char* kNames[] = {"SKYRAID_COUNTRY", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // nullopt records "was not set", which differs from an empty value when it is put
            // back.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        // The toast handler is static and outlives the test, while the one set below captures a
        // local vector; left in place, it would refer to a destroyed object.
        DeviceBridge::setToastHandler(nullptr);
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    // A null value removes the variable and "" sets it to empty, so the case table can test both.
    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

    std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST_F(DeviceBridgeTest, TheFirstSourceThatNamesACountryWins) {
    struct Case {
        const char* override;
        const char* skyraidCountry;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* country;
    };
    // The sources are asked from left to right, and empty or unset ones are passed over: in the
    // fourth row LC_MESSAGES gives "GB" before LANG is reached. A locale that is set but names no
    // country ends the search, so "C" in LC_ALL gives "" although LANG says ko_KR.
    const Case cases[] = {
        {"KR", "US", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "KR"},
        {"", "kr", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "kr"},  // passed on as given
        {"", "", "ko_KR.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "KR"},
        {"", nullptr, nullptr, "en_GB", "ko_KR.UTF-8", "GB"},
        {"", nullptr, "", nullptr, "ko_KR.UTF-8", "KR"},
        {"", nullptr, "C", nullptr, "ko_KR.UTF-8", ""},  // the C locale names no country
        {"", nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        Set("SKYRAID_COUNTRY", c.skyraidCountry);
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(DeviceBridge(c.override).getLocale(), c.country) << c.override << "|" << (c.lcAll ? c.lcAll : "-");
    }
}

TEST_F(DeviceBridgeTest, TheCountryOfALocaleName) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // The country is what follows the underscore, up to a "." or "@": "sr_RS.UTF-8@latin" gives
    // "RS". Without an underscore the result is empty.
    const Case cases[] = {
        {"ko_KR.UTF-8", "KR"}, {"en_US", "US"}, {"de_DE@euro", "DE"}, {"sr_RS.UTF-8@latin", "RS"},
        {"C", ""},             {"POSIX", ""},   {"C.UTF-8", ""},        {"en", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceBridge::countryOfLocale(c.locale), c.country) << c.locale;
}

TEST_F(DeviceBridgeTest, ToastsGoToTheOverlayWhenOneListens) {
    std::vector<std::string> toasts;
    DeviceBridge::setToastHandler([&toasts](const std::string& text) { toasts.push_back(text); });
    // A fresh bridge object reaches the handler, since it belongs to the class and not to an
    // instance.
    DeviceBridge().showToast("- Logout -");
    EXPECT_EQ(toasts, std::vector<std::string>{"- Logout -"});

    DeviceBridge::setToastHandler(nullptr);
    testing::internal::CaptureStderr();
    DeviceBridge().showToast("- 로그아웃 -");
    // Without a handler the toast goes to stderr, prefixed and with a newline, its UTF-8 text
    // unchanged.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "toast: - 로그아웃 -\n");
}

TEST_F(DeviceBridgeTest, OnlyWebLinksReachTheBrowserAndSharedTextTheClipboard) {
    DeviceBridge bridge;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bridge.openLink("https://example.invalid/"));  // no window: nothing opens it
    testing::internal::GetCapturedStderr();

    std::vector<std::string> opened;
    bool browserWorks = true;
    engine::MemoryClipboard systemClipboard;
    // browserWorks is captured by reference, so changing it later changes what the opener returns
    // without attaching again.
    bridge.attachSystem(&systemClipboard, [&](const std::string& url) {
        opened.push_back(url);
        return browserWorks;
    });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(bridge.openLink("https://example.invalid/a"));
    EXPECT_TRUE(bridge.openLink("http://example.invalid/b"));
    // These are refused before the opener is called, which is why none of them appears in
    // `opened`.
    for (const char* notWeb : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""})
        EXPECT_FALSE(bridge.openLink(notWeb)) << notWeb;
    browserWorks = false;
    // A web link does reach the opener, so it is in `opened`, but the opener's failure is passed
    // back to the caller.
    EXPECT_FALSE(bridge.openLink("https://example.invalid/c"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/a", "http://example.invalid/b",
                                                "https://example.invalid/c"}));

    bridge.shareText("", "https://example.invalid/app");
    EXPECT_EQ(systemClipboard.text(), "https://example.invalid/app");
}
