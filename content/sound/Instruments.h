// The band: each function plays one note or hit into a buffer, added to what is there. Times
// are in seconds from the buffer's start, `gate` is how long a note is held, `note` a MIDI note
// number, `vel` 0..1 and `pan` -1 (left) .. +1 (right). Tails ring on past the gate.
#pragma once

#include <cstdint>

#include "content/sound/Synth.h"

namespace sound {

// Trumpet-like: two detuned saws through a filter that opens on the attack, delayed vibrato.
void Brass(Buffer& b, double start, float gate, float note, float vel, float pan, float bright = 1);
// Round low brass for the march bass.
void Tuba(Buffer& b, double start, float gate, float note, float vel, float pan);
// Plucked, gritty bass: saw and square through a snapping filter.
void PickBass(Buffer& b, double start, float gate, float note, float vel, float pan);
// Glockenspiel bar: inharmonic sine partials, long ring.
void Glock(Buffer& b, double start, float note, float vel, float pan);
// Reedy lead for the match tune: pulse wave with a touch of growl.
void ReedLead(Buffer& b, double start, float gate, float note, float vel, float pan);

// Drums. `seed` varies the noise so repeated hits are not identical.
void Kick(Buffer& b, double start, float vel, float pan);
void Snare(Buffer& b, double start, float vel, float pan, uint32_t seed);
void Hat(Buffer& b, double start, float vel, float pan, bool open, uint32_t seed);
void Crash(Buffer& b, double start, float vel, float pan, uint32_t seed);
void Tom(Buffer& b, double start, float note, float vel, float pan);

}  // namespace sound
