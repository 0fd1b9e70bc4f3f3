// Base of every game behaviour. Holds lazily filled references to the components of its own
// object that gameplay code asks for often, so each lookup by type happens once per object.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class RectTransform;
class AnimationPlayer;
class CanvasGroup;
}  // namespace engine

class ObjectBase : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    engine::Transform* CachedTransform();
    engine::SceneObject* CachedSceneObject();
    engine::RectTransform* CachedRectTransform();
    engine::AnimationPlayer* CachedAnimation();
    engine::CanvasGroup* CachedCanvasGroup();

private:
    // A fetch that finds nothing stores empty, so the next access fetches again.
    template <class T>
    T* cached(engine::Ref<T>& slot);

    engine::Ref<engine::Transform> m_CachedTransform;
    engine::Ref<engine::SceneObject> m_CachedSceneObject;
    engine::Ref<engine::RectTransform> m_CachedRectTransform;
    engine::Ref<engine::AnimationPlayer> m_CachedAnimation;
    engine::Ref<engine::CanvasGroup> m_CachedCanvasGroup;
};
