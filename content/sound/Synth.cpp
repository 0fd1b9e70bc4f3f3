/*
 * Implements the longer steps of the synthesis kit, from single samples to whole buffers.
 * Oscillators, filters and envelopes are called sample by sample, while echo, reverb and
 * normalising rework a finished buffer in place, and ToClip turns the result into a clip. The
 * in-place steps never lengthen a buffer, so a tail needs silent frames already waiting at the
 * end. Filters and delay lines carry state from one sample to the next, so samples must go through
 * them in time order.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace sound {

// What runs past the end is dropped: 50 frames mixed at offset 80 into a buffer of 100 add only
// 20. The parameter `gain` hides the member of that name, so the buffer's own level is not
// applied.
void Buffer::Mix(const Buffer& other, size_t offset, float gain) {
    if (offset >= Frames()) return;
    size_t n = std::min(other.Frames(), Frames() - offset);
    for (size_t i = 0; i < n; ++i) {
        left[offset + i] += gain * other.left[i];
        right[offset + i] += gain * other.right[i];
    }
}

namespace {

// The step correction at a waveform's jump, t in cycles, dt the phase step.
float PolyBlep(float t, float dt) {
    // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1. A
    // saw at t = 0 thus gives -1 + 1 = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Osc::Saw(float hz) {
    float dt = hz / kRate;
    float t = Advance(hz);
    return 2 * t - 1 - PolyBlep(t, dt);
}

float Osc::Pulse(float hz, float width) {
    float dt = hz / kRate;
    float t = Advance(hz);
    float v = t < width ? 1.0f : -1.0f;
    v += PolyBlep(t, dt);
    // The falling edge sits at t = width, so the phase is shifted to put that edge at 0: with
    // width 0.25, t = 0.25 gives u = 1, which wraps to 0. It is subtracted because this edge goes
    // down, while the one at 0 goes up.
    float u = t + 1 - width;
    v -= PolyBlep(u - std::floor(u), dt);
    return v;
}

void Svf::Set(float cutoffHz, float q) {
    // The tangent shoots up towards half the sample rate, so the cutoff stops at 0.45 of the rate.
    // Only coefficients change here; the filter's memory stays, so the cutoff can move during a
    // note.
    float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
    float g = std::tan(kPi * fc / kRate);
    k_ = 1 / std::max(q, 0.05f);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Adsr(float t, float gate, float attack, float decay, float sustain, float release) {
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1 - (1 - sustain) * (u / decay);
        return sustain;
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    float r = t - gate;
    if (r >= release) return 0;
    // The release starts from the level reached at the gate, even in mid-attack: a gate of 0.05 s
    // with an attack of 0.1 s fades from 0.5, not from 1, so there is no jump.
    return held(gate) * (1 - r / release);
}

void Echo(Buffer& b, float delay, float feedback, float wet) {
    size_t d = FramesFor(delay);
    if (d == 0 || d >= b.Frames()) return;
    std::vector<float> l(d), r(d);  // the delay lines
    OnePole toneL, toneR;
    toneL.Set(3500);
    toneR.Set(3500);
    size_t pos = 0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        // Both outputs are read before their slots are overwritten, which makes the delay exactly
        // d frames. The input enters the left line only, so repeats come left at d, right at 2d
        // scaled by `feedback`, then left at 3d scaled by its square.
        float outL = l[pos], outR = r[pos];
        // Ping-pong: what comes out of one side goes back in on the other.
        l[pos] = toneL.Low(b.left[i] * 0.5f + b.right[i] * 0.5f + outR * feedback);
        r[pos] = toneR.Low(outL * feedback);
        b.left[i] += wet * outL;
        b.right[i] += wet * outR;
        if (++pos == d) pos = 0;
    }
}

namespace {

class Comb {
public:
    explicit Comb(size_t size) : line_(size) {}
    float Tick(float x, float feedback, float damp) {
        float y = line_[pos_];
        // A low-pass inside the loop, so each trip round loses more treble; a `damp` of 0 passes
        // the sample unchanged.
        store_ = y * (1 - damp) + store_ * damp;
        line_[pos_] = x + store_ * feedback;
        if (++pos_ == line_.size()) pos_ = 0;
        return y;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    float store_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t size) : line_(size) {}
    float Tick(float x) {
        float y = line_[pos_];
        line_[pos_] = x + y * 0.5f;
        if (++pos_ == line_.size()) pos_ = 0;
        return y - x;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
};

// Delay lengths in samples at 48 kHz, mutually prime-ish so the echoes never line up.
constexpr std::array<size_t, 6> kCombs{1214, 1293, 1390, 1476, 1548, 1622};
constexpr std::array<size_t, 3> kAllpasses{605, 480, 371};
constexpr size_t kSpread = 25;  // the right side's lines are this much longer

struct ReverbSide {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    explicit ReverbSide(size_t spread) {
        for (size_t n : kCombs) combs.emplace_back(n + spread);
        for (size_t n : kAllpasses) allpasses.emplace_back(n + spread);
    }
    float Tick(float x, float feedback, float damp) {
        float sum = 0;
        // The combs all hear the same input and their outputs are summed; the all-passes then run
        // one after another to thicken the echoes.
        for (Comb& c : combs) sum += c.Tick(x, feedback, damp);
        for (Allpass& a : allpasses) sum = a.Tick(sum);
        return sum;
    }
};

}  // namespace

void Reverb(Buffer& b, const ReverbParams& p) {
    ReverbSide left(0), right(kSpread);
    // Feedback stays between 0.7 and 0.98, below 1, so the tail always dies away; a room of 0.7
    // gives 0.896.
    float feedback = 0.7f + 0.28f * std::clamp(p.room, 0.0f, 1.0f);
    float damp = 0.4f * std::clamp(p.damp, 0.0f, 1.0f);
    float gain = 0.015f;  // input scale of the comb bank
    // At width 1 each side hears only its own tail; at width 0 both get the same half-and-half
    // mix.
    float w1 = p.wet * (p.width / 2 + 0.5f), w2 = p.wet * ((1 - p.width) / 2);
    for (size_t i = 0; i < b.Frames(); ++i) {
        float in = (b.left[i] + b.right[i]) * gain;
        float l = left.Tick(in, feedback, damp);
        float r = right.Tick(in, feedback, damp);
        b.left[i] += l * w1 + r * w2;
        b.right[i] += r * w1 + l * w2;
    }
}

float Peak(const Buffer& b) {
    float m = 0;
    for (size_t i = 0; i < b.Frames(); ++i) m = std::max({m, std::abs(b.left[i]), std::abs(b.right[i])});
    return m;
}

float Rms(const Buffer& b) {
    if (b.Frames() == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < b.Frames(); ++i) sum += double(b.left[i]) * b.left[i] + double(b.right[i]) * b.right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * b.Frames())));
}

void Normalise(Buffer& b, float targetRms, float ceiling) {
    float r = Rms(b), pk = Peak(b);
    assert(r > 0 && "a sound rendered silent");
    if (r <= 0) return;
    // With an RMS of 0.1, a target of 0.2, a peak of 0.6 and a ceiling of 0.9, the gains are 2 and
    // 1.5, so 1.5 is used and the target is not reached.
    float g = std::min(targetRms / r, ceiling / pk);
    for (size_t i = 0; i < b.Frames(); ++i) {
        b.left[i] *= g;
        b.right[i] *= g;
    }
}

engine::AudioClip ToClip(std::string name, const Buffer& b) {
    std::vector<float> samples(b.Frames() * 2);
    for (size_t i = 0; i < b.Frames(); ++i) {
        samples[2 * i] = b.left[i];
        samples[2 * i + 1] = b.right[i];
    }
    return engine::AudioClip(std::move(name), std::move(samples));
}

}  // namespace sound
