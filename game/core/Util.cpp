/*
 * Delays actions and remembers component lookups. The two Wait calls hand a coroutine to the
 * GameManager to run, and the action is dropped when there is no GameManager. The four Cached
 * getters share one lookup and differ in the cache they pass, which fixes the type searched for.
 */
#include "game/core/Util.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"

void Util::WaitForSeconds(float tTime, Action tEndAction) {
    if (GameManager* owner = GameManager::instance()) owner->startRoutine(WaitForSecondsUpdate(tTime, std::move(tEndAction)));
}

void Util::WaitFrame(int tFrame, Action tEndAction) {
    if (GameManager* owner = GameManager::instance()) owner->startRoutine(WaitUpdate(tFrame, std::move(tEndAction)));
}

engine::Routine Util::WaitForSecondsUpdate(float tTime, Action tEndAction) {
    co_await engine::Wait(tTime);
    if (tEndAction) tEndAction();
}

engine::Routine Util::WaitUpdate(int tFrame, Action tEndAction) {
    // A tFrame of 2 suspends twice, then runs the action.
    for (int i = 0; i < tFrame; ++i) co_await engine::NextFrame();
    if (tEndAction) tEndAction();
}

namespace {
engine::SceneObject* carrier(engine::Object* target) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(target)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(target)) return &component->sceneObject();
    return nullptr;
}
}  // namespace

template <class T>
T* Util::lookup(Cache<T>& cache, engine::Object* tTarget) {
    if (!tTarget) return nullptr;
    auto it = cache.find(tTarget->id());
    // An entry found here is final even when it holds null: a component added after a first miss
    // stays unseen until ResetClassState empties the caches.
    if (it != cache.end()) return it->second.get();
    engine::SceneObject* object = carrier(tTarget);
    T* value = nullptr;
    if constexpr (std::is_same_v<T, engine::SceneObject>) value = object;
    else if (object) value = object->getComponent<T>();
    // Keyed by the target's own id, not its carrier's. Misses are stored too, so the component
    // search is not repeated.
    cache.emplace(tTarget->id(), engine::Ref<T>(value));
    return value;
}

engine::Transform* Util::CachedTransform(engine::Object* t) { return lookup(mTransformCache, t); }
engine::RectTransform* Util::CachedRectTransform(engine::Object* t) { return lookup(mRectTransformCache, t); }
engine::SceneObject* Util::CachedSceneObject(engine::Object* t) { return lookup(mSceneObjectCache, t); }
engine::AnimationPlayer* Util::CachedAnimation(engine::Object* t) { return lookup(mAnimationCache, t); }

size_t Util::CacheSize() {
    return mTransformCache.size() + mRectTransformCache.size() + mSceneObjectCache.size() + mAnimationCache.size();
}
