#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kMixerChannels = 24;  // the music channel and 23 effect voices

int mixerVolume(float volume) {
    float v = std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// A playback rate in thousandths: rates are set once per player, so a few variants per clip.
int rateKey(float rate) { return static_cast<int>(std::lround(rate * 1000)); }

// Samples in the device's format, owned here: the mixer chunk only points at them.
struct Pcm {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;

    ~Pcm() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct Clip {
    std::unique_ptr<Pcm> base;
    std::vector<std::pair<int, std::unique_ptr<Pcm>>> rates;  // rate key -> resampled copy
};

struct Voice {
    VoiceId id = 0;
    int priority = 0;
};

}  // namespace

struct SdlAudio::State {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<Clip> clips;  // handle - 1
    std::vector<Voice> voices;  // by mixer channel
    VoiceId nextVoice = 1;

    // Converts `bytes` of `srcFormat`/`srcChannels` at `srcRate` into the device's format.
    std::unique_ptr<Pcm> convert(const Uint8* bytes, size_t size, SDL_AudioFormat srcFormat, int srcChannels,
                                 int srcRate) const;
    Clip* find(ClipHandle handle) { return handle >= 1 && handle <= clips.size() ? &clips[handle - 1] : nullptr; }
    Mix_Chunk* chunkAt(ClipHandle handle, float rate);
    int channelOf(VoiceId voice) const;
    int freeChannel(int priority) const;
};

std::unique_ptr<Pcm> SdlAudio::State::convert(const Uint8* bytes, size_t size, SDL_AudioFormat srcFormat,
                                              int srcChannels, int srcRate) const {
    SDL_AudioStream* stream = SDL_NewAudioStream(srcFormat, static_cast<Uint8>(srcChannels), srcRate, format,
                                                 static_cast<Uint8>(channels), frequency);
    if (!stream) {
        logLine(std::string("audio: cannot convert a clip to the device format (") + SDL_GetError() + ")");
        return nullptr;
    }
    auto pcm = std::make_unique<Pcm>();
    if (SDL_AudioStreamPut(stream, bytes, static_cast<int>(size)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        pcm->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, pcm->bytes.data(), static_cast<int>(pcm->bytes.size()));
        pcm->bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    if (pcm->bytes.empty()) return nullptr;
    pcm->chunk = Mix_QuickLoad_RAW(pcm->bytes.data(), static_cast<Uint32>(pcm->bytes.size()));
    if (!pcm->chunk) return nullptr;
    return pcm;
}

Mix_Chunk* SdlAudio::State::chunkAt(ClipHandle handle, float rate) {
    Clip* clip = find(handle);
    if (!clip || !clip->base) return nullptr;
    int key = rateKey(rate);
    if (key == 1000) return clip->base->chunk;
    for (auto& [k, pcm] : clip->rates)
        if (k == key) return pcm->chunk;
    // Reading the device copy as if recorded at rate x the device rate plays it that much faster.
    const Pcm& base = *clip->base;
    auto pcm = convert(base.bytes.data(), base.bytes.size(), format, channels,
                       static_cast<int>(std::lround(frequency * rate)));
    Mix_Chunk* chunk = pcm ? pcm->chunk : nullptr;
    if (pcm) clip->rates.emplace_back(key, std::move(pcm));
    return chunk;
}

int SdlAudio::State::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (int ch = kMusicChannel + 1; ch < static_cast<int>(voices.size()); ++ch)
        if (voices[ch].id == voice && Mix_Playing(ch)) return ch;
    return -1;
}

// A silent channel, else the one of the least important (then oldest) voice that is not more
// important than the newcomer; -1 when every voice matters more.
int SdlAudio::State::freeChannel(int priority) const {
    int best = -1;
    for (int ch = kMusicChannel + 1; ch < static_cast<int>(voices.size()); ++ch) {
        if (!Mix_Playing(ch)) return ch;
        const Voice& v = voices[ch];
        if (v.priority > priority) continue;
        if (best < 0 || v.priority < voices[best].priority ||
            (v.priority == voices[best].priority && v.id < voices[best].id))
            best = ch;
    }
    return best;
}

std::unique_ptr<SdlAudio> SdlAudio::create(std::string& error) {
    auto state = std::make_unique<State>();
    if (Mix_QuerySpec(&state->frequency, &state->format, &state->channels) == 0) {
        error = std::string("no audio device is open (") + Mix_GetError() + ")";
        return nullptr;
    }
    int allocated = Mix_AllocateChannels(kMixerChannels);
    Mix_ReserveChannels(1);  // the music channel is never handed out for an effect
    state->voices.resize(static_cast<size_t>(allocated));
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(state)));
}

SdlAudio::SdlAudio(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudio::~SdlAudio() {
    // The mixer must let go of every chunk before it is freed.
    Mix_HaltChannel(-1);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

ClipHandle SdlAudio::upload(const AudioClip& clip) {
    // A silent or released clip is played as silence of its length.
    std::vector<float> silence;
    if (!clip.holdsSamples()) silence.resize(clip.frames() * AudioClip::kChannels);
    const std::vector<float>& samples = clip.holdsSamples() ? clip.samples() : silence;
    auto pcm = state_->convert(reinterpret_cast<const Uint8*>(samples.data()), samples.size() * sizeof(float),
                               AUDIO_F32SYS, AudioClip::kChannels, AudioClip::kSampleRate);
    if (!pcm) logLine("audio: clip \"" + clip.name() + "\" could not be loaded; it stays silent");
    state_->clips.push_back(Clip{std::move(pcm), {}});
    return static_cast<ClipHandle>(state_->clips.size());
}

void SdlAudio::prepareRate(ClipHandle clip, float rate) { state_->chunkAt(clip, rate); }

void SdlAudio::playMusic(ClipHandle clip, bool loop, float volume) {
    Mix_HaltChannel(kMusicChannel);
    Mix_Chunk* chunk = state_->chunkAt(clip, 1);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, mixerVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudio::setMusicVolume(float volume) { Mix_Volume(kMusicChannel, mixerVolume(volume)); }

void SdlAudio::stopMusic() { Mix_HaltChannel(kMusicChannel); }

VoiceId SdlAudio::playEffect(ClipHandle clip, const EffectParams& params) {
    Mix_Chunk* chunk = state_->chunkAt(clip, params.rate);
    if (!chunk) return 0;
    int ch = state_->freeChannel(params.priority);
    if (ch < 0) return 0;
    Mix_HaltChannel(ch);
    Mix_Volume(ch, mixerVolume(params.volume));
    if (Mix_PlayChannel(ch, chunk, params.loop ? -1 : 0) < 0) return 0;
    VoiceId id = state_->nextVoice++;
    state_->voices[static_cast<size_t>(ch)] = {id, params.priority};
    return id;
}

void SdlAudio::setEffectVolume(VoiceId voice, float volume) {
    int ch = state_->channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

void SdlAudio::stopEffect(VoiceId voice) {
    int ch = state_->channelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::setMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace engine
