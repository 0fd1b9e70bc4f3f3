// A sound held in memory: interleaved stereo float samples at the game's mixing rate. Clips are
// made once (the synthesiser renders them at start-up), never change afterwards, and are shared
// by every source and player that plays them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // `samples` are interleaved left/right pairs in [-1, 1].
    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / kChannels; }
    // Length in seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
