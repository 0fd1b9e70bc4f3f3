/*
 * Starts voices for one sound on the AudioSystem's current output, using a copy of the stored
 * parameters with the pan of that play. Setting the sound or the rate readies the output
 * beforehand.
 */
#include "engine/audio/EffectPlayer.h"

#include <cassert>

#include "engine/audio/AudioSystem.h"

namespace engine {

EffectPlayer::~EffectPlayer() { stop(); }

void EffectPlayer::setSound(AudioClipPtr clip) {
    clip_ = std::move(clip);
    AudioSystem& audio = scene().service<AudioSystem>();
    handle_ = audio.handleFor(clip_);
    if (handle_ && params_.rate != 1) audio.output().prepareRate(handle_, params_.rate);
}

void EffectPlayer::setRate(float rate) {
    assert(rate > 0 && "a playback rate must be positive");
    params_.rate = rate;
    if (handle_ && rate != 1) scene().service<AudioSystem>().output().prepareRate(handle_, rate);
}

void EffectPlayer::play(float tPan) {
    if (!clip_ || !activeInHierarchy()) return;
    AudioSystem& audio = scene().service<AudioSystem>();
    // The handle belongs to the output it was uploaded to; a new output needs the clip again.
    handle_ = audio.handleFor(clip_);
    // Ends the previous looping voice only; one-shots left loopVoice_ at 0, so they overlap.
    stop();
    EffectParams params = params_;
    params.pan = tPan;
    VoiceId voice = audio.output().playEffect(handle_, params);
    // A one-shot's id is dropped, so a later stop() cannot cut it short.
    if (params_.loop) loopVoice_ = voice;
}

void EffectPlayer::stop() {
    if (!loopVoice_) return;
    scene().service<AudioSystem>().output().stopEffect(loopVoice_);
    loopVoice_ = 0;
}

}  // namespace engine
