// Pools of objects cloned from templates and reused instead of destroyed: bullets, beams, score
// objects, fighters, coins, one-shot audio players. A pool is keyed by its template's name, and
// every pooled object carries that name, which is how Recycle finds its pool.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/Singleton.h"

class ObjectPool : public Singleton<ObjectPool> {
public:
    // The marker the pool adds to every object it creates.
    class PoolObject : public ObjectBase {
    public:
        using ObjectBase::ObjectBase;
        engine::Ref<engine::Object> cachedObject;  // what Spawn hands out: a component or the object
        bool isDynamicPoolObject = false;
    };

    using Singleton::Singleton;
    using Vec3 = engine::Vec3;

    // Adds poolCount clones of baseObject, parked, to the pool named after it.
    template <class T>
    static void CreatePool(const engine::Template* baseObject, int poolCount, bool isDynamicPool);

    // Hands out a parked object (or a fresh clone when none is free), placed and active; nullptr
    // for an unknown pool name or when the object has no T. Rotation is Euler degrees.
    template <class T>
    static T* Spawn(std::string_view poolName) { return Spawn<T>(poolName, {}, {}, {1, 1, 1}, nullptr); }
    template <class T>
    static T* Spawn(std::string_view poolName, Vec3 localPosition) { return Spawn<T>(poolName, localPosition, {}, {1, 1, 1}, nullptr); }
    template <class T>
    static T* Spawn(std::string_view poolName, Vec3 localPosition, engine::Transform* parent) {
        return Spawn<T>(poolName, localPosition, {}, {1, 1, 1}, parent);
    }
    template <class T>
    static T* Spawn(std::string_view poolName, Vec3 localPosition, Vec3 localRotation) {
        return Spawn<T>(poolName, localPosition, localRotation, {1, 1, 1}, nullptr);
    }
    template <class T>
    static T* Spawn(std::string_view poolName, Vec3 localPosition, Vec3 localRotation, Vec3 localScale) {
        return Spawn<T>(poolName, localPosition, localRotation, localScale, nullptr);
    }
    template <class T>
    static T* Spawn(std::string_view poolName, Vec3 localPosition, Vec3 localRotation, Vec3 localScale,
                    engine::Transform* parent) {
        PoolObject* p = instance() ? instance()->SpawnObject(poolName, localPosition, localRotation, localScale, parent) : nullptr;
        return p ? dynamic_cast<T*>(p->cachedObject.get()) : nullptr;
    }

    // Parks an object handed out by Spawn (the component or its scene object). Anything else,
    // or an object already parked, is left alone.
    static void Recycle(engine::Object* targetObject);
    // Recycles every object in use, except (Clear) / only (ClearTargetPools) the named pools.
    static void Clear(const std::vector<std::string>& ignoreObjectPoolNames);
    static void ClearTargetPools(const std::vector<std::string>& targetObjectPoolNames);

    // Counts for tests and benches.
    size_t FreeCount(std::string_view poolName) const;
    size_t InUseCount(std::string_view poolName) const;
    size_t TotalCount(std::string_view poolName) const;

    static constexpr engine::Vec3 kParkedPosition{1000, 1000, 0};

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    using ObjectList = std::vector<engine::Ref<PoolObject>>;

    // Free objects in parking order: taken from the front, appended at the back, without
    // reallocating once the pool has reached its size.
    class ParkingQueue {
    public:
        bool empty() const { return count_ == 0; }
        size_t size() const { return count_; }
        void push(engine::Ref<PoolObject> p);
        engine::Ref<PoolObject> pop();

    private:
        std::vector<engine::Ref<PoolObject>> ring_;
        size_t head_ = 0, count_ = 0;
    };

    using Picker = engine::Object* (*)(engine::SceneObject&);
    PoolObject& CloneFrom(const engine::Template& t, std::string_view poolName, Picker pick);
    void CreatePoolOf(const engine::Template* baseObject, int poolCount, bool isDynamicPool, Picker pick);
    PoolObject* SpawnObject(std::string_view poolName, Vec3 pos, Vec3 rot, Vec3 scale, engine::Transform* parent);
    void RecycleObject(engine::Object* targetObject);
    template <class Keep>
    void RecycleWhere(Keep keep);
    engine::Transform& Holder(bool dynamic);

    NameMap<const engine::Template*> m_baseTemplateDictionary;
    NameMap<ObjectList> m_totalObjectPoolDictionary;
    NameMap<ParkingQueue> m_currentNotUsingPoolDictionary;
    NameMap<ObjectList> m_currentUsingPoolDictionary;
    // How a clone's handed-out object is found, per pool (the kind of its first CreatePool).
    NameMap<Picker> m_pickers;
    engine::Ref<engine::Transform> cachedObjectRecycleTargetTransform;
    engine::Ref<engine::Transform> cachedObjectRecycleTargetTransformForDynamicCreatedObject;
    std::vector<engine::Object*> m_collected;  // reused by Clear
};

template <class T>
void ObjectPool::CreatePool(const engine::Template* baseObject, int poolCount, bool isDynamicPool) {
    auto pick = [](engine::SceneObject& o) -> engine::Object* {
        if constexpr (std::is_same_v<T, engine::SceneObject>) return &o;
        else return o.getComponent<T>();
    };
    if (ObjectPool* pool = instance()) pool->CreatePoolOf(baseObject, poolCount, isDynamicPool, pick);
}
