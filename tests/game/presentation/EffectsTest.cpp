// Frame sequences of the two sprite animators: a single run, a loop, a restart, a stop, and the
// end action of the world-sprite variant that the laser skill fires its beam from. Also the
// game's button with its pressed look and press-down event, and the frame-rate readout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWorld.h"
#include "game/presentation/Button.h"
#include "game/presentation/CFPS.h"
#include "game/presentation/PlaySpriteEffect.h"
#include "game/presentation/PlaySpriteRendererEffect.h"
#include "support/UiRecordingRenderer.h"

namespace {

// One clock step, a sixtieth of a second. Playing times below turn into whole numbers of these
// steps: 0.1 s a sprite is 6 steps, so a full run of five sprites takes 30.
constexpr float kDt = 1 / 60.f;
constexpr int kFrames = 5;

// One effect object carrying the animator and the picture it drives; frame i is the sprite of
// texture 100 + i, so the texture shown names the frame.
template <class Effect, class Picture>
struct Rig {
    // Declared first because the references below point into what it creates. Members are
    // initialised in declaration order, so the object and the picture exist before the effect is
    // added.
    engine::Scene scene;
    engine::SceneObject& object = scene.createObject("Effect");
    Picture& picture = object.addComponent<Picture>();
    Effect& effect = object.addComponent<Effect>();

    // With zero frames the sprite list stays empty, which is how the test of playing without
    // frames gets its rig.
    explicit Rig(int frames = kFrames) {
        effect.mEffectObject = &object;
        effect.mEffectImg = &picture;
        for (int i = 0; i < frames; ++i) {
            engine::Sprite s;
            s.texture.id = 100 + static_cast<uint32_t>(i);
            effect.mEffect_Sprite.push_back(s);
        }
        scene.frame(kDt);  // a running clock, as in play
    }
    // A picture without a valid sprite reads as -1, which keeps "nothing shown" apart from frame
    // 0. It doesn't look at the active state, so a check for deactivation has to use active().
    int shown() const { return picture.sprite.valid() ? static_cast<int>(picture.sprite.texture.id) - 100 : -1; }
    bool active() const { return object.activeSelf(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
};

using ImageRig = Rig<PlaySpriteEffect, engine::Image>;
using RendererRig = Rig<PlaySpriteRendererEffect, engine::SpriteRenderer>;

// At 0.1 s a frame (6 frames of the clock), what shows after a number of clock frames; -2: the
// effect object has been deactivated.
struct Sample {
    // Counted from the call that starts the run, not from the sample before, so the samples of a
    // case must be in ascending order.
    int clockFrames;
    int shown;
};
struct SequenceCase {
    std::string name;
    bool loop;
    std::vector<Sample> samples;
};

// The sprite index is the clock frame divided by 6, rounded down: 15 / 6 gives 2 and 29 / 6 gives
// 4. At 30 the single run is over, while the loop is back at 0. For later loop samples take the
// remainder by 30 first: 119 leaves 29, so sprite 4, and 125 leaves 5, so sprite 0.
const SequenceCase kSequences[] = {
    {"Once", false, {{0, 0}, {5, 0}, {6, 1}, {15, 2}, {21, 3}, {29, 4}, {30, -2}, {120, -2}}},
    {"Loop", true, {{0, 0}, {29, 4}, {30, 0}, {36, 1}, {60, 0}, {119, 4}, {125, 0}}},
};

// Takes the rig as its parameter so that the UI image animator and the world-sprite animator are
// held to exactly the same table.
template <class R>
void CheckSequence(const SequenceCase& c) {
    SCOPED_TRACE(c.name);
    R rig;
    rig.effect.Play_SpriteEffect(0.1f, c.loop);
    int at = 0;
    for (const Sample& s : c.samples) {
        // Runs only the difference to the previous sample: going from 6 to 15 adds 9 frames. The
        // first sample, at 0, runs none and so checks what the play call itself has put on screen.
        rig.frames(s.clockFrames - at);
        at = s.clockFrames;
        SCOPED_TRACE("after " + std::to_string(at) + " clock frames");
        EXPECT_EQ(rig.active(), s.shown != -2);
        // For a -2 sample only the active state is compared; the sprite left on a deactivated
        // object is not part of the contract.
        if (s.shown >= 0) {
            EXPECT_EQ(rig.shown(), s.shown);
        }
    }
}

}  // namespace

TEST(SpriteEffectTest, FramesShowInTurnThenTheObjectGoesOrTheRunLoops) {
    for (const SequenceCase& c : kSequences) {
        CheckSequence<ImageRig>(c);
        CheckSequence<RendererRig>(c);
    }
}

TEST(SpriteEffectTest, PlayingAgainRestartsFromFrameZeroWithTheNewFrameTime) {
    RendererRig rig;
    int actions = 0;
    // The two actions add different amounts, so the total tells which of them ran: 1 for the
    // first, 10 for the second, 11 for both.
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { ++actions; });
    rig.frames(15);
    ASSERT_EQ(rig.shown(), 2);
    rig.effect.Play_SpriteEffect(0.2f, false, [&] { actions += 10; });
    // No clock frame has passed since the second call, so the restart has to show frame 0 within
    // the call.
    EXPECT_EQ(rig.shown(), 0);
    // At 0.2 s a sprite lasts 12 clock frames. Eleven still show frame 0, and the twelfth brings
    // frame 1. Time left over from the first run, or its shorter frame time, would bring the
    // change earlier.
    rig.frames(11);
    EXPECT_EQ(rig.shown(), 0);
    rig.frames(1);
    EXPECT_EQ(rig.shown(), 1);
    // This makes 59 clock frames since the restart, one short of 5 x 12, so the object must still
    // be active. The next frame ends the run.
    rig.frames(47);
    EXPECT_TRUE(rig.active());
    rig.frames(1);
    EXPECT_FALSE(rig.active());
    EXPECT_EQ(actions, 10);  // the replaced run's action never runs

