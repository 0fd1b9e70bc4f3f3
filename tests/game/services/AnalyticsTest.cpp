// Analytics: the two event kinds as JSON Lines in the data folder, every line valid JSON whatever
// the strings hold, appended across runs, whole lines on a full disk, and kept in memory without
// a data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/DateTime.h"
#include "engine/scene/Scene.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Analytics.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// temp is declared before root because members are built in order and root reads its path. The
// constructor pins the clock, so every timestamp an event carries is known in advance.
struct AnalyticsFixture : ::testing::Test {
    TempFolder temp{"analytics"};
    const fs::path root = temp.path();

    AnalyticsFixture() {
        // 18:00 local at UTC+9 is 09:00 UTC.
        engine::DateTime::setNow(*engine::DateTime::fromParts(2024, 5, 1, 18, 0, 0), 9 * 3600);
    }
    // The pinned clock is global state. Without this call it would still hold in whichever test
    // runs next in the same process.
    ~AnalyticsFixture() override { engine::DateTime::clearNow(); }

    fs::path File() const { return root / "analytics.jsonl"; }
    // Reads in binary so that the tests compare exact bytes. A file that was never created gives
    // an empty string, and so no events.
    std::string Text() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Each line of the file parsed on its own; a line that is not JSON fails the test.
    std::vector<Json> Events() const {
        std::vector<Json> events;
        // Splits at raw newlines, so a newline left unescaped inside a string would break one
        // event into two pieces, and the parse below would catch it.
        std::istringstream in(Text());
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, bad input comes back as a discarded value. It is still
            // pushed after the failed expectation, so the indexes of later events stay in step
            // with their lines.
            Json j = Json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            events.push_back(std::move(j));
        }
        return events;
    }
};

