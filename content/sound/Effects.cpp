#include "content/sound/Effects.h"

#include <cassert>

#include "content/sound/Instruments.h"

namespace sound {

namespace {

float At(size_t i) { return static_cast<float>(i) / kRate; }

// Exponential glide from `a` to `b` over `seconds`, then holding `b`.
float Glide(float t, float a, float b, float seconds) {
    float x = std::min(t / seconds, 1.0f);
    return a * std::pow(b / a, x);
}

// Button: a short, soft upward blip.
Buffer Button() {
    Buffer b(FramesFor(0.09));
    Osc o, o2;
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float f = Glide(t, 1300, 1850, 0.03f);
        float x = 0.8f * o.Sine(f) + 0.2f * o2.Sine(2 * f);
        b.Add(i, x * SmoothRise(t, 0.002f) * Decay60(t, 0.085f), 0);
    }
    return b;
}

// A new grade: the engine winds up from idle to a roar, crowned by a bright rising chord.
Buffer Machine() {
    Buffer b(FramesFor(1.6));
    Osc saw1, saw2, prop, rumbleOsc;
    Svf filter;
    Noise noise(11);
    OnePole rumble;
    rumble.Set(300);
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float f = Glide(t, 62, 175, 1.05f);
        // The propeller beat: the level throbs at a quarter of the engine note.
        float throb = 0.65f + 0.35f * prop.Pulse(f * 0.25f, 0.35f);
        float x = 0.5f * saw1.Saw(f) + 0.4f * saw2.Saw(f * 1.5f * 1.004f) + 0.5f * rumble.Low(noise.White());
        x += 0.3f * rumbleOsc.Sine(f * 0.5f);
        if (i % 16 == 0) filter.Set(Glide(t, 350, 2600, 1.1f), 1.2f);
        float env = SmoothRise(t, 0.08f) * (t < 1.15f ? 1.0f : Decay60(t - 1.15f, 0.45f));
        b.Add(i, std::tanh(1.4f * filter.Tick(x * throb).low) * env * 0.8f, 0);
    }
    const float chord[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) Brass(b, 0.85 + 0.07 * k, 0.5f - 0.07f * k, chord[k], 0.35f, -0.3f + 0.2f * k, 1.2f);
    Glock(b, 1.13, 96, 0.25f, 0.2f);
    Reverb(b, {0.5f, 0.5f, 0.18f, 1});
    return b;
}

// Taking a hit: a dull body thud with a short crack.
Buffer Attack() {
    Buffer b(FramesFor(0.3));
    Osc body;
    Noise noise(23);
    Svf crack;
    crack.Set(1800, 0.8f);
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float f = Glide(t, 150, 45, 0.12f);
        float x = body.Sine(f) * Decay60(t, 0.28f) + 0.6f * crack.Tick(noise.White()).low * Decay60(t, 0.07f);
        b.Add(i, std::tanh(2.0f * x), 0);
    }
    return b;
}

// A skill point spent: a quick glockenspiel run up a major chord.
Buffer SkillUp() {
    Buffer b(FramesFor(1.0));
    const float run[] = {88, 92, 95, 100};
    for (int k = 0; k < 4; ++k) Glock(b, 0.055 * k, run[k], 0.6f + 0.1f * k, -0.3f + 0.2f * k);
    Reverb(b, {0.45f, 0.3f, 0.2f, 1});
    return b;
}

// Noise that darkens as it dies, a low thump, and a scatter of crackles.
void Blast(Buffer& b, double start, float length, float size, uint32_t seed) {
    size_t first = FramesFor(start);
    Noise noise(seed), sparks(seed * 7 + 1);
    Svf body;
    Osc sub;
    OnePole crackle;
    crackle.Set(2500);
    for (size_t i = 0; first + i < b.Frames() && At(i) < length; ++i) {
        float t = At(i);
        if (i % 16 == 0) body.Set(Glide(t, 4200 * size, 110, length * 0.8f), 0.9f);
        float roar = body.Tick(noise.White()).low * Decay60(t, length) * SmoothRise(t, 0.004f);
        float thump = sub.Sine(Glide(t, 75, 28, 0.5f * size)) * Decay60(t, 0.55f * size);
        // Crackles thin out as the fire burns down.
        float chance = 0.006f * Decay60(t, length * 0.7f);
        float spark = (sparks.White() * 0.5f + 0.5f) < chance ? sparks.White() * 2.5f : 0.0f;
        float x = 1.1f * roar + 0.9f * thump + crackle.Low(spark);
        float pan = 0.3f * std::sin(t * 7.0f + static_cast<float>(seed));
        b.Add(first + i, std::tanh(1.6f * x), pan);
    }
}

