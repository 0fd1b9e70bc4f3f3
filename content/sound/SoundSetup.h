// Puts the rendered sounds into the scene: the sound manager with its music source, one
// low-latency effect player per indexed effect and the two clip lists, and the template of the
// pooled one-shot sources that by-name effects play on.
#pragma once

#include "content/sound/SoundBank.h"
#include "engine/scene/Scene.h"
#include "game/presentation/SoundManager.h"

namespace sound {

inline constexpr const char* kAudioObjectTemplate = "@AudioObject";

// Creates the "SoundManager" object under `parent`. The lists are filled before its creation
// handler runs, so its name maps see every clip.
SoundManager& createSoundManager(engine::Scene& scene, const SoundBank& bank, engine::Transform* parent = nullptr);

// Registers "@AudioObject": an object with one audio source, for the pool of one-shot players.
void addAudioTemplates(engine::TemplateLibrary& library);

}  // namespace sound