    // The UI variant, this time with a loop replaced by a single run. At 0.05 s a sprite lasts 3
    // clock frames, so the run is over after 15. The object going inactive shows that the loop
    // setting was replaced along with the frame time.
    ImageRig ui;
    ui.effect.Play_SpriteEffect(0.1f, true);
    ui.frames(15);
    ui.effect.Play_SpriteEffect(0.05f, false);
    EXPECT_EQ(ui.shown(), 0);
    ui.frames(3);
    EXPECT_EQ(ui.shown(), 1);
    ui.frames(12);
    EXPECT_FALSE(ui.active());
}

TEST(SpriteEffectTest, EndActionRunsOnceJustBeforeTheObjectIsDeactivated) {
    RendererRig rig;
    std::vector<bool> activeWhenRun;
    // Each run of the action adds one entry, so the vector holds both how often it ran and whether
    // the object was still active at that moment.
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { activeWhenRun.push_back(rig.active()); });
    rig.frames(29);
    EXPECT_TRUE(activeWhenRun.empty());
    rig.frames(1);
    EXPECT_EQ(activeWhenRun, std::vector<bool>{true});
    EXPECT_FALSE(rig.active());
    // A finished run must leave no routine behind, or the next play would start with a stale one.
    EXPECT_TRUE(rig.effect.EffectRoutine.empty());

    // Brought back and played again, it runs the new action and shows frame 0 on activation.
    rig.object.setActive(true);
    // Checked before the next play call, so it is the activation alone that puts frame 0 back in
    // place of the last sprite of the ended run.
    EXPECT_EQ(rig.shown(), 0);
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { activeWhenRun.push_back(true); });
    rig.frames(30);
    EXPECT_EQ(activeWhenRun, (std::vector<bool>{true, true}));
}

