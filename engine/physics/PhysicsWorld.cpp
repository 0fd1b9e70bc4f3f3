#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGrid(Rect, float) {}
void PhysicsWorld::step() {}
size_t PhysicsWorld::contactCount() const { return 0; }

void PhysicsWorld::add(Collider& c) {
    c.worldIndex_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld::remove(Collider& c) {
    Collider* last = colliders_.back();
    colliders_[c.worldIndex_] = last;
    last->worldIndex_ = c.worldIndex_;
    colliders_.pop_back();
}

}  // namespace engine
