/*
 * Adds mRotateSpeed to the shield's local angles, skipping an empty reference.
 */
#include "game/combat/ShieldRotate.h"

#include "engine/scene/Transform.h"

void ShieldRotate::onUpdate() {
    if (engine::Transform* t = mShieldTrans.get()) t->setLocalEulerAngles(t->localEulerAngles() + mRotateSpeed);
}
