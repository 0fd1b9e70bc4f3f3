// The two music pieces: "title", a brass march for the menu, and "game", a driving snare-and-bass
// piece for the match. Each is written as a few stems (parts of the band) that render on their
// own, then are mixed into one seamless loop.
#pragma once

#include <span>

#include "content/sound/Synth.h"

namespace sound {

struct MusicPiece {
    const char* name;
    double bpm;
    int bars;  // of four beats
    int stems;
    // Plays stem `index` into `out`, which holds the loop and a ring-out tail after it.
    void (*renderStem)(int index, Buffer& out);
    float (*stemGain)(int index);
    ReverbParams room;

    double LoopSeconds() const { return bars * 4 * 60.0 / bpm; }
};

// Seconds of ring-out rendered past the loop's end and folded back onto its start.
inline constexpr double kLoopTail = 3.0;

std::span<const MusicPiece> MusicPieces();

// Renders the stems one after another, each mixed in as soon as it is done (only one stem's
// buffer is held at a time), adds the room, folds the tail onto the start (so the end flows into
// the beginning with no seam) and matches the loudness.
Buffer RenderLoop(const MusicPiece& piece);

}  // namespace sound
