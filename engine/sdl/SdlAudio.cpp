#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr size_t kVoices = 23;  // effects heard at once; a 24th takes the least important voice
// The master limiter keeps every sample under this (-1 dBFS), however many sounds stack up.
constexpr float kCeiling = 0.89f;
// How fast the limiter lets go again once the mix is quiet: about 0.2 s to recover 1 - 1/e.
constexpr float kReleaseSeconds = 0.2f;

// A playback rate in thousandths: rates are set once per player, so a few variants per clip.
int rateKey(float rate) { return static_cast<int>(std::lround(rate * 1000)); }

// Samples at the device's rate, 16-bit stereo interleaved: half the memory of floats, and the
// mixer adds them up in floats.
using Pcm = std::vector<int16_t>;

// Each copy has an address of its own, which playing voices keep while clips are added.
struct Clip {
    std::unique_ptr<Pcm> base;                                // nullptr: could not be loaded
    std::vector<std::pair<int, std::unique_ptr<Pcm>>> rates;  // rate key -> resampled copy
    std::shared_ptr<const MusicSource> source;                // a streamed piece instead
};

// Streamed music brought to the device's rate: the stream's frames are read ahead into `in` and
// played back by linear interpolation, `at` frames into it.
struct StreamPlayer {
    std::unique_ptr<MusicStream> stream;
    std::vector<float> in;  // interleaved stereo, `have` frames of it read
    size_t have = 0;
    double at = 0;
};

struct Voice {
    const Pcm* pcm = nullptr;  // nullptr: silent
    size_t frame = 0;
    float left = 1, right = 1;  // the volume on each side
    bool loop = false;
    int priority = 0;
    VoiceId id = 0;
};

}  // namespace

// What the audio thread reads (voices, music, volumes, the mute) is guarded by `lock`; the main
// thread holds it only to change a voice, never while converting a clip.
struct SdlAudio::State {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<Clip> clips;  // handle - 1; only the main thread adds to it
    std::mutex lock;
    std::array<Voice, kVoices> voices{};
    Voice music;
    StreamPlayer streamed;
    float musicVolume = 1;
    bool muted = false;
    VoiceId nextVoice = 1;
    float limiterGain = 1;
    float releaseStep = 0;       // per frame
    std::vector<float> mix;      // the audio thread's scratch, sized once

    bool convert(const Uint8* bytes, size_t size, SDL_AudioFormat srcFormat, int srcChannels, int srcRate,
                 Pcm& out) const;
    Clip* find(ClipHandle handle) { return handle >= 1 && handle <= clips.size() ? &clips[handle - 1] : nullptr; }
    const Pcm* pcmAt(ClipHandle handle, float rate);
    size_t freeVoice(int priority) const;
    void fill(Uint8* stream, int bytes);
    void mixVoice(Voice& v, size_t frames, float gain);
    void mixStream(float gain, size_t frames);
};

bool SdlAudio::State::convert(const Uint8* bytes, size_t size, SDL_AudioFormat srcFormat, int srcChannels,
                              int srcRate, Pcm& out) const {
    SDL_AudioStream* stream = SDL_NewAudioStream(srcFormat, static_cast<Uint8>(srcChannels), srcRate, AUDIO_S16SYS,
                                                 2, frequency);
    if (!stream) {
        logLine(std::string("audio: cannot convert a clip to the device rate (") + SDL_GetError() + ")");
        return false;
    }
    if (SDL_AudioStreamPut(stream, bytes, static_cast<int>(size)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
        int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
        out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(int16_t) : 0);
    }
    SDL_FreeAudioStream(stream);
    out.resize(out.size() / 2 * 2);  // whole frames
    return !out.empty();
}

const Pcm* SdlAudio::State::pcmAt(ClipHandle handle, float rate) {
    Clip* clip = find(handle);
    if (!clip || !clip->base) return nullptr;
    int key = rateKey(rate);
    if (key == 1000) return clip->base.get();
    for (auto& [k, pcm] : clip->rates)
        if (k == key) return pcm.get();
    // Reading the device copy as if recorded at rate x the device rate plays it that much faster.
    auto pcm = std::make_unique<Pcm>();
    if (!convert(reinterpret_cast<const Uint8*>(clip->base->data()), clip->base->size() * sizeof(int16_t),
                 AUDIO_S16SYS, 2, static_cast<int>(std::lround(frequency * rate)), *pcm))
        return nullptr;
    clip->rates.emplace_back(key, std::move(pcm));
    return clip->rates.back().second.get();
}

