#include "game/core/ResourcesManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/BulletControl.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/Flight_User.h"
#include "game/combat/LaserBulletControl.h"
#include "game/combat/ScoreObjectControl.h"

namespace {

using R = ResourcesManager;

// The pools of the game, in creation order. A count of 1 grows on demand: the bullets, the 25
// AI fighters of random types and the score objects all come from such pools. The coins are
// made in full up front, so placing them clones nothing.
constexpr ResourcesManager::PoolRow kGamePools[] = {
    R::Row<BulletControl>("@Bullet", 1),
    R::Row<LaserBulletControl>("@LaserBullet", 1),
    R::Row<ScoreObjectControl>("@ScoreObject_0", 1),
    R::Row<ScoreObjectControl>("@ScoreObject_1", 1),
    R::Row<ScoreObjectControl>("@ScoreObject_2", 1),
    R::Row<ScoreObjectControl>("@ScoreObject_3", 1),
    R::Row<ScoreObjectControl>("@ScoreObject_4", 1),
    // The fighters of each side in type order 0..5.
    R::Row<Flight_User>("@FlightUser_Base", 1),
    R::Row<Flight_User>("@FlightUser_Lazer", 1),
    R::Row<Flight_User>("@FlightUser_Support", 1),
    R::Row<Flight_User>("@FlightUser_Shield", 1),
    R::Row<Flight_User>("@FlightUser_Dash", 1),
    R::Row<Flight_User>("@FlightUser_Boom", 1),
    R::Row<Flight_AI>("@FlightAI_Base", 1),
    R::Row<Flight_AI>("@FlightAI_Lazer", 1),
    R::Row<Flight_AI>("@FlightAI_Support", 1),
    R::Row<Flight_AI>("@FlightAI_Shield", 1),
    R::Row<Flight_AI>("@FlightAI_Dash", 1),
    R::Row<Flight_AI>("@FlightAI_Boom", 1),
    R::Row<engine::AudioSource>("@AudioObject", 1),
    R::Row<CoinObjectControl>("@CoinObject", 70),
};

}  // namespace

std::span<const ResourcesManager::PoolRow> ResourcesManager::GamePoolTable() { return kGamePools; }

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
