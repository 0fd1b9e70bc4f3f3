// Listener callbacks for UI and animation events. A callback is a plain function with a context
// pointer and an int argument, so registering one allocates nothing per call and firing it is a
// direct call. Bound to an engine object (member<>), it checks that the object still lives.
//
//   button.onClick.add(Callback::member<&UIWindowMain::Btn_GameStart>(window));
//   houseAdButton.onClick.add(Callback::member<&UIWindowHouseAD::Btn_HouseAD_GoToApp>(ad, 1));
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Callback {
public:
    using Fn = void (*)(void* context, int argument);

    constexpr Callback() = default;
    constexpr Callback(Fn fn, void* context = nullptr, int argument = 0)
        : fn_(fn), context_(context), argument_(argument) {}

    // Calls (target.*Method)() - or (target.*Method)(argument) when the method takes an int -
    // for as long as target lives; once it is destroyed the callback does nothing.
    template <auto Method, class T>
    static Callback member(T& target, int argument = 0);

    void operator()() const;
    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const Callback&) const = default;

private:
    Fn fn_ = nullptr;
    void* context_ = nullptr;
    int argument_ = 0;
    ObjectId guard_{};  // empty: the context is not an engine object
};

// An ordered list of callbacks fired together (a button's clicks, a field's edits).
class CallbackList {
public:
    void add(Callback callback) { callbacks_.push_back(callback); }
    void remove(const Callback& callback) { std::erase(callbacks_, callback); }
    void clear() { callbacks_.clear(); }
    bool empty() const { return callbacks_.empty(); }
    // In order of registration. A listener added while firing waits for the next time.
    void invoke() const;

private:
    std::vector<Callback> callbacks_;
};

// ---------------------------------------------------------------------------------------------

template <auto Method, class T>
Callback Callback::member(T& target, int argument) {
    Callback c(
        [](void* context, int arg) {
            T& t = *static_cast<T*>(context);
            if constexpr (std::is_invocable_v<decltype(Method), T&, int>)
                std::invoke(Method, t, arg);
            else
                std::invoke(Method, t);
        },
        &target, argument);
    if constexpr (std::is_base_of_v<Object, T>) c.guard_ = static_cast<const Object&>(target).id();
    return c;
}

inline void Callback::operator()() const {
    if (!fn_) return;
    if (!guard_.empty() && !Object::resolve(guard_)) return;
    fn_(context_, argument_);
}

inline void CallbackList::invoke() const {
    const size_t n = callbacks_.size();
    for (size_t i = 0; i < n && i < callbacks_.size(); ++i) callbacks_[i]();
}

}  // namespace engine
