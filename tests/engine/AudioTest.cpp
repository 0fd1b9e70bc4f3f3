// Audio components against the recording output: music restarts and stops, one-shots end after
// their length, parked objects fall silent, effect players preload and overlap, and the
// listeners decide whether anything is heard.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/NullAudioOutput.h"

using namespace engine;
using Kind = NullAudioOutput::Kind;

namespace {

constexpr float kDt = 1 / 60.f;

// The sample vector is filled with zeros and holds one float per channel for each frame. Only the
// length matters to the tests, and it is cut down to whole frames.
AudioClipPtr silentClip(std::string name, float seconds) {
    size_t frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames * AudioClip::kChannels));
}

struct AudioTest : ::testing::Test {
    AudioTest() { scene.service<AudioSystem>().setOutput(&out); }
    // Detaches the output before the members are destroyed, so the scene's teardown sends nothing
    // more to it.
    ~AudioTest() override { scene.service<AudioSystem>().setOutput(nullptr); }

    // Makes a new object on each call, so a source from an earlier pass of a loop does not affect
    // the next.
    AudioSource& source(bool music) {
        AudioSource& s = scene.createObject("Source").addComponent<AudioSource>();
        s.setMusic(music);
        return s;
    }
    // Steps whole frames, so it may run up to about a frame past the time asked for; the tests
    // keep their checks well clear of a clip's end.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) scene.frame(kDt);
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const auto& e : out.events()) k.push_back(e.kind);
        return k;
    }

    // Declared before the scene and so destroyed after it, because the scene's audio system holds
    // a pointer to it.
    NullAudioOutput out;
    Scene scene;
};

}  // namespace

TEST_F(AudioTest, MusicRestartsFromTheBeginningAndStops) {
    AudioSource& music = source(true);
    music.setClip(silentClip("title", 1));
    music.setLoop(true);
    music.play();
    music.play();
    EXPECT_EQ(out.music(), "title");
    music.stop();
    EXPECT_EQ(out.music(), "");
    EXPECT_FALSE(music.isPlaying());
    // The second play stops the music and starts it again, which is where the StopMusic in the
    // middle comes from; the last one is the explicit stop.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::StopMusic, Kind::PlayMusic, Kind::StopMusic}));
    EXPECT_TRUE(out.events()[0].loop);
    EXPECT_EQ(out.uploads(), std::vector<std::string>{"title"});  // one upload, however often it plays
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthAndALoopDoesNot) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "one-shot");
        AudioSource& s = source(false);
        s.setClip(silentClip("blast", 0.5f));
        s.setLoop(loop);
        s.play();
        // The clip lasts 0.5 s, so it is checked at about 0.4 s and 0.6 s, several frames away
        // from its end on either side.
        run(0.4f);
        EXPECT_TRUE(s.isPlaying());
        run(0.2f);
        EXPECT_EQ(s.isPlaying(), loop);
    }
}

TEST_F(AudioTest, DeactivatingTheObjectSilencesItsSource) {
    for (bool music : {false, true}) {
        SCOPED_TRACE(music ? "music" : "effect");
        // The recording is shared by both passes; cleared, its last event can only come from this
        // one.
        out.clearEvents();
        AudioSource& s = source(music);
        s.setClip(silentClip("clip", 1));
        s.play();
        s.sceneObject().setActive(false);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(out.events().back().kind, music ? Kind::StopMusic : Kind::StopEffect);
        s.play();  // an inactive object plays nothing
        // A sound that started after all would have added a play event behind the stop.
        EXPECT_EQ(out.events().back().kind, music ? Kind::StopMusic : Kind::StopEffect);
    }
}

TEST_F(AudioTest, ASecondMusicSourceTakesTheChannelAndTheFirstCannotStopIt) {
    AudioSource& first = source(true);
    AudioSource& second = source(true);
    first.setClip(silentClip("title", 1));
    second.setClip(silentClip("game", 1));
    first.play();
    second.play();
    EXPECT_FALSE(first.isPlaying());
    // The first source lost the channel when the second began, so its stop must leave the music of
    // the second alone.
    first.stop();
    EXPECT_EQ(out.music(), "game");
}

TEST_F(AudioTest, EffectPlayerPreloadsItsSoundAndEveryPlayOverlaps) {
    EffectPlayer& p = scene.createObject("Player").addComponent<EffectPlayer>();
    p.setVolume(0.6f);
    p.setRate(1.5f);
    p.setPriority(4);
    p.setSound(silentClip("coin", 0.3f));
    // Checked before the first play: setSound itself uploads the clip, so playing does not have
    // to.
    EXPECT_EQ(out.uploads(), std::vector<std::string>{"coin"});
    p.play();
    p.play();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PlayEffect, Kind::PlayEffect}));
    const auto& e = out.events();
    // Different voices mean the second sound did not cut off the first.
    EXPECT_NE(e[0].voice, e[1].voice);
    EXPECT_EQ(e[1].clip, "coin");
    EXPECT_FLOAT_EQ(e[1].volume, 0.6f);
    EXPECT_FLOAT_EQ(e[1].rate, 1.5f);
    EXPECT_EQ(e[1].priority, 4);
}

