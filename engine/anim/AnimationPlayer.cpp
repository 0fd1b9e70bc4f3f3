/*
 * Holds named clips and plays them through one cursor, so starting a clip replaces whatever was
 * playing. The constructor registers the player with the scene's animation system, which calls
 * advance(), and the destructor takes it out again. A finished clip stays on the cursor, where
 * isPlaying() and advance() treat it as stopped.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AnimationPlayer::AnimationPlayer(SceneObject& owner) : Component(owner) {
    scene().service<AnimationSystem>().add(*this);
}

AnimationPlayer::~AnimationPlayer() { scene().service<AnimationSystem>().remove(*this); }

AnimationClip& AnimationPlayer::addClip(std::string name, float length, WrapMode wrap) {
    // Each clip has its own allocation, so the returned reference and the cursor's pointer outlive
    // growth of the vector.
    clips_.push_back(std::make_unique<AnimationClip>(std::move(name), length, wrap));
    return *clips_.back();
}

AnimationClip* AnimationPlayer::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

bool AnimationPlayer::play(std::string_view name) {
    AnimationClip* c = clip(name);
    if (!c) return false;
    cursor_.start(*c, sceneObject());
    return true;
}

bool AnimationPlayer::play() {
    // A default name that matches no clip gives false; it does not fall back to the first clip.
    if (!defaultClip.empty()) return play(defaultClip);
    if (clips_.empty()) return false;
    cursor_.start(*clips_.front(), sceneObject());
    return true;
}

void AnimationPlayer::stop() { cursor_.clear(); }

bool AnimationPlayer::isPlaying() const { return cursor_.clip() && !cursor_.finished(); }

bool AnimationPlayer::isPlaying(std::string_view name) const { return isPlaying() && cursor_.clip()->name == name; }

void AnimationPlayer::advance(float deltaTime, float unscaledDeltaTime) {
    const AnimationClip* c = cursor_.clip();
    if (!c || cursor_.finished()) return;
    cursor_.advance(c->unscaledTime ? unscaledDeltaTime : deltaTime);
}

}  // namespace engine
