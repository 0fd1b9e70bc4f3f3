/*
 * Plays one clip through the AudioSystem's current output, on the music channel or on an effect
 * voice. play() records the clip, loop flag and clock time it started with, and isPlaying() works
 * from those, since the output is never asked.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() { stop(); }

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (!isPlaying()) return;
    AudioSystem& audio = scene().service<AudioSystem>();
    if (!music_) audio.output().setEffectVolume(voice_, volume_);
    else if (audio.ownsMusic(id())) audio.output().setMusicVolume(volume_);
}

void AudioSource::play() {
    if (!clip_ || !activeInHierarchy()) return;
    // Must come before voice_ is overwritten, or the old voice could no longer be stopped.
    stop();
    AudioSystem& audio = scene().service<AudioSystem>();
    ClipHandle handle = audio.handleFor(clip_);
    if (music_) {
        audio.output().playMusic(handle, loop_, volume_);
        audio.setMusicOwner(id());
    } else {
        EffectParams params;
        params.volume = volume_;
        params.loop = loop_;
        voice_ = audio.output().playEffect(handle, params);
    }
    playingClip_ = clip_;
    playingLoop_ = loop_;
    playing_ = true;
    startedAt_ = audio.clock();
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    AudioSystem& audio = scene().service<AudioSystem>();
    if (!music_) {
        audio.output().stopEffect(voice_);
        voice_ = 0;
    } else if (audio.ownsMusic(id())) {
        audio.output().stopMusic();
        audio.setMusicOwner({});
    }
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // Another source may have taken the music channel; playing_ is still true here then.
    if (music_ && !scene().service<AudioSystem>().ownsMusic(id())) return false;
    if (playingLoop_) return true;
    // A clip of length 2 started at clock 10 counts as playing until the clock reaches 12.
    return scene().service<AudioSystem>().clock() - startedAt_ < playingClip_->length();
}

}  // namespace engine