TEST_F(AudioTest, LoopingEffectPlayerKeepsOneVoice) {
    EffectPlayer& p = scene.createObject("Hum").addComponent<EffectPlayer>();
    p.setLoop(true);
    p.setSound(silentClip("hum", 1));
    p.play();
    p.play();
    // A loop does not end by itself, so overlapping plays would pile up; a repeated play stops the
    // old voice before it starts a new one.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PlayEffect, Kind::StopEffect, Kind::PlayEffect}));
    EXPECT_EQ(out.events()[1].voice, out.events()[0].voice);
    p.stop();
    // Event 2 is the second play, and its voice is the one still sounding when stop is called.
    EXPECT_EQ(out.events().back().voice, out.events()[2].voice);
}

TEST_F(AudioTest, ListenersDecideWhetherAnythingIsHeard) {
    struct Case {
        const char* what;
        int listeners;          // 0..2
        bool firstEnabled;
        bool firstObjectActive;
        bool audible;
    };
    const Case cases[] = {
        {"no listener", 0, true, true, false},
        {"an enabled listener", 1, true, true, true},
        {"a disabled listener", 1, false, true, false},
        {"a listener on an inactive object", 1, true, false, false},
        {"a disabled and an enabled listener", 2, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a scene of its own, so listeners of earlier cases are not counted. The
        // output is declared first and so outlives the scene.
        NullAudioOutput local;
        Scene s;
        AudioSystem& audio = s.service<AudioSystem>();
        audio.setOutput(&local);
        for (int i = 0; i < c.listeners; ++i) {
            AudioListener& l = s.createObject("Camera").addComponent<AudioListener>();
            // Only the first listener is switched; a second one stays enabled on an active object,
            // which is enough to be heard.
            if (i == 0) {
                l.setEnabled(c.firstEnabled);
                l.sceneObject().setActive(c.firstObjectActive);
            }
        }
        EXPECT_EQ(audio.audible(), c.audible);
        EXPECT_EQ(local.muted(), !c.audible);
        audio.setOutput(nullptr);
    }
}

TEST_F(AudioTest, ANewOutputGetsTheClipsAndTheMuteAgain) {
    AudioListener& ears = scene.createObject("Camera").addComponent<AudioListener>();
    EffectPlayer& p = scene.createObject("Player").addComponent<EffectPlayer>();
    p.setSound(silentClip("pop", 0.2f));
    // Turned off before the new output is attached, so the new output can learn of the mute only
    // from setOutput.
    ears.setEnabled(false);
    NullAudioOutput next;
    scene.service<AudioSystem>().setOutput(&next);
    EXPECT_TRUE(next.muted());
    p.play();
    // The clip was uploaded to the old output when the sound was set; the new one has to receive
    // it too, and once.
    EXPECT_EQ(next.uploads(), std::vector<std::string>{"pop"});
    ASSERT_FALSE(next.events().empty());
    EXPECT_EQ(next.events().back().clip, "pop");
}

namespace {

// Stands in for a mixer that converts every clip into a copy of its own.
struct CopyingOutput : NullAudioOutput {
    // Answering true lets a clip drop its samples once it has been uploaded.
    bool keepsSamples() const override { return true; }
};

}  // namespace

TEST_F(AudioTest, ClipsLetGoOfTheirSamplesOnlyWhenTheOutputKeepsACopy) {
    CopyingOutput copying;
    NullAudioOutput recording;
    const struct {
        AudioOutput* output;
        bool samplesKept;
    } cases[] = {{&copying, false}, {&recording, true}};
    for (const auto& c : cases) {
        scene.service<AudioSystem>().setOutput(c.output);
        // Each case needs a new clip, because the first one gives up its samples.
        AudioClipPtr clip = silentClip("boom", 0.5f);
        const size_t frames = clip->frames();
        // Asking for the handle uploads the clip, and this is the point where the samples may go.
        // The frame count, length and name have to survive it, so the count is read beforehand.
        EXPECT_NE(scene.service<AudioSystem>().handleFor(clip), 0u);
        EXPECT_EQ(clip->holdsSamples(), c.samplesKept);
        EXPECT_EQ(clip->frames(), frames);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        EXPECT_EQ(clip->name(), "boom");
    }
    // Both outputs above are local to this test, so the system is pointed back at the fixture's
    // own before they are gone.
    scene.service<AudioSystem>().setOutput(&out);
}
