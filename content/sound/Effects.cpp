#include "content/sound/Effects.h"

#include <cassert>

#include "content/sound/Instruments.h"

namespace sound {

namespace {

float at(size_t i) { return static_cast<float>(i) / kRate; }

// Exponential glide from `a` to `b` over `seconds`, then holding `b`.
float glide(float t, float a, float b, float seconds) {
    float x = std::min(t / seconds, 1.0f);
    return a * std::pow(b / a, x);
}

// Button: a short, soft upward blip.
Buffer button() {
    Buffer b(framesFor(0.09));
    Osc o, o2;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float f = glide(t, 1300, 1850, 0.03f);
        float x = 0.8f * o.sine(f) + 0.2f * o2.sine(2 * f);
        b.add(i, x * smoothRise(t, 0.002f) * decay60(t, 0.085f), 0);
    }
    return b;
}

// A new grade: the engine winds up from idle to a roar, crowned by a bright rising chord.
Buffer machine() {
    Buffer b(framesFor(1.6));
    Osc saw1, saw2, prop, rumbleOsc;
    Svf filter;
    Noise noise(11);
    OnePole rumble;
    rumble.set(300);
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float f = glide(t, 62, 175, 1.05f);
        // The propeller beat: the level throbs at a quarter of the engine note.
        float throb = 0.65f + 0.35f * prop.pulse(f * 0.25f, 0.35f);
        float x = 0.5f * saw1.saw(f) + 0.4f * saw2.saw(f * 1.5f * 1.004f) + 0.5f * rumble.low(noise.white());
        x += 0.3f * rumbleOsc.sine(f * 0.5f);
        if (i % 16 == 0) filter.set(glide(t, 350, 2600, 1.1f), 1.2f);
        float env = smoothRise(t, 0.08f) * (t < 1.15f ? 1.0f : decay60(t - 1.15f, 0.45f));
        b.add(i, std::tanh(1.4f * filter.tick(x * throb).low) * env * 0.8f, 0);
    }
    const float chord[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) brass(b, 0.85 + 0.07 * k, 0.5f - 0.07f * k, chord[k], 0.35f, -0.3f + 0.2f * k, 1.2f);
    glock(b, 1.13, 96, 0.25f, 0.2f);
    reverb(b, {0.5f, 0.5f, 0.18f, 1});
    return b;
}

// Taking a hit: a dull body thud with a short crack.
Buffer attack() {
    Buffer b(framesFor(0.3));
    Osc body;
    Noise noise(23);
    Svf crack;
    crack.set(1800, 0.8f);
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float f = glide(t, 150, 45, 0.12f);
        float x = body.sine(f) * decay60(t, 0.28f) + 0.6f * crack.tick(noise.white()).low * decay60(t, 0.07f);
        b.add(i, std::tanh(2.0f * x), 0);
    }
    return b;
}

// A skill point spent: a quick glockenspiel run up a major chord.
Buffer skillUp() {
    Buffer b(framesFor(1.0));
    const float run[] = {88, 92, 95, 100};
    for (int k = 0; k < 4; ++k) glock(b, 0.055 * k, run[k], 0.6f + 0.1f * k, -0.3f + 0.2f * k);
    reverb(b, {0.45f, 0.3f, 0.2f, 1});
    return b;
}

// Noise that darkens as it dies, a low thump, and a scatter of crackles.
void blast(Buffer& b, double start, float length, float size, uint32_t seed) {
    size_t first = framesFor(start);
    Noise noise(seed), sparks(seed * 7 + 1);
    Svf body;
    Osc sub;
    OnePole crackle;
    crackle.set(2500);
    for (size_t i = 0; first + i < b.frames() && at(i) < length; ++i) {
        float t = at(i);
        if (i % 16 == 0) body.set(glide(t, 4200 * size, 110, length * 0.8f), 0.9f);
        float roar = body.tick(noise.white()).low * decay60(t, length) * smoothRise(t, 0.004f);
        float thump = sub.sine(glide(t, 75, 28, 0.5f * size)) * decay60(t, 0.55f * size);
        // Crackles thin out as the fire burns down.
        float chance = 0.006f * decay60(t, length * 0.7f);
        float spark = (sparks.white() * 0.5f + 0.5f) < chance ? sparks.white() * 2.5f : 0.0f;
        float x = 1.1f * roar + 0.9f * thump + crackle.low(spark);
        float pan = 0.3f * std::sin(t * 7.0f + static_cast<float>(seed));
        b.add(first + i, std::tanh(1.6f * x), pan);
    }
}

