// The free-coin cooldown across restarts, in the foreground and through the background, its
// label, and the return reminder scheduled at every launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/HeadlessBackend.h"
#include "platform/LocalNotifications.h"
#include "tests/game/match/LaunchFixture.h"

namespace {

class FreeCoinTest : public LaunchFixture {
protected:
    // What the free-coin window does when the player takes the coins.
    void Claim() {
        GameManager::mExitDataTime = engine::DateTime::now().toString();
        GameManager::mIsReadyFreeCoin = 0;
        GameManager::mFreeCoinExtraTimer = timer_->mFreeCoinCoolTime;
        timer_->mFreeCoinBtn_Object->setActive(false);
        timer_->mFreeCoinTimer_Object->setActive(true);
    }
};

}  // namespace

TEST_F(FreeCoinTest, ARestartFindsTheCoinReadyOrResumesFromTheStoredRemainder) {
    struct Case {
        int64_t secondsAway;
        bool ready;
        float remainder;  // seconds left after the restart while not ready
    };
    const Case cases[] = {
        {100, false, 300.0f},  // the time away is not taken off: the stored remainder resumes
        {299, false, 300.0f},
        {300, true, 0.0f},
        {400, true, 0.0f},
        {-50, false, 300.0f},  // clock set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        SetClock(2024, 5, 1, 12, 0, 0);
        Launch();
        GameManager::mIsReadyFreeCoin = 0;
        GameManager::mFreeCoinExtraTimer = 300.0f;
        GameManager::SaveData();  // as the app quit handler does

        AdvanceClock(c.secondsAway);
        Launch();
        scene_->frame(0.0f);  // the first frame: the timer's own display step
        EXPECT_EQ(GameManager::mIsReadyFreeCoin, c.ready ? 1 : 0);
        EXPECT_EQ(ButtonShown(), c.ready);
        EXPECT_EQ(CountdownShown(), !c.ready);
        if (c.ready) continue;
        EXPECT_EQ(GameManager::mFreeCoinExtraTimer, c.remainder);
        Play(1);
        EXPECT_EQ(CountdownText(), "04:59");
    }
}

TEST_F(FreeCoinTest, AClaimCountsDownOnTheFrameTimeUntilTheButtonReturns) {
    Launch();
    Claim();
    scene_->frame(0.0f);
    EXPECT_EQ(CountdownText(), "10:00");
    Play(330);  // 12:05:30
    EXPECT_EQ(CountdownText(), "04:30");
    EXPECT_TRUE(CountdownShown());
    Play(269);
    EXPECT_EQ(CountdownText(), "00:01");
    Play(1);  // 12:10:00
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_FALSE(timer_->mIsRunTimer);
}

