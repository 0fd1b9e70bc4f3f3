// A sound held in memory: interleaved stereo float samples at the game's mixing rate. Clips are
// made once (the synthesiser renders them at start-up), never change afterwards, and are shared
// by every source and player that plays them. Once an output holds its own converted copy the
// samples may be let go; the name and length stay, and that is all the rest of the game reads.
// A streamed clip holds no samples at all: its music is made by its source as it plays, and its
// length is one round of the piece.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MusicStream.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // `samples` are interleaved left/right pairs in [-1, 1].
    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size() / kChannels) {}
    // A silent clip of `frames` frames that holds no samples at all.
    AudioClip(std::string name, size_t frames) : name_(std::move(name)), frames_(frames) {}
    // A clip streamed from `source`, one round `frames` long.
    AudioClip(std::string name, size_t frames, std::shared_ptr<const MusicSource> source)
        : name_(std::move(name)), frames_(frames), source_(std::move(source)) {}

    const std::string& name() const { return name_; }
    // Empty for a silent clip and for one whose samples were released.
    const std::vector<float>& samples() const { return samples_; }
    bool holdsSamples() const { return !samples_.empty(); }
    // Set for a streamed clip.
    const std::shared_ptr<const MusicSource>& source() const { return source_; }
    size_t frames() const { return frames_; }
    // Length in seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }

    // Frees the samples; the clip keeps its name and length and is heard as silence if it is
    // uploaded again. Only the audio system calls it, on the main thread, once the output that
    // plays the clip has converted it.
    void releaseSamples() const { std::vector<float>().swap(samples_); }

private:
    std::string name_;
    // The sample memory is not part of what a clip is (its name and length), so letting it go
    // does not change the clip for anyone who shares it.
    mutable std::vector<float> samples_;
    size_t frames_ = 0;
    std::shared_ptr<const MusicSource> source_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
