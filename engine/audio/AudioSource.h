// A source that plays one clip at a time: the game's music source, and the pooled one-shot
// players of by-name effects. Playing always starts the clip from its beginning. A source stops
// when its object is deactivated (a parked pool object falls silent) or destroyed.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class AudioSource final : public Component {
public:
    explicit AudioSource(SceneObject& owner) : Component(owner) {}
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Takes effect at the next play; what plays goes on.
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // 0..1, applied at once to what plays.
    void setVolume(float volume);
    // A music source plays on the output's one music channel; others on effect voices.
    bool music() const { return music_; }
    void setMusic(bool music) {
        stop();
        music_ = music;
    }

    // Nothing happens without a clip or while the object is inactive.
    void play();
    void stop();
    // True from play() until stop(), or until a one-shot clip has run its length in real time.
    bool isPlaying() const;

    void engineDeactivated() override { stop(); }

private:
    AudioClipPtr clip_;
    AudioClipPtr playingClip_;
    float volume_ = 1;
    bool loop_ = false;
    bool music_ = false;
    bool playing_ = false;
    bool playingLoop_ = false;
    VoiceId voice_ = 0;
    double startedAt_ = 0;
};

}  // namespace engine