// A silent voice, else the least important (then oldest) one that is not more important than
// the newcomer; kVoices when every voice matters more.
size_t SdlAudio::State::freeVoice(int priority) const {
    size_t best = kVoices;
    for (size_t i = 0; i < kVoices; ++i) {
        const Voice& v = voices[i];
        if (!v.pcm) return i;
        if (v.priority > priority) continue;
        if (best == kVoices || v.priority < voices[best].priority ||
            (v.priority == voices[best].priority && v.id < voices[best].id))
            best = i;
    }
    return best;
}

void SdlAudio::State::mixVoice(Voice& v, size_t frames, float gain) {
    const size_t length = v.pcm->size() / 2;
    const int16_t* s = v.pcm->data();
    constexpr float kScale = 1.0f / 32768.0f;
    for (size_t i = 0; i < frames && v.pcm; ++i) {
        mix[2 * i] += s[2 * v.frame] * kScale * v.left * gain;
        mix[2 * i + 1] += s[2 * v.frame + 1] * kScale * v.right * gain;
        if (++v.frame < length) continue;
        v.frame = 0;
        if (!v.loop) v.pcm = nullptr;
    }
}

void SdlAudio::State::mixStream(float gain, size_t frames) {
    StreamPlayer& p = streamed;
    const double step = double(AudioClip::kSampleRate) / double(frequency);
    // The frames this block reads, and one more to interpolate toward.
    const size_t need = static_cast<size_t>(std::floor(p.at + step * double(frames))) + 2;
    if (p.in.size() < need * 2) p.in.resize(need * 2);  // once, for the device's buffer size
    if (p.have < need) {
        p.stream->read(p.in.data() + p.have * 2, need - p.have);
        p.have = need;
    }
    for (size_t i = 0; i < frames; ++i) {
        const double pos = p.at + step * double(i);
        const auto k = static_cast<size_t>(pos);
        const float f = static_cast<float>(pos - double(k));
        for (size_t ch = 0; ch < 2; ++ch)
            mix[2 * i + ch] += gain * (p.in[2 * k + ch] * (1 - f) + p.in[2 * k + 2 + ch] * f);
    }
    const double end = p.at + step * double(frames);
    const auto used = static_cast<size_t>(end);
    std::copy(p.in.begin() + static_cast<std::ptrdiff_t>(used * 2), p.in.begin() + static_cast<std::ptrdiff_t>(p.have * 2),
              p.in.begin());
    p.have -= used;
    p.at = end - double(used);
}

// The audio thread: every voice and the music added up in floats, then the limiter, then the
// device's format. The limiter takes its gain down at once to whatever keeps the loudest side of
// a frame under the ceiling, and lets it back up slowly, so stacked blasts are turned down
// instead of clipped and the music does not pump between them.
void SdlAudio::State::fill(Uint8* stream, int bytes) {
    const int sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
    const size_t frames = static_cast<size_t>(bytes / (sampleBytes * channels));
    if (mix.size() < frames * 2) mix.resize(frames * 2);  // once, for the device's buffer size
    std::fill(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0.0f);
    {
        std::lock_guard guard(lock);
        // Muted, everything plays on unheard, so it keeps its place in time.
        const float musicHeard = muted ? 0.0f : musicVolume;
        if (music.pcm) mixVoice(music, frames, musicHeard);
        if (streamed.stream) mixStream(musicHeard, frames);
        const float heard = muted ? 0.0f : 1.0f;
        for (Voice& v : voices)
            if (v.pcm) mixVoice(v, frames, heard);
    }
    for (size_t i = 0; i < frames; ++i) {
        float& l = mix[2 * i];
        float& r = mix[2 * i + 1];
        const float loudest = std::max(std::abs(l), std::abs(r));
        if (loudest * limiterGain > kCeiling) limiterGain = kCeiling / loudest;
        l *= limiterGain;
        r *= limiterGain;
        limiterGain = std::min(1.0f, limiterGain + (1 - limiterGain) * releaseStep);
    }
    for (size_t i = 0; i < frames; ++i) {
        for (int ch = 0; ch < channels; ++ch) {
            // A mono device hears both sides; a device of more channels hears them on its first two.
            const float x = channels == 1 ? 0.5f * (mix[2 * i] + mix[2 * i + 1]) : ch < 2 ? mix[2 * i + ch] : 0.0f;
            Uint8* at = stream + (i * static_cast<size_t>(channels) + static_cast<size_t>(ch)) * static_cast<size_t>(sampleBytes);
            if (format == AUDIO_F32SYS) {
                std::memcpy(at, &x, sizeof x);
            } else if (format == AUDIO_S16SYS) {
                const auto s = static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
                std::memcpy(at, &s, sizeof s);
            }
        }
    }
}

