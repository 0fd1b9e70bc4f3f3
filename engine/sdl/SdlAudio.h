// The desktop audio output: plays clips through SDL_mixer on the device the SDL backend opened.
// Clips are converted once to the device's format and kept as mixer chunks. Music plays on a
// reserved mixer channel, looped by the mixer itself, so a loop has no gap; effects take any of
// the other channels. Destroy it before the backend closes the device.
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

    struct State;  // mixer chunks and channel bookkeeping, kept out of this header

private:
    explicit SdlAudio(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