TEST(SpriteEffectTest, NeitherALoopNorAStoppedRunEverRunsTheAction) {
    struct Case {
        const char* name;
        bool loop;
        int stopAfter;  // clock frames; -1: never stopped
    };
    // The stops fall in the middle of a sprite: 15 clock frames are in frame 2, and 40 are 10 into
    // the loop's second round, in frame 1. Neither is frame 0, so a stop that reset the picture
    // would be noticed.
    const Case cases[] = {{"loop", true, -1}, {"stopped", false, 15}, {"stopped loop", true, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RendererRig rig;
        bool ran = false;
        rig.effect.Play_SpriteEffect(0.1f, c.loop, [&] { ran = true; });
        if (c.stopAfter >= 0) {
            rig.frames(c.stopAfter);
            const int at = rig.shown();
            rig.effect.Stop_SpriteEffect();
            // Four times the length of a full run, so a routine that survived the stop would have
            // changed the sprite or ended the run by now.
            rig.frames(120);
            EXPECT_EQ(rig.shown(), at);  // the current frame stays
        } else {
            // Ten full rounds of the loop, each passing the point where a single run would call
            // its action and deactivate the object.
            rig.frames(300);
        }
        EXPECT_TRUE(rig.active());
        EXPECT_FALSE(ran);
    }
}

TEST(SpriteEffectTest, WithoutFramesPlayingDoesNothing) {
    RendererRig rig(0);
    bool ran = false;
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { ran = true; });
    // Twice the length of a normal five-sprite run. An empty sprite list must not count as a run
    // that ends at once, since that would call the action and hide the object.
    rig.frames(60);
    EXPECT_TRUE(rig.active());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(rig.effect.EffectRoutine.empty());

    ImageRig ui(0);
    ui.effect.Play_SpriteEffect(0.1f, false);
    ui.frames(60);
    EXPECT_TRUE(ui.active());
}

TEST(SpriteEffectTest, EnableShowsFrameZero) {
    ImageRig ui;
    ui.effect.Play_SpriteEffect(0.1f, true);
    ui.frames(15);
    ui.effect.Stop_SpriteEffect();
    ASSERT_EQ(ui.shown(), 2);
    // Called directly here, on an object that stays active. The second half below reaches the same
    // result through deactivation and activation.
    ui.effect.Enable();
    EXPECT_EQ(ui.shown(), 0);

    RendererRig rig;
    rig.effect.Play_SpriteEffect(0.1f, true);
    rig.frames(15);
    // Stopped before the object is switched off, so a running loop can't be what brings frame 0
    // back.
    rig.effect.Stop_SpriteEffect();
    rig.object.setActive(false);
    rig.object.setActive(true);
    EXPECT_EQ(rig.shown(), 0);
}