TEST_F(AnalyticsFixture, BothKindsAreWrittenOneObjectPerLine) {
    TestServices services(root.string());
    engine::Scene scene;
    AnalyticsManager& analytics = scene.createObject("Managers").addComponent<AnalyticsManager>(services);
    scene.frame(1 / 60.f);  // the first frame sends "AppStart"
    analytics.CustomEvent(AnalyticsCode::Menu, AnalyticsCode::Menu_GameStart, 3);
    // The smallest 32-bit value, written as a subtraction because 2147483648 on its own does not
    // fit an int.
    analytics.CustomEvent(AnalyticsCode::GameOver, AnalyticsCode::GameOver_Score, -2147483647 - 1);
    analytics.OnEventString_Progress("AppExit");

    const std::vector<Json> expected = {
        {{"time", "2024-05-01T09:00:00Z"}, {"kind", "log"}, {"name", "progress"}, {"parameter", {{"EventName", "AppStart"}}}},
        {{"time", "2024-05-01T09:00:00Z"}, {"kind", "custom"}, {"name", "menu"}, {"parameter", {{"start", 3}}}},
        {{"time", "2024-05-01T09:00:00Z"}, {"kind", "custom"}, {"name", "game over"}, {"parameter", {{"score", -2147483648LL}}}},
        {{"time", "2024-05-01T09:00:00Z"}, {"kind", "log"}, {"name", "progress"}, {"parameter", {{"EventName", "AppExit"}}}},
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_TRUE(Text().ends_with("}\n"));
}

TEST_F(AnalyticsFixture, StringsSurviveAsJsonWhateverTheyHold) {
    // The fourth case needs its explicit length of 8 (3 + 1 + 4 bytes), or the string would end at
    // the NUL. The last one tries to close its own object and start a second line.
    const std::string cases[] = {
        "say \"hi\"",
        "back\\slash / slash",
        "메뉴 시작",
        std::string("nul\0byte", 8),
        "bell\a tab\t newline\n return\r escape\x1b del\x7f",
        "}\n{\"kind\":\"forged\"}",
    };
    platform::Analytics analytics(root.string());
    for (const std::string& s : cases) {
        // Each string serves as event name, parameter key and parameter value, so escaping is
        // tested in all three places.
        analytics.customEvent(s, {{s, 1}});
        analytics.logEvent(s, s, s);
    }
    const std::vector<Json> events = Events();
    // Six strings with two events each make 12 lines; any newline written raw would raise the
    // count. Case i has its custom event at 2i and its log event at 2i + 1.
    ASSERT_EQ(events.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string& s = cases[i];
        EXPECT_EQ(events[2 * i]["name"], s);
        EXPECT_EQ(events[2 * i]["parameter"], Json({{s, 1}}));
        EXPECT_EQ(events[2 * i + 1]["parameter"], Json({{s, s}}));
    }
    // The cast matters where char is signed: the UTF-8 bytes of the Korean case would be negative
    // there and fail the comparison with 0x20.
    for (char c : Text()) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_F(AnalyticsFixture, InvalidUtf8BecomesTheReplacementCharacter) {
    platform::Analytics analytics(root.string());
    analytics.logEvent("progress", "EventName", "bad \xff\xfe end");
    const std::vector<Json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    // The bytes FF and FE cannot occur in UTF-8. Each is replaced on its own by U+FFFD, which is
    // EF BF BD, so two bad bytes give two replacements.
    EXPECT_EQ(events[0]["parameter"]["EventName"], "bad \xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST_F(AnalyticsFixture, RunsAppendAndAHalfWrittenLineIsLeftOnItsOwn) {
    { platform::Analytics(root.string()).customEvent("first", {{"run", 1}}); }
    std::ofstream(File(), std::ios::app) << "{\"time\":\"2024";  // a run killed mid-line
    platform::Analytics analytics(root.string());
    analytics.customEvent("second", {{"run", 2}});
    analytics.customEvent("third", {{"run", 2}});

    std::istringstream in(Text());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The first event, the fragment, the second and the third. The fragment has no newline of its
    // own, so the new run must end that line before its first event, or "second" would be glued to
    // it and lost.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "{\"time\":\"2024");
    for (size_t i : {0u, 2u, 3u}) EXPECT_FALSE(Json::parse(lines[i], nullptr, false).is_discarded()) << lines[i];
    EXPECT_EQ(Json::parse(lines[3])["name"], "third");
}

TEST_F(AnalyticsFixture, AnEventTheDiskCannotTakeLeavesWholeLinesAndIsKeptInMemory) {
    { platform::Analytics(root.string()).customEvent("first", {{"run", 1}}); }
    const std::string before = Text();
    // Room for part of the next line only.
    const int code = OnAFullDisk(before.size() + 20, [&] {
        platform::Analytics analytics(root.string());
        // The 20 spare bytes cannot hold even the time field of an event, so this write has to
        // fail partway. The lambda answers 0 only if exactly one line is then kept in memory.
        analytics.customEvent("second", {{"run", 2}});
        return analytics.keptLines().size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // Equal to the text from before, so no part of the failed line stays in the file.
    EXPECT_EQ(Text(), before);
}

TEST_F(AnalyticsFixture, WithoutADataFolderEventsStayInMemory) {
    TestServices services;
    engine::Scene scene;
    AnalyticsManager& analytics = scene.createObject("Managers").addComponent<AnalyticsManager>(services);
    // A value of 0 is recorded like any other.
    analytics.CustomEvent(AnalyticsCode::FreeCoin, AnalyticsCode::FreeCoin_Ad_Get, 0);
    EXPECT_EQ(analytics.Service().filePath(), "");
    ASSERT_FALSE(analytics.Service().keptLines().empty());
    // Looks at the last line kept, so the check does not depend on what the manager may have sent
    // earlier.
    EXPECT_EQ(Json::parse(analytics.Service().keptLines().back())["parameter"], Json({{"ad_get", 0}}));
    EXPECT_TRUE(fs::is_empty(root));
}

}  // namespace
