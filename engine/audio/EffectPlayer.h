// A low-latency player of one short preloaded sound: the clip is uploaded to the output when it
// is set, so play() only starts a voice. Every play() starts a new voice, so quick repeats
// overlap; a looping player keeps one voice and restarts it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class EffectPlayer final : public Component {
public:
    explicit EffectPlayer(SceneObject& owner) : Component(owner) {}
    ~EffectPlayer() override;

    // Preloads the sound (and readies it at the current rate).
    void setSound(AudioClipPtr clip);
    const AudioClipPtr& sound() const { return clip_; }

    float volume() const { return params_.volume; }
    void setVolume(float volume) { params_.volume = volume; }
    int priority() const { return params_.priority; }
    void setPriority(int priority) { params_.priority = priority; }
    bool loop() const { return params_.loop; }
    void setLoop(bool loop) { params_.loop = loop; }
    float rate() const { return params_.rate; }
    void setRate(float rate);

    // Nothing happens without a sound or while the object is inactive. tPan: where across the
    // screen it happens, -1 left .. +1 right.
    void play(float tPan = 0);
    // Stops the looping voice; one-shots run out on their own.
    void stop();

    void engineDeactivated() override { stop(); }

private:
    AudioClipPtr clip_;
    ClipHandle handle_ = 0;
    EffectParams params_;
    VoiceId loopVoice_ = 0;
};

}  // namespace engine