Buffer destroyEnemy() {
    Buffer b(framesFor(1.5));
    blast(b, 0, 1.3f, 1.0f, 101);
    reverb(b, {0.6f, 0.5f, 0.22f, 1});
    return b;
}

// A fighter unlocked: a brass arpeggio landing on a held chord, with cymbal and bells.
Buffer unlock() {
    Buffer b(framesFor(2.0));
    const float run[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) brass(b, 0.13 * k, 0.11f, run[k], 0.7f, -0.2f + 0.2f * k);
    brass(b, 0.39, 1.05f, 79, 0.8f, 0.1f, 1.2f);
    brass(b, 0.39, 1.05f, 76, 0.45f, -0.35f);
    brass(b, 0.39, 1.05f, 72, 0.45f, 0.35f);
    brass(b, 0.39, 1.05f, 60, 0.5f, 0);
    crash(b, 0.39, 0.25f, 0.3f, 5);
    glock(b, 0.45, 91, 0.35f, 0.4f);
    glock(b, 0.55, 96, 0.3f, -0.4f);
    reverb(b, {0.6f, 0.4f, 0.22f, 1});
    return b;
}

// A window opens: a round bubble pop.
Buffer windowPop() {
    Buffer b(framesFor(0.18));
    Osc o, o2;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float f = glide(t, 320, 1050, 0.07f);
        float x = o.sine(f) + 0.25f * o2.sine(2 * f) * decay60(t, 0.05f);
        b.add(i, x * smoothRise(t, 0.0015f) * decay60(t, 0.17f), 0);
    }
    return b;
}

// Healing: soft high partials of a major ninth chord swelling in one after another, trembling.
Buffer heal() {
    Buffer b(framesFor(1.5));
    const float chord[] = {84, 88, 91, 95, 98, 103};
    for (int k = 0; k < 6; ++k) {
        Osc o(0.1f * k), trem;
        double start = 0.07 * k;
        float hz = noteHz(chord[k]);
        float pan = (k % 2 ? 0.5f : -0.5f) * (0.4f + 0.1f * k);
        size_t first = framesFor(start);
        for (size_t i = 0; first + i < b.frames(); ++i) {
            float t = at(i);
            float lift = 1 + 0.01f * smoothRise(t, 0.8f);  // the shimmer drifts upward
            float level = smoothRise(t, 0.06f) * decay60(t, 1.2f - 0.05f * k) * (0.75f + 0.25f * trem.sine(7.0f + k));
            b.add(first + i, o.sine(hz * lift) * level * 0.3f, pan);
        }
    }
    echo(b, 0.11f, 0.35f, 0.3f);
    reverb(b, {0.7f, 0.3f, 0.25f, 1});
    return b;
}

// A laser beam: a bright zap that dives in pitch, buzzing through a resonant filter.
Buffer laser() {
    Buffer b(framesFor(0.5));
    Osc p, s;
    Svf filter;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float f = glide(t, 2600, 180, 0.36f);
        if (i % 16 == 0) filter.set(f * 2.2f, 3.0f);
        float x = 0.7f * p.pulse(f, 0.25f + 0.2f * t) + 0.4f * s.sine(f * 0.5f);
        Svf::Out y = filter.tick(x);
        float env = smoothRise(t, 0.003f) * decay60(t, 0.45f);
        b.add(i, (0.6f * y.band + 0.4f * y.low) * env, 0);
    }
    echo(b, 0.07f, 0.3f, 0.25f);
    return b;
}

// Wingmen called in: a bugle call as if heard over the radio, with two drum taps.
Buffer summon() {
    Buffer call(framesFor(1.2));
    brass(call, 0.0, 0.1f, 72, 0.8f, 0);
    brass(call, 0.14, 0.08f, 72, 0.7f, 0);
    brass(call, 0.26, 0.1f, 76, 0.8f, 0);
    brass(call, 0.4, 0.55f, 79, 0.9f, 0, 1.3f);
    // The radio: a narrow band with a little grit.
    Svf band;
    band.set(1500, 0.9f);
    Buffer b(call.frames());
    for (size_t i = 0; i < call.frames(); ++i) {
        float x = std::tanh(2.2f * band.tick(call.left[i] + call.right[i]).band);
        b.add(i, x, 0);
    }
    snare(b, 0.0, 0.35f, -0.3f, 3);
    snare(b, 0.4, 0.45f, 0.3f, 4);
    reverb(b, {0.4f, 0.5f, 0.15f, 1});
    return b;
}

