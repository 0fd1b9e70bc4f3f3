// The screen notice: shown at once, gone after its time or at a click, replaced by a newer one,
// and its text broken into the lines the panel holds.
#include <gtest/gtest.h>

#include <string>

#include "content/ScreenNoticeBuilder.h"
#include "content/art/SpriteBook.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/presentation/ScreenNotice.h"

namespace {

// The engine runs no real time here: a test advances the scene by hand through Run. The static
// ScreenNotice::Show and Toast name no instance, so each test relies on Current() being the notice
// this fixture built.
class ScreenNoticeTest : public ::testing::Test {
protected:
    ScreenNoticeTest() : notice_(ScreenNoticeBuilder::Build(scene_, book_)) {}

    void Run(float tSeconds) {
        for (float t = 0; t < tSeconds; t += 0.1f) scene_.frame(0.1f);
    }

    // Declared before notice_ on purpose: members are built in this order, and the constructor
    // hands scene_ and book_ to Build.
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
    // By now about 5 s have passed since the first Show, past its 3 s, so still being shown proves
    // that the second call restarted the time.
    Run(2.5f);
    EXPECT_TRUE(notice_.IsShown());
    EXPECT_EQ(notice_.mTitle->text, "Second");
    Run(1);
    EXPECT_FALSE(notice_.IsShown());

    // At 60 s the time cannot run out within the test, so only the click can have hidden the
    // notice.
    ScreenNotice::Show("Third", "text", 60);
    notice_.mPanel->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(notice_.IsShown());
}

TEST_F(ScreenNoticeTest, TextIsBrokenAtSpacesIntoTheLinesThePanelHolds) {
    notice_.mLineLength = 12;
    notice_.mMaxLines = 2;
    // With 12 places to a line, "one two three" needs 13 and breaks before "three". On the last
    // line "three four" plus a space and the ellipsis takes exactly 12. The Korean row would fit
    // one line at one place a syllable (11), but at two it needs 20.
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

TEST_F(ScreenNoticeTest, ToastsComeOneAfterAnotherFadingInAndOutAndRiseOverANotice) {
    const auto shown = [this] { return notice_.mToastPanel->sceneObject().activeSelf(); };
    const auto alpha = [this] { return notice_.mToastGroup->alpha; };
    ScreenNotice::Toast("first");
    ScreenNotice::Toast("second");
    ScreenNotice::Toast("second");  // the same words again: kept up longer, not queued twice
    EXPECT_TRUE(shown());
    EXPECT_EQ(notice_.ShownToast(), "first");
    EXPECT_EQ(notice_.mToastLabel->text, "first");
    EXPECT_EQ(notice_.QueuedToasts(), 1u);
    EXPECT_LT(alpha(), 1.0f) << "it fades in";
    EXPECT_FALSE(notice_.mToastPanel->sceneObject().getComponent<engine::Image>()->raycastTarget);
    Run(1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FLOAT_EQ(notice_.mToastPanel->anchoredPosition.y, notice_.mToastBottom);
    ScreenNotice::Show("A notice", "text", 10);
    Run(0.1f);
    EXPECT_FLOAT_EQ(notice_.mToastPanel->anchoredPosition.y, notice_.mToastBottomOverNotice);
    // About 2.4 s into the first toast, it is on its way out but not yet replaced.
    Run(1.3f);
    EXPECT_LT(alpha(), 1.0f) << "it fades out";
    Run(0.3f);
    EXPECT_EQ(notice_.ShownToast(), "second");
    EXPECT_EQ(notice_.QueuedToasts(), 0u);
    Run(2);
    // The second toast has been up for 2 s or a little more. One second later it would be past the
    // 2.7 s within which the first one was gone, so only the repeat can have kept it.
    ScreenNotice::Toast("second");
    Run(1);
    EXPECT_EQ(notice_.ShownToast(), "second") << "kept up a full time from the repeat on";
    Run(2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(notice_.ShownToast(), "");

    // The pill fits its text: a short word, or two full lines as wide as it may be.
    const engine::Vec2 oneWord = notice_.mToastPanel->sizeDelta;  // "second"'s
    std::string words;
    // 150 characters are more than one line of the pill holds, so the width reaches its limit and
    // the height grows by one line over the single word's.
    for (int i = 0; i < 30; ++i) words += "word ";
    ScreenNotice::Toast(words);
    const engine::Vec2 twoLines = notice_.mToastPanel->sizeDelta;
    EXPECT_LT(oneWord.x, twoLines.x);
    EXPECT_FLOAT_EQ(twoLines.x, notice_.mToastMaxWidth);
    EXPECT_FLOAT_EQ(twoLines.y - oneWord.y, notice_.mToastLineHeight);
}
