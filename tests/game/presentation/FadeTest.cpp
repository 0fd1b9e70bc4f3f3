// Fades of a UI group: their length by speed, their end actions, a fade replaced by another,
// the automatic fades on activation, and the raw clock they count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/GameManager.h"
#include "game/presentation/FadeUI.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

namespace {

constexpr float kDt = 1 / 60.f;

struct FadeTest : ::testing::Test {
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    GameManager& gm = scene.createObject("GameManager").addComponent<GameManager>(services);
    engine::SceneObject& cover = scene.createObject("Cover");
    engine::CanvasGroup& group = cover.addComponent<engine::CanvasGroup>();
    FadeUI& fade = cover.addComponent<FadeUI>();
    std::vector<std::string> log;

    FadeTest() { frames(1); }  // a running clock, as in play
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
    Util::Action Note(std::string what) {
        return [this, what] { log.push_back(what + (cover.activeSelf() ? " while active" : " while inactive")); };
    }
};

}  // namespace

TEST_F(FadeTest, AFadeLastsOneOverItsSpeedThenRunsItsAction) {
    struct Case {
        bool in;
        float speed;
        int frames;  // 1 / speed seconds at 60 frames a second
    };
    const Case cases[] = {{true, 2, 30}, {false, 2, 30}, {true, 1, 60}, {false, 3, 20}, {false, 0.5f, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in ? "in at " : "out at ") + std::to_string(c.speed));
        log.clear();
        group.alpha = c.in ? 1.0f : 0.0f;  // the far end is where a fade starts, whatever this says
        if (c.in) fade.FadeIn(Note("end"), c.speed);
        else fade.FadeOut(Note("end"), c.speed);
        EXPECT_NEAR(group.alpha, c.in ? c.speed * kDt : 1 - c.speed * kDt, 1e-4f);

        // The first step comes with the call. Half way through, half way there.
        const int half = c.frames / 2 - 1;
        frames(half);
        EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
        frames(c.frames - 2 - half);
        EXPECT_GT(group.alpha, 0.0f);
        EXPECT_LT(group.alpha, 1.0f);
        EXPECT_TRUE(log.empty());
        // The end is seen at the step after the last change; summed float steps may need one more.
        frames(3);
        EXPECT_EQ(group.alpha, c.in ? 1.0f : 0.0f);
        EXPECT_EQ(log, std::vector<std::string>{"end while active"});  // a fade-out deactivates after it
        EXPECT_EQ(cover.activeSelf(), c.in);
        frames(10);
        EXPECT_EQ(log, std::vector<std::string>{"end while active"});
    }
}

TEST_F(FadeTest, AFadeStartedDuringAnotherReplacesItAndOnlyItsActionRuns) {
    fade.FadeIn(Note("in"), 2);
    frames(10);
    const float halfIn = group.alpha;
    ASSERT_GT(halfIn, 0.2f);
    fade.FadeOut(Note("out"), 2);
    EXPECT_GT(group.alpha, halfIn);  // starts again from opaque
    frames(40);
    EXPECT_EQ(log, std::vector<std::string>{"out while active"});
    EXPECT_FALSE(cover.activeSelf());

    // Stopped, a fade leaves the alpha where it was and never ends.
    log.clear();
    fade.FadeIn(Note("in"), 2);
    frames(10);
    fade.StopFadeRoutine();
    const float stoppedAt = group.alpha;
    frames(60);
    EXPECT_EQ(group.alpha, stoppedAt);
    EXPECT_TRUE(log.empty());
}

TEST_F(FadeTest, AnEndActionCanStartTheNextFade) {
    // The scene change: fade the cover in, switch under it, fade it out again.
    fade.FadeIn([this] { fade.FadeOut(Note("out"), 2); }, 2);
    frames(31);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(cover.activeSelf());
    frames(31);
    EXPECT_EQ(log, std::vector<std::string>{"out while active"});
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_EQ(group.alpha, 0.0f);
}

// Two scene changes in a row: the first one's action, run as its cover clears, asks for the next,
// so a fade-out's end starts a fade-in. The object goes inactive only when no fade followed.
TEST_F(FadeTest, AFadeStartedByAFadeOutsEndActionRunsToItsEnd) {
    const struct {
        const char* name;
        bool fadeIn;  // the fade the end action starts
    } cases[] = {{"a fade-in", true}, {"another fade-out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const bool fadeIn = c.fadeIn;
        fade.FadeOut(
            [this, fadeIn] {
                if (fadeIn) fade.FadeIn(Note("next"), 2);
                else fade.FadeOut(Note("next"), 2);
            },
            2);
        frames(31);
        EXPECT_TRUE(cover.activeSelf()) << "the next fade holds the object";
        frames(31);
        EXPECT_EQ(log, std::vector<std::string>{"next while active"});
        EXPECT_EQ(group.alpha, fadeIn ? 1.0f : 0.0f);
        EXPECT_EQ(cover.activeSelf(), fadeIn);
    }
}

TEST_F(FadeTest, InactiveObjectsAreActivatedAndTheirAutomaticFadeReplaced) {
    struct Case {
        const char* name;
        bool inOnEnable, outOnEnable;
    };
    const Case cases[] = {{"no automatic fade", false, false}, {"fade in on enable", true, false},
                          {"fade out on enable", false, true}, {"both flags", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        fade.StopFadeRoutine();
        cover.setActive(false);
        fade.mIsFadeInOnEnable = c.inOnEnable;
        fade.mIsFadeOutOnEnable = c.outOnEnable;
        fade.FadeIn(Note("in"), 4);
        EXPECT_TRUE(cover.activeSelf());
        frames(20);
        EXPECT_EQ(group.alpha, 1.0f);
        EXPECT_EQ(log, std::vector<std::string>{"in while active"});
    }
}

TEST_F(FadeTest, ActivationStartsTheAutomaticFadeAtTheStartingSpeed) {
    struct Case {
        const char* name;
        bool inOnEnable, outOnEnable;
        float alphaAfter;  // half the fade, at speed 2
        bool activeAtEnd;
    };
    const Case cases[] = {{"fade in", true, false, 0.5f, true}, {"fade out", false, true, 0.5f, false},
                          {"fade in wins", true, true, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover.setActive(false);
        fade.mIsFadeInOnEnable = c.inOnEnable;
        fade.mIsFadeOutOnEnable = c.outOnEnable;
        fade.mFadeStartingSpeed = 2;
        cover.setActive(true);
        frames(14);
        EXPECT_NEAR(group.alpha, c.alphaAfter, 1e-3f);
        frames(20);
        EXPECT_EQ(cover.activeSelf(), c.activeAtEnd);
    }
}

TEST_F(FadeTest, FadesCountTheRawFrameTimeNotTheGameClock) {
    GameManager::mTimeScale = 0;
    fade.FadeIn(Note("in"), 2);
    frames(31);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"in while active"});
}

TEST_F(FadeTest, SetAlphaClampsToTheUnitRange) {
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {3, 1}};
    for (auto [given, kept] : cases) {
        fade.SetAlpha(given);
        EXPECT_EQ(group.alpha, kept) << given;
    }
}
