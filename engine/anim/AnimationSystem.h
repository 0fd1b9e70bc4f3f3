// Steps every animation player and animator of a scene at the start of each frame, before any
// handler, on the scaled clock (or the real one where a clip or animator asks for it). Players
// and animators on inactive objects do not advance.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class AnimationPlayer;
class Animator;

class AnimationSystem final : public SceneService {
public:
    explicit AnimationSystem(Scene& scene);

    void step(float deltaTime, float unscaledDeltaTime);

    // --- Registration by the components ---
    void add(AnimationPlayer& player) { players_.push_back(&player); }
    void remove(AnimationPlayer& player) { std::erase(players_, &player); }
    void add(Animator& animator) { animators_.push_back(&animator); }
    void remove(Animator& animator) { std::erase(animators_, &animator); }

private:
    static void frameBegin(Scene& scene);
    std::vector<AnimationPlayer*> players_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
