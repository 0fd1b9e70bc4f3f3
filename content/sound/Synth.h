// The building blocks every sound of the game is made from: stereo buffers, oscillators,
// deterministic noise, envelopes, filters, and the whole-buffer echo, reverb and loudness steps.
// Everything is plain arithmetic on floats, so a sound renders the same on every run.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sound {

constexpr int kRate = engine::AudioClip::kSampleRate;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

inline size_t FramesFor(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
// Equal temperament, A4 (note 69) = 440 Hz.
inline float NoteHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

struct Buffer {
    std::vector<float> left, right;
    // What Add scales every sample by: the level of the part of the band being played into it.
    float gain = 1;

    explicit Buffer(size_t frames = 0) : left(frames), right(frames) {}
    size_t Frames() const { return left.size(); }
    // Adds a mono sample placed by pan: -1 left, 0 centre, +1 right (equal power).
    void Add(size_t frame, float x, float pan) {
        if (frame >= left.size()) return;
        float a = (pan + 1) * (kPi / 4);
        left[frame] += gain * x * std::cos(a);
        right[frame] += gain * x * std::sin(a);
    }
    // Mixes `other` in at `offset` frames, scaled by `gain`.
    void Mix(const Buffer& other, size_t offset = 0, float gain = 1);
};

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
    float White() {  // [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// A phase accumulator; each call advances by one sample at the given frequency. The saw and
// pulse are band-limited at their edges, so high notes do not alias into hiss.
class Osc {
public:
    explicit Osc(float phase = 0) : phase_(phase) {}
    float Sine(float hz) { return std::sin(kTwoPi * Advance(hz)); }
    float Triangle(float hz) {
        float t = Advance(hz);
        return 4 * std::abs(t - 0.5f) - 1;
    }
    float Saw(float hz);
    float Pulse(float hz, float width = 0.5f);

private:
    float Advance(float hz) {
        float t = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return t;
    }
    float phase_;
};

// Two-pole state-variable filter (trapezoidal form, stable under fast cutoff changes). Set the
// cutoff every few samples; it costs a tangent.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float cutoffHz, float q);
    Out Tick(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    float ic1_ = 0, ic2_ = 0;
};

// One-pole smoothing: low-pass, and the high-pass that is what the low-pass leaves out.
class OnePole {
public:
    void Set(float cutoffHz) { a_ = 1 - std::exp(-kTwoPi * cutoffHz / kRate); }
    float Low(float x) { return z_ += a_ * (x - z_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 1, z_ = 0;
};

// Attack-decay-sustain-release level at time t for a note held `gate` seconds.
float Adsr(float t, float gate, float attack, float decay, float sustain, float release);
// Falls from 1 to 1/1000 (-60 dB) over `seconds`.
inline float Decay60(float t, float seconds) { return std::exp(-6.9078f * t / seconds); }
// 0 -> 1 over `seconds`, smooth at both ends.
inline float SmoothRise(float t, float seconds) {
    if (t >= seconds) return 1;
    if (t <= 0) return 0;
    float x = t / seconds;
    return x * x * (3 - 2 * x);
}

// Ping-pong echo: each repeat `delay` seconds later, `feedback` quieter, duller, other side.
void Echo(Buffer& b, float delay, float feedback, float wet);

struct ReverbParams {
    float room = 0.7f;   // 0..1, longer tail
    float damp = 0.4f;   // 0..1, darker tail
    float wet = 0.2f;
    float width = 1.0f;  // stereo spread of the tail
};
// A small hall: parallel damped combs into series all-passes, per side.
void Reverb(Buffer& b, const ReverbParams& p);

// Scales to `targetRms`, but never so far that the peak passes `ceiling`.
void Normalise(Buffer& b, float targetRms, float ceiling);
float Peak(const Buffer& b);
float Rms(const Buffer& b);

// Interleaves into a clip of the game's format.
engine::AudioClip ToClip(std::string name, const Buffer& b);

}  // namespace sound
