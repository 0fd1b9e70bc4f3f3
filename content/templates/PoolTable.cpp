#include "content/templates/PoolTable.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/BulletControl.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/Flight_User.h"
#include "game/combat/LaserBulletControl.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/core/ResourceNames.h"

namespace {

using R = ResourcesManager;
namespace T = TemplateName;

// A count of 1 grows on demand: the bullets, the 25 AI fighters of random types and the score
// objects all come from such pools. The coins are made in full up front, so placing them clones
// nothing.
constexpr ResourcesManager::PoolRow kGamePools[] = {
    R::Row<BulletControl>(T::kBullet, 1),
    R::Row<LaserBulletControl>(T::kLaserBullet, 1),
    R::Row<ScoreObjectControl>(T::kScoreObject[0], 1),
    R::Row<ScoreObjectControl>(T::kScoreObject[1], 1),
    R::Row<ScoreObjectControl>(T::kScoreObject[2], 1),
    R::Row<ScoreObjectControl>(T::kScoreObject[3], 1),
    R::Row<ScoreObjectControl>(T::kScoreObject[4], 1),
    // The fighters of each side in type order 0..5.
    R::Row<Flight_User>(T::kFlightUser[0], 1),
    R::Row<Flight_User>(T::kFlightUser[1], 1),
    R::Row<Flight_User>(T::kFlightUser[2], 1),
    R::Row<Flight_User>(T::kFlightUser[3], 1),
    R::Row<Flight_User>(T::kFlightUser[4], 1),
    R::Row<Flight_User>(T::kFlightUser[5], 1),
    R::Row<Flight_AI>(T::kFlightAI[0], 1),
    R::Row<Flight_AI>(T::kFlightAI[1], 1),
    R::Row<Flight_AI>(T::kFlightAI[2], 1),
    R::Row<Flight_AI>(T::kFlightAI[3], 1),
    R::Row<Flight_AI>(T::kFlightAI[4], 1),
    R::Row<Flight_AI>(T::kFlightAI[5], 1),
    R::Row<engine::AudioSource>(T::kAudioObject, 1),
    R::Row<CoinObjectControl>(T::kCoinObject, 70),
};

}  // namespace

std::span<const ResourcesManager::PoolRow> GamePoolTable() { return kGamePools; }
