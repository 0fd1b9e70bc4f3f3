/*
 * Keeps local position, rotation and scale as the source and derives world values on demand. A
 * setter marks the subtree dirty; worldMatrix() later recomputes a dirty node after its ancestors,
 * and the world getters read through it. World setters convert back to local values through the
 * parent, and reparenting uses both directions.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

void Transform::markDirty() {
    if (dirty_) return;  // invariant: a dirty transform's descendants are dirty too
    dirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    // Cleared first so that markDirty() cannot return early and goes on to the children.
    dirty_ = false;
    markDirty();
}

void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    dirty_ = false;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    dirty_ = false;
    markDirty();
}

const Affine2& Transform::worldMatrix() const {
    if (!dirty_) return world_;
    Affine2 local = Affine2::trs(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
    if (parent_) {
        // The parent's worldMatrix() must run first: it also refreshes the worldZ_ and
        // worldRotation_ read below. Angles add without wrapping, so 350 under 20 gives 370.
        world_ = parent_->worldMatrix() * local;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        worldRotation_ = parent_->worldRotation_ + localEuler_.z;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotation_ = localEuler_.z;
    }
    dirty_ = false;
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

float Transform::rotation() const {
    worldMatrix();
    return worldRotation_;
}

Vec2 Transform::lossyScale() const {
    const Affine2& m = worldMatrix();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
    // Depth is outside the 2D matrix, so it is subtracted: world z 7 under a parent at 5 stores 2.
    setLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

void Transform::setRotation(float worldDegrees) {
    float parentRotation = parent_ ? parent_->rotation() : 0.0f;
    setLocalRotation(worldDegrees - parentRotation);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    assert(parent != this);
    // Read before relinking, while the old parent still defines the world values. Scale is not
    // saved, so keepWorld leaves the local scale as it is.
    Vec3 world = position();
    float worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    dirty_ = false;
    markDirty();
    if (keepWorld) {
        setPosition(world);
        setRotation(worldRot);
    }
    sceneObject().refreshActive(parent_ ? parent_->sceneObject().activeInHierarchy() : true);
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = std::find(siblings.begin(), siblings.end(), this);
    // The others keep their order: moving A in A, B, C gives B, C, A.
    std::rotate(self, self + 1, siblings.end());
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->sceneObject().name() == childName) return c;
    return nullptr;
}

}  // namespace engine
