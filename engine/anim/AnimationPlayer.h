// Plays named clips on its object, one at a time (window open and close, unlock effects, the
// coin pick-up). Clips are built in code on the player. A play always starts the clip from its
// beginning; a clip played once stops at its end and keeps its last pose.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationPlayer final : public Component {
public:
    explicit AnimationPlayer(SceneObject& owner);
    ~AnimationPlayer() override;

    AnimationClip& addClip(std::string name, float length = 0, WrapMode wrap = WrapMode::Once);
    AnimationClip* clip(std::string_view name) const;
    std::string defaultClip;  // what play() plays; the first clip added when empty

    // False (and nothing changes) when there is no clip of that name.
    bool play(std::string_view name);
    bool play();
    void stop();  // the pose stays where it is

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    const AnimationClip* currentClip() const { return cursor_.clip(); }
    float time() const { return cursor_.elapsed(); }

    // Moves the playing clip on (the animation system, each frame).
    void advance(float deltaTime, float unscaledDeltaTime);
    // Deactivating the object stops its clip.
    void engineDeactivated() override { stop(); }

private:
    std::vector<std::unique_ptr<AnimationClip>> clips_;
    ClipCursor cursor_;
};

}  // namespace engine