Buffer DestroyEnemy() {
    Buffer b(FramesFor(1.5));
    Blast(b, 0, 1.3f, 1.0f, 101);
    Reverb(b, {0.6f, 0.5f, 0.22f, 1});
    return b;
}

// A fighter unlocked: a brass arpeggio landing on a held chord, with cymbal and bells.
Buffer Unlock() {
    Buffer b(FramesFor(2.0));
    const float run[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) Brass(b, 0.13 * k, 0.11f, run[k], 0.7f, -0.2f + 0.2f * k);
    Brass(b, 0.39, 1.05f, 79, 0.8f, 0.1f, 1.2f);
    Brass(b, 0.39, 1.05f, 76, 0.45f, -0.35f);
    Brass(b, 0.39, 1.05f, 72, 0.45f, 0.35f);
    Brass(b, 0.39, 1.05f, 60, 0.5f, 0);
    Crash(b, 0.39, 0.25f, 0.3f, 5);
    Glock(b, 0.45, 91, 0.35f, 0.4f);
    Glock(b, 0.55, 96, 0.3f, -0.4f);
    Reverb(b, {0.6f, 0.4f, 0.22f, 1});
    return b;
}

// A window opens: a round bubble pop.
Buffer WindowPop() {
    Buffer b(FramesFor(0.18));
    Osc o, o2;
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float f = Glide(t, 320, 1050, 0.07f);
        float x = o.Sine(f) + 0.25f * o2.Sine(2 * f) * Decay60(t, 0.05f);
        b.Add(i, x * SmoothRise(t, 0.0015f) * Decay60(t, 0.17f), 0);
    }
    return b;
}

// Healing: soft high partials of a major ninth chord swelling in one after another, trembling.
Buffer Heal() {
    Buffer b(FramesFor(1.5));
    const float chord[] = {84, 88, 91, 95, 98, 103};
    for (int k = 0; k < 6; ++k) {
        Osc o(0.1f * k), trem;
        double start = 0.07 * k;
        float hz = NoteHz(chord[k]);
        float pan = (k % 2 ? 0.5f : -0.5f) * (0.4f + 0.1f * k);
        size_t first = FramesFor(start);
        for (size_t i = 0; first + i < b.Frames(); ++i) {
            float t = At(i);
            float lift = 1 + 0.01f * SmoothRise(t, 0.8f);  // the shimmer drifts upward
            float level = SmoothRise(t, 0.06f) * Decay60(t, 1.2f - 0.05f * k) * (0.75f + 0.25f * trem.Sine(7.0f + k));
            b.Add(first + i, o.Sine(hz * lift) * level * 0.3f, pan);
        }
    }
    Echo(b, 0.11f, 0.35f, 0.3f);
    Reverb(b, {0.7f, 0.3f, 0.25f, 1});
    return b;
}

// A laser beam: a bright zap that dives in pitch, buzzing through a resonant filter.
Buffer Laser() {
    Buffer b(FramesFor(0.5));
    Osc p, s;
    Svf filter;
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float f = Glide(t, 2600, 180, 0.36f);
        if (i % 16 == 0) filter.Set(f * 2.2f, 3.0f);
        float x = 0.7f * p.Pulse(f, 0.25f + 0.2f * t) + 0.4f * s.Sine(f * 0.5f);
        Svf::Out y = filter.Tick(x);
        float env = SmoothRise(t, 0.003f) * Decay60(t, 0.45f);
        b.Add(i, (0.6f * y.band + 0.4f * y.low) * env, 0);
    }
    Echo(b, 0.07f, 0.3f, 0.25f);
    return b;
}

// Wingmen called in: a bugle call as if heard over the radio, with two drum taps.
Buffer Summon() {
    Buffer call(FramesFor(1.2));
    Brass(call, 0.0, 0.1f, 72, 0.8f, 0);
    Brass(call, 0.14, 0.08f, 72, 0.7f, 0);
    Brass(call, 0.26, 0.1f, 76, 0.8f, 0);
    Brass(call, 0.4, 0.55f, 79, 0.9f, 0, 1.3f);
    // The radio: a narrow band with a little grit.
    Svf band;
    band.Set(1500, 0.9f);
    Buffer b(call.Frames());
    for (size_t i = 0; i < call.Frames(); ++i) {
        float x = std::tanh(2.2f * band.Tick(call.left[i] + call.right[i]).band);
        b.Add(i, x, 0);
    }
    Snare(b, 0.0, 0.35f, -0.3f, 3);
    Snare(b, 0.4, 0.45f, 0.3f, 4);
    Reverb(b, {0.4f, 0.5f, 0.15f, 1});
    return b;
}