namespace {

void mixInto(void* state, Uint8* stream, int bytes) { static_cast<SdlAudio::State*>(state)->fill(stream, bytes); }

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::create(std::string& error) {
    auto state = std::make_unique<State>();
    if (Mix_QuerySpec(&state->frequency, &state->format, &state->channels) == 0) {
        error = std::string("no audio device is open (") + Mix_GetError() + ")";
        return nullptr;
    }
    if (state->format != AUDIO_S16SYS && state->format != AUDIO_F32SYS) {
        error = "the audio device takes neither 16-bit nor float samples";
        return nullptr;
    }
    state->releaseStep = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(state->frequency)));
    // The mixer's own channels stay unused: everything is mixed here, where the sum can be
    // limited before it reaches the device.
    Mix_HookMusic(&mixInto, state.get());
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(state)));
}

SdlAudio::SdlAudio(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudio::~SdlAudio() {
    // Returns once the audio thread is out of the callback: the state may go.
    Mix_HookMusic(nullptr, nullptr);
}

ClipHandle SdlAudio::upload(const AudioClip& clip) {
    if (clip.source()) {
        Clip streamed;
        streamed.source = clip.source();
        state_->clips.push_back(std::move(streamed));
        return static_cast<ClipHandle>(state_->clips.size());
    }
    // A silent or released clip is played as silence of its length.
    std::vector<float> silence;
    if (!clip.holdsSamples()) silence.resize(clip.frames() * AudioClip::kChannels);
    const std::vector<float>& samples = clip.holdsSamples() ? clip.samples() : silence;
    Clip converted;
    converted.base = std::make_unique<Pcm>();
    if (!state_->convert(reinterpret_cast<const Uint8*>(samples.data()), samples.size() * sizeof(float), AUDIO_F32SYS,
                         AudioClip::kChannels, AudioClip::kSampleRate, *converted.base)) {
        converted.base.reset();
        logLine("audio: clip \"" + clip.name() + "\" could not be loaded; it stays silent");
    }
    state_->clips.push_back(std::move(converted));
    return static_cast<ClipHandle>(state_->clips.size());
}

void SdlAudio::prepareRate(ClipHandle clip, float rate) { state_->pcmAt(clip, rate); }

void SdlAudio::playMusic(ClipHandle clip, bool loop, float volume) {
    const Clip* found = state_->find(clip);
    // A streamed piece starts making its music now, before the audio thread first asks for it.
    std::unique_ptr<MusicStream> stream = found && found->source ? found->source->open() : nullptr;
    const Pcm* pcm = stream ? nullptr : state_->pcmAt(clip, 1);
    {
        std::lock_guard guard(state_->lock);
        state_->music = Voice{pcm, 0, 1, 1, loop, 0, 0};
        std::swap(state_->streamed.stream, stream);
        state_->streamed.have = 0;
        state_->streamed.at = 0;
        state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    }
    // The piece that played ends here, off the audio thread's lock.
    stream.reset();
}

void SdlAudio::setMusicVolume(float volume) {
    std::lock_guard guard(state_->lock);
    state_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudio::stopMusic() {
    std::unique_ptr<MusicStream> stream;
    {
        std::lock_guard guard(state_->lock);
        state_->music.pcm = nullptr;
        std::swap(state_->streamed.stream, stream);
    }
}

VoiceId SdlAudio::playEffect(ClipHandle clip, const EffectParams& params) {
    const Pcm* pcm = state_->pcmAt(clip, params.rate);
    if (!pcm) return 0;
    std::lock_guard guard(state_->lock);
    const size_t slot = state_->freeVoice(params.priority);
    if (slot == kVoices) return 0;
    const VoiceId id = state_->nextVoice++;
    const float volume = std::clamp(params.volume, 0.0f, 1.0f), pan = std::clamp(params.pan, -1.0f, 1.0f);
    // A balance: the far side fades, the near side keeps the sound as made.
    state_->voices[slot] = Voice{pcm, 0, volume * std::min(1.0f, 1 - pan), volume * std::min(1.0f, 1 + pan),
                                 params.loop, params.priority, id};
    return id;
}

void SdlAudio::setEffectVolume(VoiceId voice, float volume) {
    std::lock_guard guard(state_->lock);
    for (Voice& v : state_->voices)
        if (v.pcm && v.id == voice && voice != 0) {
            // Keeps the balance: both sides scale alike.
            const float was = std::max(v.left, v.right), now = std::clamp(volume, 0.0f, 1.0f);
            v.left = was > 0 ? v.left * now / was : now;
            v.right = was > 0 ? v.right * now / was : now;
        }
}

void SdlAudio::stopEffect(VoiceId voice) {
    std::lock_guard guard(state_->lock);
    for (Voice& v : state_->voices)
        if (v.pcm && v.id == voice && voice != 0) v.pcm = nullptr;
}

void SdlAudio::setMuted(bool muted) {
    std::lock_guard guard(state_->lock);
    state_->muted = muted;
}

}  // namespace engine
