// Shared helpers: delayed actions run as timed routines on the GameManager, and per-target
// component caches (entries are never removed; a destroyed value stays absent).
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class RectTransform;
class AnimationPlayer;
}  // namespace engine

class Util {
public:
    using Action = std::function<void()>;

    // After tTime seconds of game time, run tEndAction (may be empty).
    static void WaitForSeconds(float tTime, Action tEndAction);
    // After tFrame frames, run tEndAction; a count of 0 or less runs it inside this call.
    static void WaitFrame(int tFrame, Action tEndAction);
    // The routines behind the two above, built but not started.
    static engine::Routine WaitForSecondsUpdate(float tTime, Action tEndAction);
    static engine::Routine WaitUpdate(int tFrame, Action tEndAction);

    // tTarget is a scene object or a component; the value comes from the object that carries it.
    static engine::Transform* CachedTransform(engine::Object* tTarget);
    static engine::RectTransform* CachedRectTransform(engine::Object* tTarget);
    static engine::SceneObject* CachedSceneObject(engine::Object* tTarget);
    static engine::AnimationPlayer* CachedAnimation(engine::Object* tTarget);

    static size_t CacheSize();  // entries over all four caches
    // All four caches empty, as in a new process.
    static void ResetClassState() { mClassState = {}; }

private:
    template <class T>
    using Cache = std::unordered_map<engine::ObjectId, engine::Ref<T>>;
    template <class T>
    static T* lookup(Cache<T>& cache, engine::Object* tTarget);

    // The class-wide fields with their defaults, in declaration order: one struct, so that
    // ResetClassState puts them all back at once (read and written under the names below).
    struct ClassState {
        Cache<engine::Transform> mTransformCache;
        Cache<engine::RectTransform> mRectTransformCache;
        Cache<engine::SceneObject> mSceneObjectCache;
        Cache<engine::AnimationPlayer> mAnimationCache;
    };
    static ClassState mClassState;  // defined after the class
    static inline auto& mTransformCache = mClassState.mTransformCache;
    static inline auto& mRectTransformCache = mClassState.mRectTransformCache;
    static inline auto& mSceneObjectCache = mClassState.mSceneObjectCache;
    static inline auto& mAnimationCache = mClassState.mAnimationCache;
};

inline Util::ClassState Util::mClassState;
