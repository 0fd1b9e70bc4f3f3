// The desktop audio output, on the device the SDL backend opened through SDL_mixer. Clips are
// converted once to the device's rate (16-bit stereo). The mixing is done here, in floats, on
// the mixer's audio thread: the music (a clip looped sample-exact, so a loop has no gap, or a
// streamed piece read as it is made and brought to the device's rate) and up to 23
// effect voices, then a master limiter that keeps the sum under -1 dBFS however many sounds
// stack up, so nothing ever clips. Destroy it before the backend closes the device.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudio final : public AudioOutput {
public:
    // nullptr, with the reason in `error`, when no audio device is open.
    static std::unique_ptr<SdlAudio> create(std::string& error);
    ~SdlAudio() override;

    ClipHandle upload(const AudioClip& clip) override;
    bool keepsSamples() const override { return true; }
    void prepareRate(ClipHandle clip, float rate) override;
    void playMusic(ClipHandle clip, bool loop, float volume) override;
    void setMusicVolume(float volume) override;
    void stopMusic() override;
    VoiceId playEffect(ClipHandle clip, const EffectParams& params) override;
    void setEffectVolume(VoiceId voice, float volume) override;
    void stopEffect(VoiceId voice) override;
    void setMuted(bool muted) override;

    struct State;  // converted clips, voices and the limiter, kept out of this header

private:
    explicit SdlAudio(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