TEST(GameButtonTest, PressDrivesThePressedFlagWhileInteractableAndAlwaysRaisesOnDown) {
    struct Case {
        const char* name;
        bool interactable;  // the button's own flag
        bool groupInteractable;
        // True only when the button's own flag and its group's flag are both set; one of them
        // being off is enough to keep the pressed look away.
        bool pressedWhileDown;
    };
    const Case cases[] = {{"interactable", true, true, true},
                          {"not interactable", false, true, false},
                          {"in a non-interactable group", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        engine::SceneObject& panel = scene.createObject("Panel");
        engine::CanvasGroup& group = panel.addComponent<engine::CanvasGroup>();
        engine::SceneObject& object = scene.createObject("Btn", &panel.transform());
        engine::Animator& animator = object.addComponent<engine::Animator>();
        // The flag is registered before the button gets any pointer event, so that the test can
        // read it back in each case.
        animator.addBool("Pressed");
        ::Button& button = object.addComponent<::Button>("Btn_Test");
        button.interactable = c.interactable;
        group.interactable = c.groupInteractable;
        int downs = 0, presses = 0;
        // Captures nothing, so it converts to a plain function pointer. The counter to raise
        // travels separately as the untyped first argument.
        auto count = [](void* counter, int) { ++*static_cast<int*>(counter); };
        button.onDown.add(engine::Callback(count, &downs));
        button.onPress.add(engine::Callback(count, &presses));

        button.onPointerDown({});
        EXPECT_EQ(animator.getBool("Pressed"), c.pressedWhileDown);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(presses, 1);  // the toolkit's own press still happens
        button.onPointerUp({});
        // Holds in every case: the flag is either cleared by the release or was never set.
        EXPECT_FALSE(animator.getBool("Pressed"));
    }
}

TEST(GameButtonTest, WorksWithoutAnAnimator) {
    engine::Scene scene;
    ::Button& button = scene.createObject("Btn").addComponent<::Button>();
    int downs = 0, clicks = 0;
    auto count = [](void* counter, int) { ++*static_cast<int*>(counter); };
    button.onDown.add(engine::Callback(count, &downs));
    button.onClick.add(engine::Callback(count, &clicks));
    // One simulated click goes through the press as well, which is why onDown is expected once
    // along with onClick.
    button.simulateClick();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(FrameRateReadoutTest, ShowsTheSmoothedFrameTimeAndTheRateCappedAtSixty) {
    struct Case {
        float deltaTime;
        const char* text;
    };
    // The rate is one over the frame time, rounded to the nearest whole number: 0.0225 s gives
    // 44.4 and shows 44, 1.5 s gives 0.67 and shows 1. At 0.0125 s the rate would be 80, so the
    // cap of 60 applies. A zero frame time also shows 60.
    const Case cases[] = {
        {0.0125f, "12.5 ms (60 fps)"},   {1 / 60.f, "16.7 ms (60 fps)"}, {0.02f, "20.0 ms (50 fps)"},
        {1 / 30.f, "33.3 ms (30 fps)"},  {0.04f, "40.0 ms (25 fps)"},   {0.0285714f, "28.6 ms (35 fps)"},
        {0.1f, "100.0 ms (10 fps)"},     {1.5f, "1500.0 ms (1 fps)"},   {0, "0.0 ms (60 fps)"},
        {0.00125f, "1.3 ms (60 fps)"},   {0.0225f, "22.5 ms (44 fps)"},
    };
    engine::Scene scene;
    CFPS& fps = scene.createObject("FPS").addComponent<CFPS>();
    for (const Case& c : cases) EXPECT_EQ(fps.Text(c.deltaTime), c.text) << c.deltaTime;
}

// Hidden until F3; then drawn in the bottom strip's middle, clear of the HUD's corner panels
// (the upgrade panel and the ranking on top, the joystick and the skill button below).
TEST(FrameRateReadoutTest, SmoothsTheFrameTimeAndDrawsAtTheBottomMiddleOnceF3ShowsIt) {
    engine::Scene scene;
    scene.setScreenSize({1024, 768});
    CFPS& fps = scene.createObject("FPS").addComponent<CFPS>();
    test::UiRecordingRenderer renderer({1024, 768});
    engine::UiWorld& ui = scene.service<engine::UiWorld>();
    // Runs one whole frame and returns whether anything was drawn. The key goes down after the
    // input's new frame begins and before the scene runs, so the scene sees it as pressed in this
    // frame. It is let go afterwards so that a later call can press it anew.
    auto frameWithF3 = [&](bool tPress) {
        scene.input().beginFrame();
        if (tPress) scene.input().keyDown(engine::Key::F3);
        scene.frame(0.02f);
        if (tPress) scene.input().keyUp(engine::Key::F3);
        renderer.beginFrame({});
        ui.draw(renderer);
        return !renderer.texts.empty() || !renderer.triangles.empty();
    };

    EXPECT_FALSE(frameWithF3(false)) << "off by default";
    EXPECT_NEAR(fps.deltaTime, 0.002f, 1e-6f);  // a tenth of the way from 0
    // The gap to 0.02 shrinks by a tenth each frame, so after 200 more frames it is far below the
    // tolerance. The readout is still hidden here, which shows that the smoothing doesn't wait for
    // F3.
    for (int i = 0; i < 200; ++i) scene.frame(0.02f);
    EXPECT_NEAR(fps.deltaTime, 0.02f, 1e-5f);
    ASSERT_TRUE(frameWithF3(true));
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_EQ(renderer.texts[0].text, "20.0 ms (50 fps)");
    // 768 x 0.02 is 15.36, cut to a whole 15.
    EXPECT_EQ(renderer.texts[0].pixelSize, 15);  // 2% of the height
    ASSERT_FALSE(renderer.triangles.empty());
    for (const auto& t : renderer.triangles)
        for (const auto& v : t.v) {
            EXPECT_LE(v.position.y, 768 * 0.03f + 1e-3f);  // the bottom 3%, y up
            EXPECT_GT(v.position.x, 1024 * 0.3f);            // the middle, between the corner widgets
            EXPECT_LT(v.position.x, 1024 * 0.7f);
        }

    // Each step gives whether F3 is pressed and whether the readout is then drawn. It starts out
    // visible, stays so without a key, goes with the next press, stays hidden, and returns with
    // another press.
    const bool steps[][2] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (const auto& step : steps) EXPECT_EQ(frameWithF3(step[0]), step[1]);
}
