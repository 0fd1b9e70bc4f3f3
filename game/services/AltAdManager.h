// The second ad provider the game keeps configured but never calls: its placements, its game id
// and its test switch, for a build that would move the rewarded and full-screen ads over to it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/ObjectBase.h"

class AltAdManager : public ObjectBase {
public:
    AltAdManager(engine::SceneObject& owner, std::string tGameId) : ObjectBase(owner), mGameId(std::move(tGameId)) {}

    int32_t mRewardType = 0;
    std::string mPlacementID_Reward = "rewardedVideo";
    std::string mPlacementID_Full = "fullbannerad";
    std::string mGameId;
    bool mTestMode = false;
};
