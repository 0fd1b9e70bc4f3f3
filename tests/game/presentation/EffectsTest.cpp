// Frame sequences of the two sprite animators: a single run, a loop, a restart, a stop, and the
// end action of the world-sprite variant that the laser skill fires its beam from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/presentation/PlaySpriteEffect.h"
#include "game/presentation/PlaySpriteRendererEffect.h"

namespace {

constexpr float kDt = 1 / 60.f;
constexpr int kFrames = 5;

// One effect object carrying the animator and the picture it drives; frame i is the sprite of
// texture 100 + i, so the texture shown names the frame.
template <class Effect, class Picture>
struct Rig {
    engine::Scene scene;
    engine::SceneObject& object = scene.createObject("Effect");
    Picture& picture = object.addComponent<Picture>();
    Effect& effect = object.addComponent<Effect>();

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
    int clockFrames;
    int shown;
};
struct SequenceCase {
    std::string name;
    bool loop;
    std::vector<Sample> samples;
};

const SequenceCase kSequences[] = {
    {"Once", false, {{0, 0}, {5, 0}, {6, 1}, {15, 2}, {21, 3}, {29, 4}, {30, -2}, {120, -2}}},
    {"Loop", true, {{0, 0}, {29, 4}, {30, 0}, {36, 1}, {60, 0}, {119, 4}, {125, 0}}},
};

template <class R>
void CheckSequence(const SequenceCase& c) {
    SCOPED_TRACE(c.name);
    R rig;
    rig.effect.Play_SpriteEffect(0.1f, c.loop);
    int at = 0;
    for (const Sample& s : c.samples) {
        rig.frames(s.clockFrames - at);
        at = s.clockFrames;
        SCOPED_TRACE("after " + std::to_string(at) + " clock frames");
        EXPECT_EQ(rig.active(), s.shown != -2);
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
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { ++actions; });
    rig.frames(15);
    ASSERT_EQ(rig.shown(), 2);
    rig.effect.Play_SpriteEffect(0.2f, false, [&] { actions += 10; });
    EXPECT_EQ(rig.shown(), 0);
    rig.frames(11);
    EXPECT_EQ(rig.shown(), 0);
    rig.frames(1);
    EXPECT_EQ(rig.shown(), 1);
    rig.frames(47);
    EXPECT_TRUE(rig.active());
    rig.frames(1);
    EXPECT_FALSE(rig.active());
    EXPECT_EQ(actions, 10);  // the replaced run's action never runs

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
    rig.effect.Play_SpriteEffect(0.1f, false, [&] { activeWhenRun.push_back(rig.active()); });
    rig.frames(29);
    EXPECT_TRUE(activeWhenRun.empty());
    rig.frames(1);
    EXPECT_EQ(activeWhenRun, std::vector<bool>{true});
    EXPECT_FALSE(rig.active());
    EXPECT_TRUE(rig.effect.EffectRoutine.empty());

    // Brought back and played again, it runs the new action and shows frame 0 on activation.
    rig.object.setActive(true);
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
            rig.frames(120);
            EXPECT_EQ(rig.shown(), at);  // the current frame stays
        } else {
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
    ui.effect.Enable();
    EXPECT_EQ(ui.shown(), 0);

    RendererRig rig;
    rig.effect.Play_SpriteEffect(0.1f, true);
    rig.frames(15);
    rig.effect.Stop_SpriteEffect();
    rig.object.setActive(false);
    rig.object.setActive(true);
    EXPECT_EQ(rig.shown(), 0);
}
