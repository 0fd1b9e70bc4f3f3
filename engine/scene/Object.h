// Base of every engine object (scene objects and components) and the generation-checked
// reference Ref<T>. A Ref never dangles: once its target is destroyed it compares equal to empty.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of a live engine object: slot index plus generation. Generation 0 is "empty".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool empty() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object for an id, or nullptr when it was destroyed (or the id is empty).
    static Object* resolve(ObjectId id);

private:
    ObjectId id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // nullptr once the target is destroyed.
    T* get() const { return static_cast<T*>(Object::resolve(id_)); }
    T* operator->() const { T* p = get(); assert(p && "dereferenced an empty Ref"); return p; }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // Two refs are equal when they name the same live object, or both are empty.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        const void* a = get();
        const void* b = o.get();
        return a == b;
    }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

// Checked cast between refs, for looking a component up by its concrete type.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};
