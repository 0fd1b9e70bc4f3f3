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

    // Empty table and no deferred creation, as in a new process.
    static void ResetClassState() { mClassState = {}; }

private:
    // The class-wide fields with their defaults, in declaration order: one struct, so that
    // ResetClassState puts them all back at once (read and written under the names below).
    struct ClassState {
        // The start-up table of pools, filled by CreatePool() at creation; the scene builder
        // sets the game's own (tests set theirs). Empty: no pools.
        std::span<const PoolRow> mPoolTable;
        // Pools queued for the deferred creation, and those of them not created yet.
        int32_t m_TotalPoolCount = 0;
        int32_t m_RemainPoolCount = 0;
    };
    static ClassState mClassState;  // defined after the class

public:
    static inline auto& mPoolTable = mClassState.mPoolTable;
    static inline auto& m_TotalPoolCount = mClassState.m_TotalPoolCount;
    static inline auto& m_RemainPoolCount = mClassState.m_RemainPoolCount;

    void onCreate() override { CreatePool(); }
    void CreatePool();

    // Deferred creation: queues one pool per frame; tEndAction runs the frame after the last.
    template <class T>
    static void CreatePool(const engine::Template* tBaseObject, int tCount);
    static void StartCreatePool(std::function<void()> tEndAction);
    // Fraction of queued pools still to be created: 1 at the start, 0 when done (or none queued).
    static float CreatePoolProgress();
};

inline ResourcesManager::ClassState ResourcesManager::mClassState;

template <class T>
void ResourcesManager::CreatePool(const engine::Template* tBaseObject, int tCount) {
    ++m_TotalPoolCount;
    ++m_RemainPoolCount;
    MultiTaskingManager::AddTask([tBaseObject, tCount] {
        ObjectPool::CreatePool<T>(tBaseObject, tCount, false);
        --m_RemainPoolCount;
    });
}
