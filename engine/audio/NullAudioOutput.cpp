/*
 * Turns playback requests into events in call order and tracks the current music name and volume,
 * resolving handles to the clip names stored at upload.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioClip.h"

namespace engine {

ClipHandle NullAudioOutput::upload(const AudioClip& clip) {
    names_.push_back(clip.name());
    // The size after the push, so the first clip gets 1 and 0 stays free for no clip.
    return static_cast<ClipHandle>(names_.size());
}

const std::string& NullAudioOutput::nameOf(ClipHandle clip) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return clip >= 1 && clip <= names_.size() ? names_[clip - 1] : none;
}

void NullAudioOutput::playMusic(ClipHandle clip, bool loop, float volume) {
    music_ = nameOf(clip);
    musicVolume_ = volume;
    events_.push_back({Kind::PlayMusic, music_, loop, volume});
}

void NullAudioOutput::stopMusic() {
    music_.clear();
    events_.push_back({Kind::StopMusic, {}});
}

VoiceId NullAudioOutput::playEffect(ClipHandle clip, const EffectParams& p) {
    VoiceId voice = nextVoice_++;
    events_.push_back({Kind::PlayEffect, nameOf(clip), p.loop, p.volume, p.rate, p.priority, p.pan, voice});
    return voice;
}

void NullAudioOutput::stopEffect(VoiceId voice) {
    Event e{Kind::StopEffect, {}};
    e.voice = voice;
    events_.push_back(e);
}

}  // namespace engine
