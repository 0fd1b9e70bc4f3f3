/*
 * Fills a bank of clips indexed by effect number: in one go across threads, one effect per call,
 * or as silence of the same shape. Both audible routes take a named effect through RenderEffect,
 * MatchEffect and ToClip in that order, so its level is settled before the samples are
 * interleaved. An index without a name gets a null clip, which keeps the later effects at their
 * own numbers. Music is not rendered here: a piece becomes a clip with its round's length and a
 * PieceSource to open.
 */
#include "content/sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "content/sound/PieceStream.h"
#include "engine/app/Threads.h"

namespace sound {

namespace {

// Effects are matched on their loudest moment, so a short blip and a long blast feel alike;
// the peak never passes -1 dBFS.
constexpr float kEffectLoudness = 0.3f;
constexpr float kCeiling = 0.89f;

// Slides the window by adding the newest frame's energy and subtracting the one that just left, so
// a longer window costs no more. The sum is a double to keep the rounding error of all those
// subtractions small.
float WindowRms(const std::vector<float>& l, const std::vector<float>& r, size_t frames) {
    const size_t window = FramesFor(0.05);
    if (frames == 0) return 0;
    double sum = 0, best = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += double(l[i]) * l[i] + double(r[i]) * r[i];
        if (i >= window) sum -= double(l[i - window]) * l[i - window] + double(r[i - window]) * r[i - window];
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length: at 48 kHz, 1200 frames are
    // divided by 1200, not 2400.
    size_t n = std::min(window, frames);
    return static_cast<float>(std::sqrt(std::max(best, 0.0) / (2.0 * n)));
}

// The smaller of two gains wins. With loudness 0.1 and peak 0.5 they are 3 and 1.78, so the peak
// decides and the loudness ends near 0.18, under the target. A silent buffer is left as it is,
// since either division would be by zero.
void MatchEffect(Buffer& b) {
    float loud = WindowRms(b.left, b.right, b.Frames());
    float pk = Peak(b);
    if (loud <= 0 || pk <= 0) return;
    float g = std::min(kEffectLoudness / loud, kCeiling / pk);
    for (size_t i = 0; i < b.Frames(); ++i) {
        b.left[i] *= g;
        b.right[i] *= g;
    }
}

// Runs every job once, spread over `threads` workers.
void RunAll(std::vector<std::function<void()>>& jobs, unsigned threads) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic increment gives each index to one thread; a thread that draws an index past
        // the last job stops.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    // The caller works too, so a count of 1 starts no extra thread. The joins must follow, because
    // the workers use `next` and `jobs` by reference.
    worker();
    for (std::thread& t : pool) t.join();
}

}  // namespace

SoundBank RenderSoundBank(unsigned threads) {
    if (threads == 0) threads = engine::usableCores();
    // Sized before the jobs run, so each writes its own element without a lock.
    std::vector<Buffer> effects(kEffectCount);
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < kEffectCount; ++i)
        if (kEffectNames[static_cast<size_t>(i)])
            jobs.push_back([&effects, i] {
                effects[static_cast<size_t>(i)] = RenderEffect(i);
                MatchEffect(effects[static_cast<size_t>(i)]);
            });
    RunAll(jobs, threads);

    SoundBank bank;
    for (int i = 0; i < kEffectCount; ++i) {
        const char* name = kEffectNames[static_cast<size_t>(i)];
        bank.effects.push_back(name ? std::make_shared<engine::AudioClip>(ToClip(name, effects[static_cast<size_t>(i)]))
                                    : nullptr);
    }
    // The pieces are made as they play.
    for (const MusicPiece& piece : MusicPieces())
        bank.music.push_back(std::make_shared<engine::AudioClip>(piece.name, FramesFor(piece.RoundSeconds()),
                                                                 std::make_shared<PieceSource>(piece)));
    return bank;
}

// The effects one at a time, in index order; the pieces, made as they play, come with the last.
struct SoundBankRendering::State {
    SoundBank bank;
    int effect = 0;
    int done = 0;
    int total = 0;
};

SoundBankRendering::SoundBankRendering() : mState(std::make_unique<State>()) {
    State& s = *mState;
    for (const char* name : kEffectNames) s.total += name ? 1 : 0;
    s.bank.effects.resize(size_t(kEffectCount));
}

SoundBankRendering::~SoundBankRendering() = default;

int SoundBankRendering::PartCount() const { return mState->total; }
int SoundBankRendering::PartsDone() const { return mState->done; }
bool SoundBankRendering::Done() const { return mState->done >= mState->total; }

void SoundBankRendering::RenderNextPart() {
    State& s = *mState;
    // Without this return, the search below would run off the end of the name table after the last
    // named effect.
    if (Done()) return;
    while (!kEffectNames[size_t(s.effect)]) ++s.effect;
    const size_t i = size_t(s.effect++);
    Buffer effect = RenderEffect(int(i));
    MatchEffect(effect);
    s.bank.effects[i] = std::make_shared<engine::AudioClip>(ToClip(kEffectNames[i], effect));
    // Only the call that finishes the last effect goes on to add the music, so it is added once.
    if (++s.done < s.total) return;
    for (const MusicPiece& piece : MusicPieces())
        s.bank.music.push_back(std::make_shared<engine::AudioClip>(piece.name, FramesFor(piece.RoundSeconds()),
                                                                   std::make_shared<PieceSource>(piece)));
}

// Moves the bank out and leaves the counters as they were, so Done() stays true: call it once.
SoundBank SoundBankRendering::Take() {
    assert(Done());
    return std::move(mState->bank);
}

SoundBank SilentSoundBank() {
    auto silent = [](const char* name, double seconds) {
        return std::make_shared<engine::AudioClip>(name, FramesFor(seconds));
    };
    SoundBank bank;
    for (const char* name : kEffectNames) bank.effects.push_back(name ? silent(name, 0.5) : nullptr);
    for (const MusicPiece& piece : MusicPieces()) bank.music.push_back(silent(piece.name, piece.RoundSeconds()));
    return bank;
}

float LoudestWindowRms(const engine::AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    std::vector<float> l(clip.frames()), r(clip.frames());
    for (size_t i = 0; i < clip.frames(); ++i) {
        l[i] = s[2 * i];
        r[i] = s[2 * i + 1];
    }
    return WindowRms(l, r, clip.frames());
}

float PeakOf(const engine::AudioClip& clip) {
    float m = 0;
    for (float x : clip.samples()) m = std::max(m, std::abs(x));
    return m;
}

}  // namespace sound
