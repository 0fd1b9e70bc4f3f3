#include "game/core/ResourcesManager.h"

#include <string>

#include "engine/app/Application.h"

// Every row is created in order; a template that cannot be loaded is reported and skipped, and
// the rows after it are still created.
void ResourcesManager::CreatePool() {
    const engine::TemplateLibrary& library = engine::TemplateLibrary::instance();
    for (const PoolRow& row : mPoolTable) {
        std::string path = std::string(engine::TemplateLibrary::kFolder) + row.name;
        const engine::Template* t = library.load(path);
        if (!t) {
            engine::logLine("object template missing: " + path);
            continue;
        }
        row.create(t, row.count);
    }
}

// Templates are builders in code and hold no loaded data, so there is nothing to unload or
// collect before the end action; it still runs one frame after the last queued pool.
void ResourcesManager::StartCreatePool(std::function<void()> tEndAction) {
    MultiTaskingManager::AddTask([action = std::move(tEndAction)] {
        if (action) action();
    });
}

float ResourcesManager::CreatePoolProgress() {
    if (m_TotalPoolCount <= 0) return 0.0f;
    return static_cast<float>(m_RemainPoolCount) / static_cast<float>(m_TotalPoolCount);
}