// The shield: an electric hum that charges up, a filter sweeping through it.
Buffer Shield() {
    Buffer b(FramesFor(1.2));
    Osc a, c, d, trem, charge;
    Svf filter;
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float x = 0.4f * a.Saw(110) + 0.4f * c.Saw(110.7f) + 0.3f * d.Saw(165.3f);
        // Up and back down: the dome closing around the fighter.
        float sweep = t < 0.45f ? Glide(t, 250, 2800, 0.45f) : Glide(t - 0.45f, 2800, 700, 0.6f);
        if (i % 16 == 0) filter.Set(sweep, 4.0f);
        float hum = filter.Tick(x).low * (0.8f + 0.2f * trem.Sine(12));
        float rise = 0.15f * charge.Sine(Glide(t, 400, 1300, 0.5f)) * SmoothRise(t, 0.1f) * Decay60(t, 0.9f);
        float env = Adsr(t, 0.8f, 0.08f, 0.2f, 0.8f, 0.35f);
        b.Add(i, (hum + rise) * env, 0);
    }
    Reverb(b, {0.5f, 0.5f, 0.15f, 1});
    return b;
}

// A dash: a rush of air that sweeps past from left to right.
Buffer Dash() {
    Buffer b(FramesFor(0.7));
    Noise noise(41);
    Svf band;
    Osc low;
    for (size_t i = 0; i < b.Frames(); ++i) {
        float t = At(i);
        float centre = t < 0.32f ? Glide(t, 300, 3600, 0.32f) : Glide(t - 0.32f, 3600, 800, 0.35f);
        if (i % 16 == 0) band.Set(centre, 1.6f);
        float level = SmoothRise(t, 0.22f) * (t < 0.32f ? 1.0f : Decay60(t - 0.32f, 0.38f));
        float x = band.Tick(noise.White()).band * 1.4f + 0.2f * low.Sine(Glide(t, 90, 60, 0.5f));
        b.Add(i, x * level, -0.8f + 1.6f * std::min(t / 0.6f, 1.0f));
    }
    return b;
}

// The bomb: a falling whistle, then a deep, long blast that echoes off the sea.
Buffer Bomb() {
    Buffer b(FramesFor(2.4));
    Osc whistle, vib;
    for (size_t i = 0; i < FramesFor(0.38); ++i) {
        float t = At(i);
        float f = Glide(t, 2100, 850, 0.38f) * (1 + 0.01f * vib.Sine(9));
        b.Add(i, 0.22f * whistle.Sine(f) * SmoothRise(t, 0.05f), 0.2f);
    }
    Blast(b, 0.36, 1.9f, 1.4f, 303);
    Blast(b, 0.42, 1.2f, 0.8f, 404);
    Echo(b, 0.27f, 0.35f, 0.3f);
    Reverb(b, {0.8f, 0.5f, 0.25f, 1});
    return b;
}

// A coin: two bright notes, the second left ringing.
Buffer Coin() {
    Buffer b(FramesFor(0.55));
    const float notes[] = {83, 88};
    const double starts[] = {0, 0.075};
    OnePole soften;  // takes the fizz off the square's top
    soften.Set(7000);
    for (int k = 0; k < 2; ++k) {
        Osc sq, s;
        float hz = NoteHz(notes[k]);
        size_t first = FramesFor(starts[k]);
        float length = k == 0 ? 0.075f : 0.47f;
        for (size_t i = 0; first + i < b.Frames() && At(i) < length; ++i) {
            float t = At(i);
            float x = 0.35f * sq.Pulse(hz, 0.25f) + 0.65f * s.Sine(hz);
            float env = SmoothRise(t, 0.002f) * (k == 0 ? 1.0f : Decay60(t, 0.45f));
            b.Add(first + i, soften.Low(x) * env * (1 - SmoothRise(t - length + 0.01f, 0.01f)), 0);
        }
    }
    Echo(b, 0.09f, 0.25f, 0.2f);
    return b;
}

}  // namespace

Buffer RenderEffect(int index) {
    switch (index) {
        case 0: return Button();
        case 1: return Machine();
        case 2: return Attack();
        case 3: return SkillUp();
        case 5: return DestroyEnemy();
        case 6: return Unlock();
        case 7: return WindowPop();
        case 8: return Heal();
        case 9: return Laser();
        case 10: return Summon();
        case 11: return Shield();
        case 12: return Dash();
        case 13: return Bomb();
        case 14: return Coin();
        default: break;
    }
    assert(false && "no effect at this index");
    return Buffer();
}

}  // namespace sound
