/*
 * Keeps a shape listed in its scene's physics world for life, even while disabled; each enabling
 * advances the serial in its contact keys.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Scene.h"

namespace engine {

Collider::Collider(SceneObject& owner, Shape shape) : Component(owner), shape_(shape) {
    owner.scene().physics().add(*this);
}

Collider::~Collider() { sceneObject().scene().physics().remove(*this); }

void Collider::setEnabled(bool enabled) {
    // A repeated enable must keep the serial, or lasting overlaps would begin again.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) ++enableSerial_;
}

void Collider::engineActivated() { ++enableSerial_; }
// Each pass polls takesPart(), so leaving needs no bookkeeping.
void Collider::engineDeactivated() {}

const std::string& Collider::tag() const { return sceneObject().tag(); }
bool Collider::compareTag(std::string_view t) const { return sceneObject().tag() == t; }

}  // namespace engine
