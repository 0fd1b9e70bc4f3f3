// The ad accounts' ids: the shipped file, and the one line that names what is wrong in a bad one.
#include <gtest/gtest.h>

#include <string>

#include "content/AdConfigLoader.h"

// Runs the ad configuration loader on the shipped file, on JSON texts held in the test and on a
// path that does not exist. Both entry points return success as a bool and fill a configuration
// and an error string passed in by the caller. The shipped file must give complete accounts that
// differ in app id and rewarded unit; each bad input must fail with an error naming the source and
// the JSON path.
TEST(AdConfigLoaderTest, TheShippedFileNamesTwoDistinctAccounts) {
    platform::AdConfiguration config;
    std::string error;
    ASSERT_TRUE(LoadAdConfiguration(DefaultAdConfigurationPath(), config, error)) << error;
    for (const platform::AdAccount* account : {&config.first, &config.second}) {
        EXPECT_FALSE(account->appId.empty());
        EXPECT_FALSE(account->bannerUnitId.empty());
        EXPECT_FALSE(account->interstitialUnitId.empty());
        EXPECT_FALSE(account->rewardedUnitId.empty());
    }
    EXPECT_NE(config.first.appId, config.second.appId);
    EXPECT_NE(config.first.rewardedUnitId, config.second.rewardedUnitId);
    EXPECT_FALSE(config.secondProviderGameId.empty());
}

TEST(AdConfigLoaderTest, TheFirstProblemIsNamedWithItsPath) {
    const std::string account = R"({"app_id": "a", "banner": "b", "interstitial": "i", "rewarded": "r"})";
    const std::string provider = R"("second_provider": {"game_id": "g"})";
    struct Case {
        std::string text;
        const char* error;
    };
    // Several texts have more than one fault, which pins the checking order: the fourth lacks
    // "rewarded" and also the whole second account, yet only /first_account/rewarded is reported.
    const Case cases[] = {
        {"[]", "ads.json: /: expected an object, got an array"},
        {R"({"second_account": )" + account + ", " + provider + "}",
         "ads.json: /first_account: expected an object (the field is missing)"},
        {R"({"first_account": 3})", "ads.json: /first_account: expected an object, got a number"},
        {R"({"first_account": {"app_id": "a", "banner": "b", "interstitial": "i"}})",
         "ads.json: /first_account/rewarded: expected a non-empty string (an ad id; the field is missing)"},
        {R"({"first_account": )" + account + R"(, "second_account": {"app_id": "", "banner": "b"}})",
         "ads.json: /second_account/app_id: expected a non-empty string (an ad id), got an empty string"},
        {R"({"first_account": )" + account + R"(, "second_account": )" + account + R"(, "second_provider": {"game_id": 5}})",
         "ads.json: /second_provider/game_id: expected a non-empty string (an ad id), got a number"},
    };
    for (const Case& c : cases) {
        platform::AdConfiguration config;
        // A marker to show that a failed parse leaves the caller's configuration alone. In the
        // last case both accounts are valid, so writing fields as they are read would turn "kept"
        // into "a".
        config.first.appId = "kept";
        std::string error;
        EXPECT_FALSE(ParseAdConfiguration(c.text, "ads.json", config, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(config.first.appId, "kept") << c.text;
    }

    // 1e999 is well-formed but too large for a double, and must be reported as invalid JSON at the
    // root. Only the start of the message is compared, leaving the rest free.
    for (const char* text : {"{", "{\"first_account\": 1e999}"}) {
        std::string error;
        platform::AdConfiguration config;
        EXPECT_FALSE(ParseAdConfiguration(text, "ads.json", config, error)) << text;
        EXPECT_TRUE(error.starts_with("ads.json: /: expected valid JSON")) << error;
    }

    std::string error;
    platform::AdConfiguration config;
    EXPECT_FALSE(LoadAdConfiguration("/nonexistent/ads.json", config, error));
    EXPECT_EQ(error, "/nonexistent/ads.json: /: expected a readable ad configuration file");
}
