/*
 * Gives each object a slot and a generation in one shared table, so an id stops resolving once its
 * object is destroyed.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Process-wide slot table. Main thread only, like everything in the engine.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> freeSlots;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        // Freed slots are reused first, last freed first out.
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
}

Object::~Object() {
    Registry& r = registry();
    Slot& slot = r.slots[id_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // On wrap-around the count skips 0, which marks an empty id.
    if (++slot.generation == 0) slot.generation = 1;
    r.freeSlots.push_back(id_.index);
}

Object* Object::resolve(ObjectId id) {
    if (id.empty()) return nullptr;
    Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    // An id {5, 1} fails here after its object dies, since slot 5 then holds generation 2.
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
