// Music made while it plays, for pieces too long to keep whole in memory: the output reads the
// stream on its audio thread a block at a time. A stream loops for ever; it has no end.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class MusicStream {
public:
    virtual ~MusicStream() = default;
    // Fills `frames` interleaved stereo frames at AudioClip::kSampleRate. Never waits: what is not
    // made yet is silence, and the piece goes on from there when it is.
    virtual void read(float* stereo, size_t frames) = 0;
};

// What makes a piece's streams; each stream plays the piece from its beginning.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual std::unique_ptr<MusicStream> open() const = 0;
};

}  // namespace engine
