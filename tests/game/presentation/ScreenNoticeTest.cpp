// The screen notice: shown at once, gone after its time or at a click, replaced by a newer one,
// and its text broken into the lines the panel holds.
#include <gtest/gtest.h>

#include <string>

#include "content/ScreenNoticeBuilder.h"
#include "content/art/SpriteBook.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/presentation/ScreenNotice.h"

namespace {

class ScreenNoticeTest : public ::testing::Test {
protected:
    ScreenNoticeTest() : notice_(ScreenNoticeBuilder::Build(scene_, book_)) {}

    void Run(float tSeconds) {
        for (float t = 0; t < tSeconds; t += 0.1f) scene_.frame(0.1f);
    }

    engine::Scene scene_{"Game"};
    SpriteBook book_;
    ScreenNotice& notice_;
};

}  // namespace

TEST_F(ScreenNoticeTest, ShowsUntilItsTimeIsUpOrItIsClicked) {
    EXPECT_FALSE(notice_.IsShown());
    EXPECT_EQ(ScreenNotice::Current(), &notice_);
    ScreenNotice::Show("Progress will not be saved", "Cannot write prefs.sqlite: the disk is full", 3);
    EXPECT_TRUE(notice_.IsShown());
    EXPECT_EQ(notice_.mTitle->text, "Progress will not be saved");
    EXPECT_EQ(notice_.mText->text, "Cannot write prefs.sqlite: the disk is full");
    Run(2.5f);
    EXPECT_TRUE(notice_.IsShown());
    // A newer notice takes the place and the time of the one shown.
    ScreenNotice::Show("Second", "text", 3);
    Run(2.5f);
    EXPECT_TRUE(notice_.IsShown());
    EXPECT_EQ(notice_.mTitle->text, "Second");
    Run(1);
    EXPECT_FALSE(notice_.IsShown());

    ScreenNotice::Show("Third", "text", 60);
    notice_.mPanel->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(notice_.IsShown());
}

TEST_F(ScreenNoticeTest, TextIsBrokenAtSpacesIntoTheLinesThePanelHolds) {
    notice_.mLineLength = 12;
    notice_.mMaxLines = 2;
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"short", "short"},
        {"exactly 12ch", "exactly 12ch"},
        {"two  spaces here", "two spaces\nhere"},
        {"one two three four", "one two\nthree four"},
        {"one two three four five six", "one two\nthree four \u2026"},
        {"/a/very/long/path/without/spaces", "/a/very/long/path/without/spaces"},
        {"진행 상황이 저장되지", "진행 상황이\n저장되지"},  // a syllable takes two places
    };
    for (const auto& c : cases) EXPECT_EQ(notice_.Wrap(c.text), c.shown) << c.text;
}