TEST_F(FreeCoinTest, TheBackgroundIsCaughtUpFromTheSavedExitTime) {
    struct Case {
        int64_t secondsInBackground;
        bool ready;
        const char* label;
    };
    const Case cases[] = {
        {300, false, "03:00"},   // back at 12:07:00
        {1680, true, ""},        // back at 12:30:00
        // The clock set back: the time away counts as none, the cooldown never grows.
        {-60, false, "08:00"},
        {-10 * 365 * 86400LL, false, "08:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsInBackground);
        SetClock(2024, 5, 1, 12, 0, 0);
        Launch();
        Claim();
        Play(120);  // 12:02:00
        scene_->appPause(true);
        AdvanceClock(c.secondsInBackground);
        scene_->appPause(false);
        scene_->frame(0.0f);  // the first frame back, before any frame time has passed
        EXPECT_EQ(ButtonShown(), c.ready);
        if (!c.ready) {
            EXPECT_EQ(CountdownText(), c.label);
        }
    }
}

// The frame loop goes on while the app is away, but the game's frames hold: no countdown step
// restarts the cooldown from the exit time while away, and the first frame back takes the time
// away off it.
TEST_F(FreeCoinTest, TheFrameLoopLeavesTheCooldownToTheCatchUpOnReturn) {
    Launch();
    Claim();
    Play(120);  // 12:02:00, "08:00"
    engine::HeadlessBackend backend;
    engine::App loop(*scene_, backend);
    backend.requestPause(true);
    for (int i = 0; i < 10; ++i) {  // five minutes away
        ASSERT_TRUE(loop.step());
        AdvanceClock(30);
    }
    EXPECT_EQ(CountdownText(), "08:00");
    backend.requestPause(false);
    ASSERT_TRUE(loop.step());  // the catch-up, then a 1/60 s frame
    EXPECT_EQ(CountdownText(), "02:59");
    EXPECT_TRUE(timer_->mIsRunTimer);
}

// Whatever the clock or the store says, the cooldown left is never more than a full one.
TEST_F(FreeCoinTest, TheCooldownNeverGrowsPastItsFullLength) {
    struct Case {
        const char* name;
        float storedRemainder;   // as the last run saved it
        int64_t clockMovedBy;    // between that run and this launch
        const char* label;       // a second after the launch
    };
    const Case cases[] = {
        {"clock set back ten years", 300.0f, -10 * 365 * 86400LL, "04:59"},
        {"a remainder stored past the full length", 5256008.0f * 60, 0, "09:59"},
        {"both", 5256008.0f * 60, -86400, "09:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(2024, 5, 1, 12, 0, 0);
        Launch();
        GameManager::mIsReadyFreeCoin = 0;
        GameManager::mFreeCoinExtraTimer = c.storedRemainder;
        GameManager::SaveData();
        AdvanceClock(c.clockMovedBy);
        Launch();
        scene_->frame(0.0f);
        Play(1);
        EXPECT_EQ(CountdownText(), c.label);

        // A claim, then the clock set back while the countdown is idle.
        Claim();
        timer_->mIsRunTimer = false;
        AdvanceClock(-10 * 365 * 86400LL);
        Play(1);
        EXPECT_EQ(CountdownText(), "09:59");
    }
}

TEST_F(FreeCoinTest, TheLabelShowsMinutesAndSecondsWithAtLeastTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {600.0f, "10:00"}, {270.0f, "04:30"},   {59.9f, "00:59"},   {0.4f, "00:00"},
        {7200.0f, "120:00"}, {6000.0f, "100:00"}, {3599.99f, "59:59"}, {61.0f, "01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(FreeCoinTimerManager::TimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(FreeCoinTest, EveryLaunchLeavesOneReminderDueAtSixInTheEveningThreeDaysOn) {
    struct Case {
        int hour, minute;
        int64_t delaySeconds;
    };
    const Case cases[] = {
        {23, 59, 2 * 86400 + 18 * 3600 + 60},
        {0, 1, 3 * 86400 + 17 * 3600 + 59 * 60},
        {18, 0, 3 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        SetClock(2024, 5, 1, c.hour, c.minute, 0);
        Launch();
        gm_->SetNotification();
        platform::LocalNotifications list(folder_.string());
        ASSERT_EQ(list.pending().size(), 1u);
        const platform::PendingNotification& p = list.pending()[0];
        EXPECT_EQ(p.request.id, 1);
        EXPECT_EQ(p.request.delayMilliseconds, c.delaySeconds * 1000);
        EXPECT_EQ(p.due.toString(), "2024-05-04 18:00:00");
        EXPECT_EQ(p.request.title, "Skyraid");
        EXPECT_EQ(p.request.message, "Pleasant battle awaits you! Join the battle now!");
        EXPECT_EQ(p.request.color, (std::array<uint8_t, 4>{96, 126, 140, 255}));
        EXPECT_EQ(p.request.bigIcon, "app_icon");
        EXPECT_EQ(p.request.channel, "default");
    }

    // A day later: still one, due three days after the later launch, in the language of the day.
    AdvanceClock(86400);
    settings_.country = "KR";
    Launch();
    gm_->SetNotification();
    platform::LocalNotifications list(folder_.string());
    ASSERT_EQ(list.pending().size(), 1u);
    EXPECT_EQ(list.pending()[0].due.toString(), "2024-05-05 18:00:00");
    EXPECT_EQ(list.pending()[0].request.message, "즐거운 전투가 당신을 기다리고 있습니다! 지금 바로 전투에 참가하세요!");
}

TEST_F(FreeCoinTest, AReminderThatFellDueIsShownAtTheNextLaunch) {
    std::vector<std::string> shown;
    platform::LocalNotifications::setShownHandler(
        [&shown](const platform::PendingNotification& p) { shown.push_back(p.request.title + ": " + p.request.message); });
    Launch();
    gm_->SetNotification();
    AdvanceClock(2 * 86400);
    Launch();
    gm_->SetNotification();  // not due yet: replaced, never shown
    EXPECT_TRUE(shown.empty());

    AdvanceClock(4 * 86400);
    Launch();
    gm_->SetNotification();
    platform::LocalNotifications::setShownHandler(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Skyraid: Pleasant battle awaits you! Join the battle now!"});
}
