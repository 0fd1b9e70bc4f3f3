// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Rotation is Euler degrees; the play plane uses z, x and y only tilt (camera shake).
// World values are derived and cached; changing a local value marks the subtree dirty.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    using Component::Component;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Reparents; local values stay unless keepWorld, in which case the world position is kept.
    // An object moved under an inactive parent becomes inactive in the hierarchy.
    void setParent(Transform* parent, bool keepWorld = false);
    Transform* find(std::string_view childName) const;  // direct child by name
    // Moves this transform to the end of its parent's children: UI draws it after its siblings.
    void setAsLastSibling();
    // Room for this many children without reallocating (a parent that pooled objects come to).
    void reserveChildren(size_t count) { children_.reserve(count); }

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    float localRotation() const { return localEuler_.z; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalEulerAngles(Vec3 e);
    void setLocalRotation(float degrees) { setLocalEulerAngles({localEuler_.x, localEuler_.y, degrees}); }
    void setLocalScale(Vec3 s);

    Vec3 position() const;            // world
    float rotation() const;           // world rotation about z, degrees
    Vec2 lossyScale() const;          // world scale (x, y)
    void setPosition(Vec3 world);
    void setRotation(float worldDegrees);
    const Affine2& worldMatrix() const;
    // Direction of the local +x and +y axes in world space.
    Vec2 right() const { return worldMatrix().applyVector({1, 0}).normalized(); }
    Vec2 up() const { return worldMatrix().applyVector({0, 1}).normalized(); }

private:
    friend class SceneObject;
    friend class Scene;
    void markDirty();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace engine
