// The headless audio output: plays nothing and records every request, so tests can check what
// the player would have heard, and in which order.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class NullAudioOutput : public AudioOutput {
public:
    enum class Kind { PlayMusic, StopMusic, PlayEffect, StopEffect };

    struct Event {
        Kind kind;
        std::string clip;  // the clip's name; empty for the stops
        bool loop = false;
        float volume = 1;
        float rate = 1;
        int priority = 0;
        float pan = 0;
        VoiceId voice = 0;
    };

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Name of the music piece playing (empty when stopped), as the last requests left it.
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    bool muted() const { return muted_; }
    // Names of the clips uploaded so far, in upload order.
    const std::vector<std::string>& uploads() const { return names_; }

    ClipHandle upload(const AudioClip& clip) override;
    void playMusic(ClipHandle clip, bool loop, float volume) override;
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    void stopMusic() override;
    VoiceId playEffect(ClipHandle clip, const EffectParams& params) override;
    void setEffectVolume(VoiceId, float) override {}
    void stopEffect(VoiceId voice) override;
    void setMuted(bool muted) override { muted_ = muted; }

private:
    const std::string& nameOf(ClipHandle clip) const;

    std::vector<std::string> names_;  // handle - 1 -> clip name
    std::vector<Event> events_;
    std::string music_;
    float musicVolume_ = 1;
    bool muted_ = false;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
