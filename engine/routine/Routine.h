// Timed routines as C++20 coroutines, owned by a Behaviour and stepped by the scene:
//
//   Routine Bullet::life(float seconds) {
//       co_await Wait(seconds);          // resumes once `seconds` of scaled time have passed
//       co_await NextFrame();            // resumes next frame
//       co_await WaitWhile(isFading);    // resumes in the first frame the predicate is false
//   }
//   mLifeRoutine = startRoutine(life(1.4f));
//
// The first step runs inside startRoutine. A routine ends when it returns, when it is stopped by
// its handle, or when its owner is deactivated (also through a parent) or destroyed; stopped from
// inside its own step it ends at its next suspension point.
//
// g++ 12 pitfalls this design avoids: awaiters have constructors (an aggregate temporary inside
// co_await is destroyed twice); WaitWhile takes a *named* predicate by reference; routines are
// member functions taking values as parameters, never capturing lambdas called as temporaries.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace engine {

class RoutineScheduler;

// Names a started routine. Non-empty once assigned, also after the routine ended; use
// Behaviour::isRoutineRunning to ask whether it still runs. Clear it with reset().
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool empty() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr void reset() { *this = {}; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        // Frames come from size-classed free lists, so steady-state routines never hit the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();  // never started
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspend until `seconds` of the scaled clock have passed. May be kept in a field and reused.
class Wait {
public:
    explicit Wait(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class NextFrame {
public:
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspend while pred() holds; tested once per frame from the next frame on.
template <class Pred>
class WaitWhile {
public:
    explicit WaitWhile(Pred& pred) : pred_(&pred) {}
    explicit WaitWhile(Pred&&) = delete;  // name the predicate first (see the header note)
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    static bool test(void* p) { return (*static_cast<Pred*>(p))(); }
    Pred* pred_;
};

}  // namespace engine

#include "engine/routine/RoutineScheduler.h"  // WaitWhile::await_suspend is defined there
