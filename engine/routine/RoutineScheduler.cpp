#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <new>

#include "engine/scene/SceneObject.h"  // defines the inline activeInHierarchy

namespace engine {
namespace {

// Coroutine frames are recycled through free lists by 64-byte size class. Under AddressSanitizer
// frames go straight to the heap so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 64;  // frames up to 4 KiB are pooled
// An empty class takes a block of frames from the heap at once, as many as it holds already
// (at least 32), so a rising peak of routines alive together reaches the heap ever more rarely.
constexpr std::size_t kFirstBlockFrames = 32;

struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* gFreeFrames[kClassCount] = {};
std::size_t gFramesMade[kClassCount] = {};

std::size_t sizeClass(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = sizeClass(size);
    if (!kPoolFrames || c >= kClassCount) return ::operator new(size);
    if (!gFreeFrames[c]) {
        // Blocks are never given back, like the frames in them.
        const std::size_t frames = std::max(kFirstBlockFrames, gFramesMade[c]);
        gFramesMade[c] += frames;
        auto* block = static_cast<std::byte*>(::operator new(frames * c * kClassBytes));
        for (std::size_t i = frames; i-- > 0;) {
            auto* f = reinterpret_cast<FreeFrame*>(block + i * c * kClassBytes);
            f->next = gFreeFrames[c];
            gFreeFrames[c] = f;
        }
    }
    FreeFrame* f = gFreeFrames[c];
    gFreeFrames[c] = f->next;
    return f;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    std::size_t c = sizeClass(size);
    if (!kPoolFrames || c >= kClassCount) {
        ::operator delete(p);
        return;
    }
    auto* f = static_cast<FreeFrame*>(p);
    f->next = gFreeFrames[c];
    gFreeFrames[c] = f;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->suspendSeconds(h.promise().slot, seconds_);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->suspendFrame(h.promise().slot);
}

RoutineScheduler::RoutineScheduler() {
    slots_.reserve(1024);
    running_.reserve(1024);
    free_.reserve(1024);
    released_.reserve(1024);
}

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].live) release(i);
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner.activeInHierarchy()) {
        h.destroy();
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.owner = &owner;
    s.live = true;
    s.stopRequested = false;
    s.wait = WaitKind::None;
    h.promise().scheduler = this;
    h.promise().slot = index;
    ++owner.routineCount_;
    s.waitFrame = frame_;
    RoutineHandle handle{index, s.generation};
    running_.push_back(index);
    resume(index);
    return handle;
}

void RoutineScheduler::resume(uint32_t index) {
    slots_[index].executing = true;
    Routine::Handle h = slots_[index].handle;
    h.resume();
    // The step may have started routines, growing slots_: re-read the slot.
    Slot& s = slots_[index];
    s.executing = false;
    if (h.done() || s.stopRequested) release(index);
}

void RoutineScheduler::release(uint32_t index) {
    Slot& s = slots_[index];
    assert(s.live && !s.executing);
    Routine::Handle h = s.handle;
    Behaviour* owner = s.owner;
    s.live = false;
    s.handle = {};
    s.owner = nullptr;
    if (++s.generation == 0) s.generation = 1;
    // Reused only after running_ was compacted, so no index appears there twice.
    released_.push_back(index);
    --owner->routineCount_;
    h.destroy();  // runs the frame's destructors last, when the slot is consistent again
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!isRunning(handle)) return;
    Slot& s = slots_[handle.slot];
    if (s.executing) {
        s.stopRequested = true;  // ends at its next suspension point
        return;
    }
    release(handle.slot);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    if (handle.empty() || handle.slot >= slots_.size()) return false;
    const Slot& s = slots_[handle.slot];
    return s.live && s.generation == handle.generation && !s.stopRequested;
}

void RoutineScheduler::stopAllOwnedBy(Behaviour& owner) {
    for (size_t i = 0; i < running_.size() && owner.routineCount_ > 0; ++i) {
        uint32_t index = running_[i];
        Slot& s = slots_[index];
        if (!s.live || s.owner != &owner) continue;
        if (s.executing) s.stopRequested = true;
        else release(index);
    }
}

void RoutineScheduler::suspendSeconds(uint32_t slot, float seconds) {
    Slot& s = slots_[slot];
    s.wait = WaitKind::Seconds;
    s.waitSince = now_;
    s.waitSeconds = seconds;
    s.waitFrame = frame_;
}

void RoutineScheduler::suspendFrame(uint32_t slot) {
    Slot& s = slots_[slot];
    s.wait = WaitKind::Frame;
    s.waitFrame = frame_;
}

void RoutineScheduler::suspendWhile(uint32_t slot, bool (*pred)(void*), void* context) {
    Slot& s = slots_[slot];
    s.wait = WaitKind::While;
    s.pred = pred;
    s.predContext = context;
    s.waitFrame = frame_;
}

bool RoutineScheduler::ready(const Slot& s) const {
    if (frame_ <= s.waitFrame) return false;  // never resumed in the frame it yielded in
    switch (s.wait) {
    case WaitKind::Seconds: return now_ - s.waitSince + 1e-6 >= s.waitSeconds;
    case WaitKind::While: return !s.pred(s.predContext);
    case WaitKind::Frame:
    case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::beginFrame(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
}

void RoutineScheduler::step() {
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = running_[i];
        const Slot& s = slots_[index];
        if (!s.live || s.executing || !ready(s)) continue;
        resume(index);
    }
    std::erase_if(running_, [this](uint32_t index) { return !slots_[index].live; });
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (uint32_t index : running_) n += slots_[index].live ? 1 : 0;
    return n;
}

}  // namespace engine
