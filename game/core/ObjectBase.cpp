/*
 * Looks up components of the own object on first use and answers from the stored reference
 * afterwards.
 */
#include "game/core/ObjectBase.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// Private and used only by the getters below, so the template can be defined here instead of in
// the header.
template <class T>
T* ObjectBase::cached(engine::Ref<T>& slot) {
    if (T* present = slot.get()) return present;
    T* found = sceneObject().getComponent<T>();
    slot = found;
    return found;
}

engine::Transform* ObjectBase::CachedTransform() { return cached(m_CachedTransform); }
engine::RectTransform* ObjectBase::CachedRectTransform() { return cached(m_CachedRectTransform); }
engine::AnimationPlayer* ObjectBase::CachedAnimation() { return cached(m_CachedAnimation); }
engine::CanvasGroup* ObjectBase::CachedCanvasGroup() { return cached(m_CachedCanvasGroup); }

// The owning object is at hand without a lookup, so this getter never returns null.
engine::SceneObject* ObjectBase::CachedSceneObject() {
    if (engine::SceneObject* present = m_CachedSceneObject.get()) return present;
    m_CachedSceneObject = &sceneObject();
    return &sceneObject();
}
