#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"

namespace engine {

AudioSystem::AudioSystem(Scene& scene) {
    // The hook is never removed: a service lives exactly as long as its scene.
    scene.addFrameBeginHook(&AudioSystem::frameBegin);
    output_->setMuted(true);
}

void AudioSystem::frameBegin(Scene& scene) { scene.service<AudioSystem>().clock_ += scene.unscaledDeltaTime(); }

void AudioSystem::setOutput(AudioOutput* output) {
    output_ = output ? output : &silent_;
    handles_.clear();
    musicOwner_ = {};
    output_->setMuted(!audible_);
}

ClipHandle AudioSystem::handleFor(const AudioClipPtr& clip) {
    if (!clip) return 0;
    auto it = handles_.find(clip.get());
    if (it != handles_.end()) return it->second.second;
    ClipHandle handle = output_->upload(*clip);
    // The output plays its own converted copy from now on; the float samples only took memory.
    if (handle != 0 && output_->keepsSamples()) clip->releaseSamples();
    handles_.emplace(clip.get(), std::make_pair(clip, handle));
    return handle;
}

void AudioSystem::addListener(AudioListener& listener) {
    listeners_.push_back(&listener);
    refreshAudible();
}

void AudioSystem::removeListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
    refreshAudible();
}

void AudioSystem::refreshAudible() {
    bool now = std::any_of(listeners_.begin(), listeners_.end(),
                           [](const AudioListener* l) { return l->enabled() && l->activeInHierarchy(); });
    if (now == audible_) return;
    audible_ = now;
    output_->setMuted(!audible_);
}

}  // namespace engine
