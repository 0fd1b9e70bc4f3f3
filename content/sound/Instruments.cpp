/*
 * Synthesises single notes and drum hits and adds them to a buffer that the caller owns. Each
 * player turns its start time into a frame, clips the note to the space left, then builds the
 * sound sample by sample: oscillators or noise, filters in most of them, an envelope, velocity,
 * and last Buffer::Add with the pan. Oscillators, filters and noise sources are locals, so a note
 * carries nothing over to the next one and overlapping notes meet only in the buffer.
 */
#include "content/sound/Instruments.h"

#include <algorithm>

namespace sound {

namespace {

// The sample counter of a note starts at 0, so the test against this step also sets the filter
// before its first Tick.
constexpr size_t kControlStep = 16;  // filter cutoffs follow their envelopes at this many samples

// A negative start is raised to 0 before the cast, since a negative double has no defined value as
// size_t; such a note begins at frame 0 and is not shortened. Adding 0.5 rounds to the nearest
// frame, so 99.6 becomes 100.
size_t FrameAt(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

// Frames a note occupies in the buffer: from its start to the end of its tail, clipped.
size_t NoteFrames(const Buffer& b, size_t first, float seconds) {
    // This has to come before the subtraction below: with unsigned sizes, a start past the end
    // would wrap round to a huge count.
    if (first >= b.Frames()) return 0;
    // In a buffer of 1000 frames, a 300-frame note that starts at frame 900 gets 100 frames.
    return std::min(FramesFor(seconds), b.Frames() - first);
}

}  // namespace

void Brass(Buffer& b, double start, float gate, float note, float vel, float pan, float bright) {
    // The release both lengthens the loop and goes to Adsr. The two must agree, or the tail is cut
    // off or the loop runs on after it.
    const float release = 0.12f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, gate + release);
    float hz = NoteHz(note);
    Osc a(0.0f), c(0.37f), sub(0.5f), vib;
    Svf filter;
    // The seed comes from the pitch alone, so a repeated note has the same breath: note 60 gives
    // 60 * 7919 + 17 = 475157.
    Noise breath(static_cast<uint32_t>(note * 7919) + 17);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // Brass speaks slightly flat and bends up to the note, then sings with a late vibrato.
        float scoop = -0.02f * Decay60(t, 0.06f);
        float vibrato = 0.005f * SmoothRise(t - 0.18f, 0.25f) * vib.Sine(5.6f);
        float f = hz * (1 + scoop + vibrato);
        // The saws sit 0.3% above and below the note. At 440 Hz that is 441.32 and 438.68 Hz, a
        // slow beat of about 2.6 per second; the pulse adds weight an octave down.
        float x = 0.5f * a.Saw(f * 1.003f) + 0.5f * c.Saw(f * 0.997f) + 0.25f * sub.Pulse(f * 0.5f, 0.4f);
        x += 0.04f * breath.White() * Decay60(t, 0.05f);
        if (i % kControlStep == 0) {
            float open = SmoothRise(t, 0.05f) * (0.55f + 0.45f * Decay60(t, 0.5f));
            // The cutoff is a multiple of the note's frequency, so high and low notes keep a
            // similar colour. Velocity counts here as well as in the level, which makes loud notes
            // brighter: with bright 1, open 1 and vel 0.8 the factor is 1.2 + 5.6 = 6.8, or 2992
            // Hz for a 440 Hz note.
            filter.Set(hz * (1.2f + 7.0f * bright * open * vel), 0.75f);
        }
        float env = Adsr(t, gate, 0.025f, 0.18f, 0.78f, release);
        b.Add(first + i, filter.Tick(x).low * env * vel, pan);
    }
}

void Tuba(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.1f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, gate + release);
    float hz = NoteHz(note);
    Osc a, s;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = 0.6f * a.Saw(hz) + 0.7f * s.Sine(hz);
        // The cutoff falls from about seven times the note's frequency towards twice, so the
        // attack has an edge and the held part stays round.
        if (i % kControlStep == 0) filter.Set(hz * (2.0f + 5.0f * Decay60(t, 0.25f)), 0.7f);
        float env = Adsr(t, gate, 0.02f, 0.12f, 0.7f, release);
        b.Add(first + i, filter.Tick(x).low * env * vel, pan);
    }
}

void PickBass(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.06f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, gate + release);
    float hz = NoteHz(note);
    Osc a, p(0.25f), s;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = 0.55f * a.Saw(hz) + 0.35f * p.Pulse(hz, 0.3f) + 0.6f * s.Sine(hz * 0.5f);
        // A wide, fast sweep, from about 15.5 times the note's frequency down towards 1.5 times,
        // makes the pluck.
        if (i % kControlStep == 0) filter.Set(hz * (1.5f + 14.0f * Decay60(t, 0.22f)), 1.4f);
        float env = Adsr(t, gate, 0.004f, 0.15f, 0.75f, release);
        // A soft saturation gives it the grit of a driven amplifier.
        float y = std::tanh(1.8f * filter.Tick(x).low);
        // Envelope and velocity come after the saturation, so soft notes and fading tails keep the
        // same grit as loud ones.
        b.Add(first + i, y * env * vel, pan);
    }
}

