// Puts the rendered sounds into the scene: the sound manager with its music source, one
// low-latency effect player per indexed effect, and the two clip lists.
#pragma once

#include "content/sound/SoundBank.h"
#include "engine/scene/Scene.h"
#include "game/presentation/SoundManager.h"

namespace sound {

// Creates the "SoundManager" object under `parent`. The lists are filled before its creation
// handler runs, so its name maps see every clip.
SoundManager& CreateSoundManager(engine::Scene& scene, const SoundBank& bank, engine::Transform* parent = nullptr);

}  // namespace sound
