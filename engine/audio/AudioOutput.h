// What an audio backend offers the engine: clips uploaded once, one music channel, any number of
// effect voices, and a master mute. The SDL mixer implements it for the desktop; NullAudioOutput
// stands in headless and records what would have been heard.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

using ClipHandle = uint32_t;  // 0 = no clip
using VoiceId = uint32_t;     // 0 = nothing playing

struct EffectParams {
    float volume = 1;  // 0..1
    float rate = 1;    // playback rate: 2 = an octave up and half as long
    bool loop = false;
    int priority = 0;  // when every voice is busy, a higher priority takes the voice of a lower one
    float pan = 0;     // -1 left .. +1 right: the balance of the (stereo) sound; 0 leaves it as made
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Copies what the backend needs out of the clip; the clip may go away afterwards.
    virtual ClipHandle upload(const AudioClip& clip) = 0;
    // True when upload keeps a converted copy of the samples, so the clip's own can be freed.
    virtual bool keepsSamples() const { return false; }
    // Readies a clip for playing at `rate`, so the first play costs nothing extra.
    virtual void prepareRate(ClipHandle /*clip*/, float /*rate*/) {}

    // The one music channel: a new piece replaces the one that plays, from its beginning.
    virtual void playMusic(ClipHandle clip, bool loop, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void stopMusic() = 0;

    virtual VoiceId playEffect(ClipHandle clip, const EffectParams& params) = 0;
    virtual void setEffectVolume(VoiceId voice, float volume) = 0;
    // A voice that already ended (or was taken by another) is left alone.
    virtual void stopEffect(VoiceId voice) = 0;

    // Silences everything while set; what plays goes on playing, unheard.
    virtual void setMuted(bool muted) = 0;
};

}  // namespace engine
