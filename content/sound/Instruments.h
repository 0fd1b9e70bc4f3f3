// The band: each function plays one note or hit into a buffer, added to what is there. Times
// are in seconds from the buffer's start, `gate` is how long a note is held, `note` a MIDI note
// number, `vel` 0..1 and `pan` -1 (left) .. +1 (right). Tails ring on past the gate.
#pragma once

#include <cstdint>

#include "content/sound/Synth.h"

namespace sound {

// Trumpet-like: two detuned saws through a filter that opens on the attack, delayed vibrato.
void brass(Buffer& b, double start, float gate, float note, float vel, float pan, float bright = 1);
// Round low brass for the march bass.
void tuba(Buffer& b, double start, float gate, float note, float vel, float pan);
// Plucked, gritty bass: saw and square through a snapping filter.
void pickBass(Buffer& b, double start, float gate, float note, float vel, float pan);
// Glockenspiel bar: inharmonic sine partials, long ring.
void glock(Buffer& b, double start, float note, float vel, float pan);
// Reedy lead for the match tune: pulse wave with a touch of growl.
void reedLead(Buffer& b, double start, float gate, float note, float vel, float pan);

// Drums. `seed` varies the noise so repeated hits are not identical.
void kick(Buffer& b, double start, float vel, float pan);
void snare(Buffer& b, double start, float vel, float pan, uint32_t seed);
void hat(Buffer& b, double start, float vel, float pan, bool open, uint32_t seed);
void crash(Buffer& b, double start, float vel, float pan, uint32_t seed);
void tom(Buffer& b, double start, float note, float vel, float pan);

}  // namespace sound
