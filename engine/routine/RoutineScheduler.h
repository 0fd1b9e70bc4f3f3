// Runs the timed routines of one scene: one step per routine whose wait has ended, once per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle start(Behaviour& owner, Routine routine);
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;
    void stopAllOwnedBy(Behaviour& owner);
    // The frame's clock, set before any handler runs: waits yielded this frame count from here.
    void beginFrame(double now, uint64_t frame);
    // Steps every routine whose wait ended; routines yielded in this frame wait for the next.
    void step();
    size_t runningCount() const;

    // Called by the awaiters.
    void suspendSeconds(uint32_t slot, float seconds);
    void suspendFrame(uint32_t slot);
    void suspendWhile(uint32_t slot, bool (*pred)(void*), void* context);

private:
    enum class WaitKind : uint8_t { None, Seconds, Frame, While };
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        uint32_t generation = 1;
        bool live = false;
        bool executing = false;
        bool stopRequested = false;
        WaitKind wait = WaitKind::None;
        double waitSince = 0;
        float waitSeconds = 0;
        uint64_t waitFrame = 0;
        bool (*pred)(void*) = nullptr;
        void* predContext = nullptr;
    };

    bool ready(const Slot& s) const;
    void resume(uint32_t index);
    void release(uint32_t index);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_;  // freed this frame, reusable after the next compaction
    std::vector<uint32_t> running_;  // slot indices in start order; dead ones compacted in step()
    double now_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine

template <class Pred>
void engine::WaitWhile<Pred>::await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->suspendWhile(h.promise().slot, &WaitWhile::test, pred_);
}
