// The optional action a hit call runs when the hit is consumed (a bullet passes its own
// recycling). It is run before the call returns and never kept, so it only borrows the callable:
// no allocation on the hit path.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

class HitAction {
public:
    HitAction() = default;
    HitAction(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, HitAction> && std::is_invocable_v<F&>)
    HitAction(F&& f)  // NOLINT: implicit on purpose, callers pass lambdas
        : target_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* t) { (*static_cast<std::remove_reference_t<F>*>(t))(); }) {}

    explicit operator bool() const { return call_ != nullptr; }
    void operator()() const {
        if (call_) call_(target_);
    }

private:
    void* target_ = nullptr;
    void (*call_)(void*) = nullptr;
};
