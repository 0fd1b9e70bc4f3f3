#include "content/sound/PieceStream.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace sound {

namespace {

#ifndef __EMSCRIPTEN__
// The ring holds this much more than a block, so the audio thread has music to read while the
// worker renders the next block.
constexpr double kSlackSeconds = 1.5;

class PieceStream final : public engine::MusicStream {
public:
    explicit PieceStream(const MusicPiece& piece)
        : renderer_(piece),
          capacity_(FramesFor(kBlockBars * piece.BarSeconds() * 0.5 + kSlackSeconds)),
          ring_(capacity_ * 2),
          worker_([this](std::stop_token stop) { Run(stop); }) {}

    // The audio thread: copies what is ready, silence for the rest.
    void read(float* stereo, size_t frames) override {
        const size_t from = read_.load(std::memory_order_relaxed);
        const size_t ready = std::min(frames, written_.load(std::memory_order_acquire) - from);
        for (size_t i = 0; i < ready; ++i) {
            const size_t at = (from + i) % capacity_;
            stereo[2 * i] = ring_[2 * at];
            stereo[2 * i + 1] = ring_[2 * at + 1];
        }
        std::fill(stereo + 2 * ready, stereo + 2 * frames, 0.0f);
        read_.store(from + ready, std::memory_order_release);
    }

private:
    void Run(const std::stop_token& stop) {
        Buffer block;
        while (!stop.stop_requested()) {
            renderer_.Next(block);
            for (size_t done = 0; done < block.Frames() && !stop.stop_requested();) {
                const size_t to = written_.load(std::memory_order_relaxed);
                const size_t space = capacity_ - (to - read_.load(std::memory_order_acquire));
                if (space == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                const size_t n = std::min(space, block.Frames() - done);
                for (size_t i = 0; i < n; ++i) {
                    const size_t at = (to + i) % capacity_;
                    ring_[2 * at] = block.left[done + i];
                    ring_[2 * at + 1] = block.right[done + i];
                }
                written_.store(to + n, std::memory_order_release);
                done += n;
            }
        }
    }

    PieceRenderer renderer_;  // the worker's alone
    const size_t capacity_;   // frames
    std::vector<float> ring_;
    // Frames written and read since the start; their difference is what the ring holds.
    std::atomic<size_t> written_{0}, read_{0};
    std::jthread worker_;  // last: it stops and joins before the ring goes
};
#else
// A browser page has one thread: the stream makes the next block itself, in the page's audio
// callback, when the one it plays from runs out. Making a block takes a moment of the page's frame
// every few seconds of music.
class PieceStream final : public engine::MusicStream {
public:
    explicit PieceStream(const MusicPiece& piece) : renderer_(piece) {}

    void read(float* stereo, size_t frames) override {
        for (size_t i = 0; i < frames; ++i, ++at_) {
            if (at_ >= block_.Frames()) {
                renderer_.Next(block_);
                at_ = 0;
            }
            stereo[2 * i] = block_.left[at_];
            stereo[2 * i + 1] = block_.right[at_];
        }
    }

private:
    PieceRenderer renderer_;
    Buffer block_;
    size_t at_ = 0;
};
#endif

}  // namespace

std::unique_ptr<engine::MusicStream> PieceSource::open() const { return std::make_unique<PieceStream>(piece_); }

}  // namespace sound
