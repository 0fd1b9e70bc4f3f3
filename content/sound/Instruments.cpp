#include "content/sound/Instruments.h"

#include <algorithm>

namespace sound {

namespace {

constexpr size_t kControlStep = 16;  // filter cutoffs follow their envelopes at this many samples

size_t frameAt(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

// Frames a note occupies in the buffer: from its start to the end of its tail, clipped.
size_t noteFrames(const Buffer& b, size_t first, float seconds) {
    if (first >= b.frames()) return 0;
    return std::min(framesFor(seconds), b.frames() - first);
}

}  // namespace

void brass(Buffer& b, double start, float gate, float note, float vel, float pan, float bright) {
    const float release = 0.12f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, gate + release);
    float hz = noteHz(note);
    Osc a(0.0f), c(0.37f), sub(0.5f), vib;
    Svf filter;
    Noise breath(static_cast<uint32_t>(note * 7919) + 17);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // Brass speaks slightly flat and bends up to the note, then sings with a late vibrato.
        float scoop = -0.02f * decay60(t, 0.06f);
        float vibrato = 0.005f * smoothRise(t - 0.18f, 0.25f) * vib.sine(5.6f);
        float f = hz * (1 + scoop + vibrato);
        float x = 0.5f * a.saw(f * 1.003f) + 0.5f * c.saw(f * 0.997f) + 0.25f * sub.pulse(f * 0.5f, 0.4f);
        x += 0.04f * breath.white() * decay60(t, 0.05f);
        if (i % kControlStep == 0) {
            float open = smoothRise(t, 0.05f) * (0.55f + 0.45f * decay60(t, 0.5f));
            filter.set(hz * (1.2f + 7.0f * bright * open * vel), 0.75f);
        }
        float env = adsr(t, gate, 0.025f, 0.18f, 0.78f, release);
        b.add(first + i, filter.tick(x).low * env * vel, pan);
    }
}

void tuba(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.1f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, gate + release);
    float hz = noteHz(note);
    Osc a, s;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = 0.6f * a.saw(hz) + 0.7f * s.sine(hz);
        if (i % kControlStep == 0) filter.set(hz * (2.0f + 5.0f * decay60(t, 0.25f)), 0.7f);
        float env = adsr(t, gate, 0.02f, 0.12f, 0.7f, release);
        b.add(first + i, filter.tick(x).low * env * vel, pan);
    }
}

void pickBass(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.06f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, gate + release);
    float hz = noteHz(note);
    Osc a, p(0.25f), s;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = 0.55f * a.saw(hz) + 0.35f * p.pulse(hz, 0.3f) + 0.6f * s.sine(hz * 0.5f);
        if (i % kControlStep == 0) filter.set(hz * (1.5f + 14.0f * decay60(t, 0.22f)), 1.4f);
        float env = adsr(t, gate, 0.004f, 0.15f, 0.75f, release);
        // A soft saturation gives it the grit of a driven amplifier.
        float y = std::tanh(1.8f * filter.tick(x).low);
        b.add(first + i, y * env * vel, pan);
    }
}

void glock(Buffer& b, double start, float note, float vel, float pan) {
    const float ring = 1.4f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, ring);
    float hz = noteHz(note);
    Osc p1, p2, p3;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = p1.sine(hz) * decay60(t, ring) + 0.35f * p2.sine(hz * 2.756f) * decay60(t, 0.45f) +
                  0.18f * p3.sine(hz * 5.404f) * decay60(t, 0.18f);
        b.add(first + i, x * smoothRise(t, 0.002f) * vel, pan);
    }
}

void reedLead(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.09f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, gate + release);
    float hz = noteHz(note);
    Osc a, c(0.21f), vib, pwm;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = hz * (1 + 0.006f * smoothRise(t - 0.12f, 0.2f) * vib.sine(6.0f));
        float width = 0.32f + 0.1f * pwm.sine(0.9f);
        float x = 0.6f * a.pulse(f, width) + 0.4f * c.saw(f * 1.004f);
        if (i % kControlStep == 0) filter.set(hz * (2.5f + 4.0f * decay60(t, 0.3f)), 1.1f);
        float env = adsr(t, gate, 0.012f, 0.1f, 0.8f, release);
        b.add(first + i, filter.tick(x).low * env * vel, pan);
    }
}

void kick(Buffer& b, double start, float vel, float pan) {
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, 0.45f);
    Osc body;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = 48 + 110 * decay60(t, 0.08f);
        float x = body.sine(f) * decay60(t, 0.42f) + 0.3f * decay60(t, 0.004f);
        b.add(first + i, std::tanh(1.5f * x) * vel, pan);
    }
}

void snare(Buffer& b, double start, float vel, float pan, uint32_t seed) {
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, 0.32f);
    Noise noise(seed * 2654435761u + 1);
    Osc t1, t2;
    Svf band;
    band.set(3200, 0.6f);
    OnePole low;
    low.set(500);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float w = noise.white();
        // The snares: bright noise with its rumble taken out; the shell: two short tones.
        float wires = (band.tick(w).band * 0.8f + low.high(w) * 0.35f) * decay60(t, 0.28f);
        float shell = (0.6f * t1.sine(190) + 0.35f * t2.sine(330)) * decay60(t, 0.09f);
        b.add(first + i, (wires + shell) * vel, pan);
    }
}

void hat(Buffer& b, double start, float vel, float pan, bool open, uint32_t seed) {
    const float length = open ? 0.35f : 0.06f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, length);
    Noise noise(seed * 747796405u + 3);
    OnePole h1, h2;
    h1.set(6500);
    h2.set(6500);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = h2.high(h1.high(noise.white()));
        b.add(first + i, x * decay60(t, length) * vel, pan);
    }
}

void crash(Buffer& b, double start, float vel, float pan, uint32_t seed) {
    const float length = 2.2f;
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, length);
    Noise noise(seed * 2891336453u + 5);
    OnePole h1;
    h1.set(3500);
    Svf shimmer;
    shimmer.set(7500, 0.8f);
    Osc m1, m2;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float w = noise.white();
        // Two ringing square partials multiplied together give the metal its clang.
        float metal = m1.pulse(587) * m2.pulse(845) * 0.25f;
        float x = h1.high(w) * 0.7f + shimmer.tick(w + metal).band * 0.6f;
        b.add(first + i, x * decay60(t, length) * smoothRise(t, 0.003f) * vel, pan);
    }
}

void tom(Buffer& b, double start, float note, float vel, float pan) {
    size_t first = frameAt(start);
    size_t n = noteFrames(b, first, 0.4f);
    float hz = noteHz(note);
    Osc body;
    Noise noise(static_cast<uint32_t>(note) * 31u + 7);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = hz * (1 + 0.5f * decay60(t, 0.06f));
        float x = body.sine(f) * decay60(t, 0.38f) + 0.15f * noise.white() * decay60(t, 0.03f);
        b.add(first + i, x * vel, pan);
    }
}

}  // namespace sound
