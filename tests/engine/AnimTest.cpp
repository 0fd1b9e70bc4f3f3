// Animation clips and the animator state machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimProperties.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// At this step 15 frames are 0.25 s and 30 frames are 0.5 s; the frame counts below are chosen
// from that.
constexpr float kDt = 1 / 60.0f;

void frames(Scene& scene, int n) {
    for (int i = 0; i < n; ++i) scene.frame(kDt);
}

// Has the shape of a plain callback: the context pointer is the int to raise, and the callback's
// own number is ignored.
void count(void* counter, int) { ++*static_cast<int*>(counter); }

// Stands in for a world sprite renderer: a public colour and sprite are all tracks need.
class FakeSprite : public Component {
public:
    using Component::Component;
    Color color;
    Sprite sprite;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Animation player

TEST(AnimationPlayerTest, ClipPlaybackOverTime) {
    // `x` is the position after `frames` steps and `finished` the number of ends reported. The
    // loop's 75 frames are 1.25 s: passes end at 0.5 s and 1 s, and the third is 0.25 s in, so x
    // is 5 with two ends.
    struct Case {
        const char* name;
        WrapMode wrap;
        bool unscaled;
        float timeScale;
        int frames;
        float x;
        bool playing;
        int finished;
    };
    // The clip moves x from 0 to 10 in 0.5 s (30 frames).
    const Case cases[] = {
        {"half way", WrapMode::Once, false, 1, 15, 5, true, 0},
        {"at its end it stops on the last pose", WrapMode::Once, false, 1, 30, 10, false, 1},
        {"long after its end", WrapMode::Once, false, 1, 90, 10, false, 1},
        {"a loop wraps and ends each pass", WrapMode::Loop, false, 1, 75, 5, true, 2},
        {"a stopped clock holds a scaled clip", WrapMode::Once, false, 0, 15, 0, true, 0},
        {"an unscaled clip runs on a stopped clock", WrapMode::Once, true, 0, 15, 5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.setTimeScale(c.timeScale);
        SceneObject& o = scene.createObject("Window");
        AnimationPlayer& player = o.addComponent<AnimationPlayer>();
        AnimationClip& clip = player.addClip("Open", 0.5f, c.wrap);
        clip.unscaledTime = c.unscaled;
        clip.track(anim::localPosition()).key(0, Vec3{0, 0, 0}).key(0.5f, Vec3{10, 0, 0});
        int finished = 0;
        clip.onFinished.add(Callback(&count, &finished));
        ASSERT_TRUE(player.play("Open"));
        frames(scene, c.frames);
        // The tolerance leaves room for the rounding that builds up when many float steps of 1/60
        // are added.
        EXPECT_NEAR(o.transform().localPosition().x, c.x, 1e-3f);
        EXPECT_EQ(player.isPlaying(), c.playing);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST(AnimationPlayerTest, PlayRestartsStopHoldsAndDeactivationStops) {
    Scene scene;
    SceneObject& o = scene.createObject("Window");
    AnimationPlayer& player = o.addComponent<AnimationPlayer>();
    player.addClip("Open", 0.5f).track(anim::localScale()).key(0, Vec3{0, 0, 1}).key(0.5f, Vec3{1, 1, 1});
    player.addClip("Close", 0.5f).track(anim::localScale()).key(0, Vec3{1, 1, 1}).key(0.5f, Vec3{0, 0, 1});

    // An unknown name is refused and leaves the player idle.
    EXPECT_FALSE(player.play("Missing"));
    EXPECT_FALSE(player.isPlaying());
    player.play("Open");
    EXPECT_TRUE(player.isPlaying("Open"));
    EXPECT_FALSE(player.isPlaying("Close"));
    frames(scene, 15);
    player.play("Open");  // from its beginning again
    // No frame has run since play, so the restart itself has to apply the first pose: the scale
    // goes from about 0.5 back to 0 at once.
    EXPECT_NEAR(o.transform().localScale().x, 0, 1e-5f);

    player.play("Close");
    frames(scene, 15);
    player.stop();
    frames(scene, 15);
    EXPECT_FALSE(player.isPlaying());
    // Close had gone half of its way from 1 to 0 when it was stopped. The 15 frames after that
    // would have brought it to 0 if stop did not hold the pose.
    EXPECT_NEAR(o.transform().localScale().x, 0.5f, 1e-3f);

    player.play();  // the first clip by default
    EXPECT_TRUE(player.isPlaying("Open"));
    // Deactivating the object ends the playback at once, without waiting for a frame.
    o.setActive(false);
    EXPECT_FALSE(player.isPlaying());
}

TEST(AnimationPlayerTest, TracksDriveChildrenSpritesAlphaAndActiveFlags) {
    Scene scene;
    SceneObject& root = scene.createObject("Effect");
    SceneObject& body = scene.createObject("Body", &root.transform());
    FakeSprite& sprite = body.addComponent<FakeSprite>();
    SceneObject& badge = scene.createObject("Badge", &root.transform());
    Image& image = badge.addComponent<Image>();
    CanvasGroup& group = badge.addComponent<CanvasGroup>();

    // The texture ids serve only to tell the three frames apart; at 0.1 s each they fill the 0.3 s
    // clip.
    const Sprite sheet[3] = {{TextureHandle{1}}, {TextureHandle{2}}, {TextureHandle{3}}};
    AnimationPlayer& player = root.addComponent<AnimationPlayer>();
    AnimationClip& clip = player.addClip("Flash", 0.3f);
    clip.track(anim::spriteOf<FakeSprite>(), "Body").frames(sheet, 0.1f);
    clip.track(anim::colorAlphaOf<FakeSprite>(), "Body").key(0, 1.0f).key(0.3f, 0.4f);
    clip.track(anim::imageSprite(), "Badge").frames(sheet, 0.1f);
    clip.track(anim::groupAlpha(), "Badge").key(0, 0.0f).key(0.3f, 0.6f);
    // The flag is not a fade: the badge is still active at 0.233 s, close before the second key,
    // and off by 0.3 s.
    clip.track(anim::active(), "Badge").key(0, 1.0f).key(0.25f, 0.0f);
    clip.track(anim::localRotation(), "Missing").key(0, 90.0f);  // no such child: skipped

    struct Sample {
        int frames;  // since the previous sample
        uint32_t texture;
        float alpha;
        bool badgeActive;
    };
    // The frame counts add up to 0, 9, 14 and 18, which is 0, 0.15, 0.233 and 0.3 s. At 0.15 s the
    // second sprite shows and the alpha is 1 - 0.6 * 0.15 / 0.3 = 0.7; at 0.233 s it is the third
    // sprite and 0.533.
    const Sample samples[] = {{0, 1, 1.0f, true}, {9, 2, 0.7f, true}, {5, 3, 0.5333f, true}, {4, 3, 0.4f, false}};
    player.play("Flash");
    for (const Sample& s : samples) {
        // The first sample runs no frame at all, so it checks the pose that play applies by
        // itself.
        frames(scene, s.frames);
        EXPECT_EQ(sprite.sprite.texture.id, s.texture);
        EXPECT_NEAR(sprite.color.a, s.alpha, 1e-3f);
        EXPECT_EQ(badge.activeSelf(), s.badgeActive);
        if (s.badgeActive) {
            EXPECT_EQ(image.sprite.texture.id, s.texture);
            EXPECT_NEAR(group.alpha, 1 - s.alpha, 1e-3f);  // the two fades mirror each other
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Animator

namespace {

// The hit and destroy looks of a fighter, with the end of each reported to the fighter.
class Fighter : public Behaviour {
public:
    // Idle is added first and is where the machine starts. Hit goes back to Idle by itself once
    // its 0.25 s are over, but Destroy has no exit time and stays until ReStart is set.
    explicit Fighter(SceneObject& o) : Behaviour(o), animator(o.addComponent<Animator>()) {
        animator.addBool("DoHitAni");
        animator.addTrigger("DoDestroy");
        animator.addTrigger("ReStart");
        animator.addState("Idle", 0);
        animator.addState("Hit", 0.25f);
        animator.addState("Destroy", 0.5f).clip.track(anim::localScale()).key(0, Vec3{1, 1, 1}).key(0.5f, Vec3{0, 0, 1});
        animator.addState("KilledAni", 1);
        // The empty source name ties this transition to no single state; the tests take it from
        // Idle.
        animator.addTransition("", "Destroy").whenTrigger("DoDestroy");
        animator.addTransition("Idle", "Hit").whenTrue("DoHitAni");
        animator.addTransition("Hit", "Idle").afterExitTime();
        animator.addTransition("Destroy", "Idle").whenTrigger("ReStart");
        animator.onStateFinished("Hit", Callback::member<&Fighter::DoEndHitAni>(*this));
        animator.onStateFinished("Destroy", Callback::member<&Fighter::Dead_To_ReStart>(*this));
    }
    // Logs the state before clearing the flag, which shows that the end is reported before the
    // machine moves on. If the flag stayed true, the Idle to Hit transition would start the hit
    // look again as soon as Idle was back.
    void DoEndHitAni() {
        log.push_back("hit ended in " + animator.currentState());
        animator.setBool("DoHitAni", false);
    }
    void Dead_To_ReStart() { log.push_back("destroy ended"); }

    Animator& animator;
    std::vector<std::string> log;
};

// Each member is made from the one before it, so the order of the declarations has to stay.
class AnimatorTest : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& object = scene.createObject("Fighter");
    Fighter& fighter = object.addComponent<Fighter>();
    Animator& animator = fighter.animator;
};

}  // namespace

TEST_F(AnimatorTest, TriggersFlagsAndStateEndsInOrder) {
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setBool("DoHitAni", true);
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Hit");
    frames(scene, 15);  // the hit look ends: its end runs while the state is still current
    EXPECT_EQ(fighter.log, (std::vector<std::string>{"hit ended in Hit"}));
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Idle");  // left at its exit time, and the flag is off
    // These further frames show that the hit look does not start over, now that DoEndHitAni has
    // cleared the flag.
    frames(scene, 5);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setTrigger("DoDestroy");
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Destroy");
    EXPECT_FALSE(animator.getBool("DoDestroy"));  // taken by the transition
    // One second is twice the length of Destroy: its end is logged once, not on each later frame,
    // and the state and its last pose stay.
    frames(scene, 60);
    EXPECT_EQ(fighter.log, (std::vector<std::string>{"hit ended in Hit", "destroy ended"}));
    EXPECT_EQ(animator.currentState(), "Destroy");
    EXPECT_NEAR(object.transform().localScale().x, 0, 1e-5f);

    animator.setTrigger("ReStart");
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTakesIt) {
    scene.frame(kDt);
    animator.setTrigger("ReStart");  // nothing leaves Idle on it
    frames(scene, 10);
    EXPECT_TRUE(animator.getBool("ReStart"));
    animator.setTrigger("DoDestroy");
    // DoDestroy is taken in this frame while ReStart is still pending, because no transition out
    // of Idle asks for it.
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Destroy");
    // The trigger set eleven frames earlier now finds its transition. It leaves Destroy after a
    // single frame, as a trigger transition does not wait for the state's end.
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.getBool("ReStart"));
}

TEST_F(AnimatorTest, PlayJumpsAndReactivationResets) {
    scene.frame(kDt);
    animator.play("KilledAni");
    // Checked before any frame runs: play changes the state at once, without a transition.
    EXPECT_EQ(animator.currentState(), "KilledAni");
    frames(scene, 30);
    EXPECT_NEAR(animator.stateTime(), 0.5f, 1e-3f);

    // Set only to show that reactivation also puts the parameters back: it reads false below.
    animator.setBool("DoHitAni", true);
    object.setActive(false);
    object.setActive(true);
    animator.play("KilledAni");  // a fresh banner starts from its beginning
    EXPECT_NEAR(animator.stateTime(), 0, 1e-6f);
    EXPECT_FALSE(animator.getBool("DoHitAni"));

    // This time nothing is played after reactivation, so the next frame finds the machine in Idle
    // and not in the KilledAni it was showing.
    object.setActive(false);
    object.setActive(true);
    scene.frame(kDt);
    EXPECT_EQ(animator.currentState(), "Idle");
}