void Glock(Buffer& b, double start, float note, float vel, float pan) {
    const float ring = 1.4f;
    size_t first = FrameAt(start);
    // There is no gate: a struck bar cannot be held, so the ring time alone sets the length.
    size_t n = NoteFrames(b, first, ring);
    float hz = NoteHz(note);
    Osc p1, p2, p3;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // The higher a partial, the sooner it dies, so the strike is bright and the tail is close
        // to a pure sine.
        float x = p1.Sine(hz) * Decay60(t, ring) + 0.35f * p2.Sine(hz * 2.756f) * Decay60(t, 0.45f) +
                  0.18f * p3.Sine(hz * 5.404f) * Decay60(t, 0.18f);
        b.Add(first + i, x * SmoothRise(t, 0.002f) * vel, pan);
    }
}

void ReedLead(Buffer& b, double start, float gate, float note, float vel, float pan) {
    const float release = 0.09f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, gate + release);
    float hz = NoteHz(note);
    Osc a, c(0.21f), vib, pwm;
    Svf filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = hz * (1 + 0.006f * SmoothRise(t - 0.12f, 0.2f) * vib.Sine(6.0f));
        // The pulse width drifts slowly between 0.22 and 0.42, which keeps a held note from
        // sounding static.
        float width = 0.32f + 0.1f * pwm.Sine(0.9f);
        float x = 0.6f * a.Pulse(f, width) + 0.4f * c.Saw(f * 1.004f);
        if (i % kControlStep == 0) filter.Set(hz * (2.5f + 4.0f * Decay60(t, 0.3f)), 1.1f);
        float env = Adsr(t, gate, 0.012f, 0.1f, 0.8f, release);
        b.Add(first + i, filter.Tick(x).low * env * vel, pan);
    }
}

void Kick(Buffer& b, double start, float vel, float pan) {
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, 0.45f);
    Osc body;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // The pitch drops from about 158 Hz to 48 Hz within the first tenth of a second, which is
        // heard as the punch.
        float f = 48 + 110 * Decay60(t, 0.08f);
        // The second term has no oscillator: it is a bare step that dies in 4 ms, the click of the
        // beater.
        float x = body.Sine(f) * Decay60(t, 0.42f) + 0.3f * Decay60(t, 0.004f);
        b.Add(first + i, std::tanh(1.5f * x) * vel, pan);
    }
}

void Snare(Buffer& b, double start, float vel, float pan, uint32_t seed) {
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, 0.32f);
    // Unsigned overflow wraps, and an odd multiplier maps different seeds to different values. Hat
    // and Crash use other constants, so equal seeds do not give the drums the same noise.
    Noise noise(seed * 2654435761u + 1);
    Osc t1, t2;
    Svf band;
    band.Set(3200, 0.6f);
    OnePole low;
    low.Set(500);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // Drawn once per sample, so that both filters below shape the same noise.
        float w = noise.White();
        // The snares: bright noise with its rumble taken out; the shell: two short tones.
        float wires = (band.Tick(w).band * 0.8f + low.High(w) * 0.35f) * Decay60(t, 0.28f);
        float shell = (0.6f * t1.Sine(190) + 0.35f * t2.Sine(330)) * Decay60(t, 0.09f);
        b.Add(first + i, (wires + shell) * vel, pan);
    }
}

void Hat(Buffer& b, double start, float vel, float pan, bool open, uint32_t seed) {
    // One length drives both the loop and the decay, so the hit has died away when the loop stops.
    const float length = open ? 0.35f : 0.06f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, length);
    Noise noise(seed * 747796405u + 3);
    OnePole h1, h2;
    h1.Set(6500);
    h2.Set(6500);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // Two high-passes in a row cut the lows more steeply than one. Each needs its own object,
        // because each keeps its own filter state.
        float x = h2.High(h1.High(noise.White()));
        b.Add(first + i, x * Decay60(t, length) * vel, pan);
    }
}

void Crash(Buffer& b, double start, float vel, float pan, uint32_t seed) {
    const float length = 2.2f;
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, length);
    Noise noise(seed * 2891336453u + 5);
    OnePole h1;
    h1.Set(3500);
    Svf shimmer;
    shimmer.Set(7500, 0.8f);
    // Multiplying two tones yields their difference and sum, here 258 and 1432 Hz for the
    // fundamentals, which do not fit a common harmonic series.
    Osc m1, m2;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float w = noise.White();
        // Two ringing square partials multiplied together give the metal its clang.
        float metal = m1.Pulse(587) * m2.Pulse(845) * 0.25f;
        float x = h1.High(w) * 0.7f + shimmer.Tick(w + metal).band * 0.6f;
        b.Add(first + i, x * Decay60(t, length) * SmoothRise(t, 0.003f) * vel, pan);
    }
}

void Tom(Buffer& b, double start, float note, float vel, float pan) {
    size_t first = FrameAt(start);
    size_t n = NoteFrames(b, first, 0.4f);
    float hz = NoteHz(note);
    Osc body;
    // Seeded by the note, as there is no seed parameter: hits on the same tom share their stick
    // noise.
    Noise noise(static_cast<uint32_t>(note) * 31u + 7);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = hz * (1 + 0.5f * Decay60(t, 0.06f));
        float x = body.Sine(f) * Decay60(t, 0.38f) + 0.15f * noise.White() * Decay60(t, 0.03f);
        b.Add(first + i, x * vel, pan);
    }
}

}  // namespace sound
