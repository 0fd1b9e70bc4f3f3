/*
 * Registers the component with the scene's AudioSystem from construction to destruction and asks
 * for a new audibility check whenever its own flag or its object's activity changes.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::AudioListener(SceneObject& owner) : Component(owner) {
    scene().service<AudioSystem>().addListener(*this);
}

AudioListener::~AudioListener() { scene().service<AudioSystem>().removeListener(*this); }

void AudioListener::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first because the refresh reads it back through enabled().
    scene().service<AudioSystem>().refreshAudible();
}

void AudioListener::engineActivated() { scene().service<AudioSystem>().refreshAudible(); }
void AudioListener::engineDeactivated() { scene().service<AudioSystem>().refreshAudible(); }

}  // namespace engine
