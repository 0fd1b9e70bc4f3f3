/*
 * Advances the registered animators and then the players from a hook at the start of the scene's
 * frame, so a player writes its pose after an animator on the same object.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(Scene& scene) {
    players_.reserve(256);
    animators_.reserve(256);
    // The hook is a static function, so it fetches the service back from the scene.
    scene.addFrameBeginHook(&AnimationSystem::frameBegin);
}

void AnimationSystem::frameBegin(Scene& scene) {
    scene.service<AnimationSystem>().step(scene.deltaTime(), scene.unscaledDeltaTime());
}

// By index against the live lists: callbacks may add players and animators.
void AnimationSystem::step(float deltaTime, float unscaledDeltaTime) {
    for (size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]->activeInHierarchy()) animators_[i]->advance(deltaTime, unscaledDeltaTime);
    for (size_t i = 0; i < players_.size(); ++i)
        if (players_[i]->activeInHierarchy()) players_[i]->advance(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
