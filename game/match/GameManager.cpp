#include "game/match/GameManager.h"

#include <cmath>
#include <cstdio>

GameManager::GameManager(engine::SceneObject& owner) : Singleton(owner) {
    owner.scene().addFrameBeginHook(&GameManager::UpdateGameDeltaTime);
}

GameManager::~GameManager() { sceneObject().scene().removeFrameBeginHook(&GameManager::UpdateGameDeltaTime); }

// Set before any handler of the frame runs, so every reader sees this frame's value.
void GameManager::UpdateGameDeltaTime(engine::Scene& scene) { mGameDeltaTime = scene.deltaTime() * mTimeScale; }

std::string GameManager::ScoreToString(int32_t tScore) const {
    if (tScore <= 1000) return std::to_string(tScore);
    // The division is done in 32-bit floats on purpose: most x.xx5 values land just below the
    // half and round down; only exact binary fractions are true ties and go to the even side.
    double thousands = static_cast<double>(static_cast<float>(tScore) / 1000.0f);
    double rounded = std::nearbyint(thousands * 100.0) / 100.0;  // default rounding: ties to even
    char text[32];
    std::snprintf(text, sizeof text, "%.15gK", rounded);
    return text;
}
