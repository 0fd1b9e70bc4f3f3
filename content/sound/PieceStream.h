// A music piece played as it is made: a worker thread renders the piece's blocks a little ahead
// of the audio thread into a ring of a few seconds, which the output reads. Only that
// much of a piece is ever in memory, however long its round.
#pragma once

#include <memory>

#include "content/sound/Music.h"
#include "engine/audio/MusicStream.h"

namespace sound {

class PieceSource final : public engine::MusicSource {
public:
    explicit PieceSource(const MusicPiece& tPiece) : piece_(tPiece) {}
    // Starts the worker; destroying the stream stops it.
    std::unique_ptr<engine::MusicStream> open() const override;

private:
    const MusicPiece& piece_;
};

}  // namespace sound