// The shield: an electric hum that charges up, a filter sweeping through it.
Buffer shield() {
    Buffer b(framesFor(1.2));
    Osc a, c, d, trem, charge;
    Svf filter;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float x = 0.4f * a.saw(110) + 0.4f * c.saw(110.7f) + 0.3f * d.saw(165.3f);
        // Up and back down: the dome closing around the fighter.
        float sweep = t < 0.45f ? glide(t, 250, 2800, 0.45f) : glide(t - 0.45f, 2800, 700, 0.6f);
        if (i % 16 == 0) filter.set(sweep, 4.0f);
        float hum = filter.tick(x).low * (0.8f + 0.2f * trem.sine(12));
        float rise = 0.15f * charge.sine(glide(t, 400, 1300, 0.5f)) * smoothRise(t, 0.1f) * decay60(t, 0.9f);
        float env = adsr(t, 0.8f, 0.08f, 0.2f, 0.8f, 0.35f);
        b.add(i, (hum + rise) * env, 0);
    }
    reverb(b, {0.5f, 0.5f, 0.15f, 1});
    return b;
}

// A dash: a rush of air that sweeps past from left to right.
Buffer dash() {
    Buffer b(framesFor(0.7));
    Noise noise(41);
    Svf band;
    Osc low;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = at(i);
        float centre = t < 0.32f ? glide(t, 300, 3600, 0.32f) : glide(t - 0.32f, 3600, 800, 0.35f);
        if (i % 16 == 0) band.set(centre, 1.6f);
        float level = smoothRise(t, 0.22f) * (t < 0.32f ? 1.0f : decay60(t - 0.32f, 0.38f));
        float x = band.tick(noise.white()).band * 1.4f + 0.2f * low.sine(glide(t, 90, 60, 0.5f));
        b.add(i, x * level, -0.8f + 1.6f * std::min(t / 0.6f, 1.0f));
    }
    return b;
}

// The bomb: a falling whistle, then a deep, long blast that echoes off the sea.
Buffer bomb() {
    Buffer b(framesFor(2.4));
    Osc whistle, vib;
    for (size_t i = 0; i < framesFor(0.38); ++i) {
        float t = at(i);
        float f = glide(t, 2100, 850, 0.38f) * (1 + 0.01f * vib.sine(9));
        b.add(i, 0.22f * whistle.sine(f) * smoothRise(t, 0.05f), 0.2f);
    }
    blast(b, 0.36, 1.9f, 1.4f, 303);
    blast(b, 0.42, 1.2f, 0.8f, 404);
    echo(b, 0.27f, 0.35f, 0.3f);
    reverb(b, {0.8f, 0.5f, 0.25f, 1});
    return b;
}

// A coin: two bright notes, the second left ringing.
Buffer coin() {
    Buffer b(framesFor(0.55));
    const float notes[] = {83, 88};
    const double starts[] = {0, 0.075};
    OnePole soften;  // takes the fizz off the square's top
    soften.set(7000);
    for (int k = 0; k < 2; ++k) {
        Osc sq, s;
        float hz = noteHz(notes[k]);
        size_t first = framesFor(starts[k]);
        float length = k == 0 ? 0.075f : 0.47f;
        for (size_t i = 0; first + i < b.frames() && at(i) < length; ++i) {
            float t = at(i);
            float x = 0.35f * sq.pulse(hz, 0.25f) + 0.65f * s.sine(hz);
            float env = smoothRise(t, 0.002f) * (k == 0 ? 1.0f : decay60(t, 0.45f));
            b.add(first + i, soften.low(x) * env * (1 - smoothRise(t - length + 0.01f, 0.01f)), 0);
        }
    }
    echo(b, 0.09f, 0.25f, 0.2f);
    return b;
}

}  // namespace

Buffer renderEffect(int index) {
    switch (index) {
        case 0: return button();
        case 1: return machine();
        case 2: return attack();
        case 3: return skillUp();
        case 5: return destroyEnemy();
        case 6: return unlock();
        case 7: return windowPop();
        case 8: return heal();
        case 9: return laser();
        case 10: return summon();
        case 11: return shield();
        case 12: return dash();
        case 13: return bomb();
        case 14: return coin();
        default: break;
    }
    assert(false && "no effect at this index");
    return Buffer();
}

}  // namespace sound
