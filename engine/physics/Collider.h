// Trigger shapes. A collider belongs to a scene object; its tag is the object's tag. It takes
// part in the physics pass while it is enabled and its object is active in the hierarchy.
// Layers: a pair is tested only when each side's layer bit is in the other's mask.
// Bodies: shapes of one body never touch each other. A shape's body is its own object unless
// set, so a fighter's child crash shape joins the fighter's body and never hits its own hull.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider : public Component {
public:
    enum class Shape : uint8_t { Circle, Box };
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    ~Collider() override;

    Shape shape() const { return shape_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: the shape is in the next pass.
    bool takesPart() const { return enabled_ && activeInHierarchy(); }
    uint32_t layer() const { return layer_; }
    uint32_t mask() const { return mask_; }
    void setLayer(uint32_t layerBit, uint32_t mask = kAllLayers) { layer_ = layerBit; mask_ = mask; }
    Vec2 offset() const { return offset_; }  // in the object's local space
    void setOffset(Vec2 o) { offset_ = o; }
    const std::string& tag() const;
    bool compareTag(std::string_view t) const;

    // nullptr joins the shape's own object's body again.
    void setBody(const SceneObject* root) { body_ = root ? root->id() : ObjectId{}; }
    ObjectId body() const { return body_.empty() ? sceneObject().id() : body_; }

    // The component of type T on this shape's object or its nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const { return sceneObject().getComponentInParent<T>(); }

    // Counts enable transitions (shape or object); a pair seen again after a re-enable is new.
    uint32_t enableSerial() const { return enableSerial_; }

    void engineActivated() override;
    void engineDeactivated() override;

protected:
    Collider(SceneObject& owner, Shape shape);

private:
    friend class PhysicsWorld;
    Shape shape_;
    bool enabled_ = true;
    uint32_t layer_ = 1;
    uint32_t mask_ = kAllLayers;
    Vec2 offset_{};
    ObjectId body_{};
    uint32_t enableSerial_ = 0;
    uint32_t worldIndex_ = 0;  // position in the world's collider list
    uint64_t worldKey_ = 0;    // identity in its world: creation order, never reused
};

// A circle; its radius grows with the larger of the object's two world scale factors.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(SceneObject& owner, float radius = 0.5f) : Collider(owner, Shape::Circle), radius_(radius) {}
    float radius() const { return radius_; }  // local units, scaled by the object's world scale
    void setRadius(float r) { radius_ = r; }

private:
    float radius_;
};

// A box, rotated and scaled with its object.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(SceneObject& owner, Vec2 size = {1, 1}) : Collider(owner, Shape::Box), size_(size) {}
    Vec2 size() const { return size_; }  // full width and height in local units
    void setSize(Vec2 s) { size_ = s; }

private:
    Vec2 size_;
};

}  // namespace engine
