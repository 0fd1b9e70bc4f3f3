// The pending-notification list kept in the data folder: schedule, replace, cancel, show when
// due, a damaged file, and a full disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

using platform::LocalNotifications;
using platform::NotificationRequest;

namespace {

// Checks the list through its file: a test schedules or cancels, moves the pinned clock, and
// builds a new LocalNotifications on the same folder, as a restart of the game would. Opening a
// list reads the file and passes what is due to the shown handler, which records the messages in
// shown_. The clock and the handler are shared by the whole process and the handler captures the
// fixture, so TearDown resets both.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DateTime::setNow(*engine::DateTime::fromParts(2024, 5, 1, 12, 0, 0));
        LocalNotifications::setShownHandler([this](const platform::PendingNotification& p) { shown_.push_back(p.request.message); });
    }
    void TearDown() override {
        LocalNotifications::setShownHandler(nullptr);
        engine::DateTime::clearNow();
    }
    static NotificationRequest Request(int id, int64_t delayMilliseconds, std::string message) {
        NotificationRequest r;
        r.id = id;
        r.delayMilliseconds = delayMilliseconds;
        r.title = "Skyraid";
        r.message = std::move(message);
        r.color = {96, 126, 140, 255};
        r.bigIcon = "app_icon";
        r.channel = "default";
        return r;
    }
    // Moves the pinned clock only; a notification that falls due this way is shown when a list is
    // next opened.
    static void Advance(int64_t seconds) { engine::DateTime::setNow(engine::DateTime::now().addSeconds(seconds)); }

    TempFolder temp_{"notify"};
    // Members are initialised in the order they are declared, so temp_ has to stay above this
    // line.
    const std::filesystem::path folder_ = temp_.path();
    std::vector<std::string> shown_;
};

}  // namespace

TEST_F(LocalNotificationsTest, ScheduledNotificationsAreKeptUntilDueThenShownOnce) {
    {
        LocalNotifications list(folder_.string());
        list.cancel(1);  // nothing pending: no error
        list.schedule(Request(1, 60'999, "first"));  // the fraction of a second is dropped
        // The same id replaces the first request instead of adding one, so two entries remain.
        // 120,000 ms after noon is 12:02:00.
        list.schedule(Request(1, 120'000, "replaced"));
        list.schedule(Request(2, 3'600'000, "later"));
    }
    LocalNotifications reopened(folder_.string());
    ASSERT_EQ(reopened.pending().size(), 2u);
    EXPECT_EQ(reopened.pending()[0].request.message, "replaced");
    EXPECT_EQ(reopened.pending()[0].due.toString(), "2024-05-01 12:02:00");
    EXPECT_EQ(reopened.pending()[0].request.color, (std::array<uint8_t, 4>{96, 126, 140, 255}));
    EXPECT_EQ(reopened.pending()[0].request.bigIcon, "app_icon");
    EXPECT_TRUE(shown_.empty());

    // The clock now stands exactly at the due time, which already counts as due.
    Advance(120);
    { LocalNotifications due(folder_.string()); }
    EXPECT_EQ(shown_, std::vector<std::string>{"replaced"});
    { LocalNotifications again(folder_.string()); }
    // Showing a notification also removed it from the file, so opening the list again shows
    // nothing new.
    EXPECT_EQ(shown_, std::vector<std::string>{"replaced"});

    LocalNotifications list(folder_.string());
    list.cancel(2);
    // The clock moves to 14:02, past the 13:00 at which id 2 was due. `list` is still open at this
    // point, so the cancel must have reached the file at once and not on destruction.
    Advance(7200);
    { LocalNotifications cancelled(folder_.string()); }
    EXPECT_EQ(shown_, std::vector<std::string>{"replaced"});
}

TEST_F(LocalNotificationsTest, ADamagedListIsReportedAndDropped) {
    struct Case {
        const char* content;
        const char* reported;
    };
    // The reported text names the entry and field at fault. The last row is due an hour before the
    // pinned time, yet it is not shown, because its id is missing.
    const Case cases[] = {
        {"not json at all", "\"pending\" array"},
        {R"({"pending": [{"id": 1, "due": "tomorrow", "title": "Skyraid", "message": "m"}]})", "pending[0].due"},
        {R"({"pending": [{"due": "2024-05-01 11:00:00", "title": "Skyraid", "message": "m"}]})", "pending[0].id"},
    };
    for (const Case& c : cases) {
        // Truncating replaces the valid list that the previous case left behind.
        std::ofstream(folder_ / LocalNotifications::kFileName, std::ios::trunc) << c.content;
        testing::internal::CaptureStderr();
        LocalNotifications list(folder_.string());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.reported), std::string::npos) << log;
        EXPECT_TRUE(list.pending().empty());
        EXPECT_TRUE(shown_.empty());
        list.schedule(Request(1, 1000, "fresh"));  // and the list works again
        // The clock has not moved, so the fresh entry, due in one second, is still pending. A
        // count of 1 also shows that nothing of the damaged list came back.
        EXPECT_EQ(LocalNotifications(folder_.string()).pending().size(), 1u);
    }
}

TEST_F(LocalNotificationsTest, AListThatCannotBeWrittenLeavesTheOldOneAsItWas) {
    { LocalNotifications(folder_.string()).schedule(Request(1, 60'000, "kept")); }
    const std::filesystem::path file = folder_ / LocalNotifications::kFileName;
    std::ifstream before(file);
    const std::string old{std::istreambuf_iterator<char>(before), std::istreambuf_iterator<char>()};
    // The size of this text becomes the disk limit below, so an empty file would make the test
    // meaningless.
    ASSERT_FALSE(old.empty());

    // Smaller than the new list: its write fails part-way.
    const int code = OnAFullDisk(old.size(), [&] {
        LocalNotifications list(folder_.string());
        list.schedule(Request(2, 60'000, "a second reminder with a longer text than the first one had"));
        // In memory the list holds both notifications although its write failed; 0 reports that
        // back through `code`.
        return list.pending().size() == 2 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // Reads the file again: a write straight over it would have left a cut-off list here instead
    // of the old entry.
    LocalNotifications reopened(folder_.string());
    ASSERT_EQ(reopened.pending().size(), 1u);
    EXPECT_EQ(reopened.pending()[0].request.message, "kept");
}
