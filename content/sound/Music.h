// The two music pieces: "title", a brass march for the menu, and "game", a driving snare-and-bass
// piece for the match. Each is a round of sections that vary (the tune, its instruments, the key,
// the drums), played round after round with no seam.
//
// A piece is never held whole: PieceRenderer makes it a block of a few bars at a time, as it
// plays, with the room's echo and the ring-out of every note carried from one block into the
// next, so a block joins the next exactly as if the round had been rendered in one piece.
#pragma once

#include <span>

#include "content/sound/Synth.h"

namespace sound {

struct MusicPiece {
    const char* name;
    double bpm;
    int bars;  // one round, of four beats each; a whole number of blocks
    // Plays every note that starts in bars [first, first + count) into `out`, at times from the
    // start of bar `first`, each part of the band at its own level.
    void (*renderBars)(int first, int count, Buffer& out);
    ReverbParams room;
    float level;  // brings the piece to the game's music loudness

    double BarSeconds() const { return 4 * 60.0 / bpm; }
    double RoundSeconds() const { return bars * BarSeconds(); }
};

// Bars made at a time, and how long a block keeps ringing into the ones after it.
inline constexpr int kBlockBars = 2;
inline constexpr double kRingOut = 3.0;

std::span<const MusicPiece> MusicPieces();

class PieceRenderer {
public:
    explicit PieceRenderer(const MusicPiece& piece);

    // The next block of the piece (after the last block of a round comes the first again), in
    // `out`, which it resizes: a block is one frame longer or shorter now and then, so that the
    // blocks add up to the bars exactly.
    void Next(Buffer& out);
    // Frames of one round.
    size_t RoundFrames() const;

private:
    const MusicPiece& piece_;
    int block_ = 0;
    Buffer work_;   // a block and its ring-out
    Buffer carry_;  // what the blocks so far ring into the next one
};

}  // namespace sound
