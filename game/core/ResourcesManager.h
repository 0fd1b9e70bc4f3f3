// Loads the object templates and fills the pools when the scene is created, and offers a
// deferred creation, one pool per frame through the task queue, for a loading screen.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/scene/Template.h"
#include "game/core/MultiTaskingManager.h"
#include "game/core/ObjectPool.h"

class ResourcesManager : public Singleton<ResourcesManager> {
public:
    // One pool of the start-up table: its template name, the kind handed out, and its count.
    struct PoolRow {
        const char* name;
        void (*create)(const engine::Template* tBaseObject, int tCount);
        int count;
    };
    template <class T>
    static constexpr PoolRow Row(const char* name, int count) {
        return {name, [](const engine::Template* t, int n) { ObjectPool::CreatePool<T>(t, n, false); }, count};
    }

    using Singleton::Singleton;

    // The start-up table of pools, filled by CreatePool() at creation; the scene builder sets
    // the game's own (tests set theirs). Empty: no pools.
    static inline std::span<const PoolRow> mPoolTable;

    void onCreate() override { CreatePool(); }
    void CreatePool();

    // Deferred creation: queues one pool per frame; tEndAction runs the frame after the last.
    template <class T>
    static void CreatePool(const engine::Template* tBaseObject, int tCount);
    static void StartCreatePool(std::function<void()> tEndAction);
    // Fraction of queued pools still to be created: 1 at the start, 0 when done (or none queued).
    static float CreatePoolProgress();

    static inline int32_t m_TotalPoolCount = 0;
    static inline int32_t m_RemainPoolCount = 0;
};

template <class T>
void ResourcesManager::CreatePool(const engine::Template* tBaseObject, int tCount) {
    ++m_TotalPoolCount;
    ++m_RemainPoolCount;
    MultiTaskingManager::AddTask([tBaseObject, tCount] {
        ObjectPool::CreatePool<T>(tBaseObject, tCount, false);
        --m_RemainPoolCount;
    });
}
