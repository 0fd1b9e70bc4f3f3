// Shakes the game camera when the player's fighter is hit or destroyed.
#pragma once

#include "game/core/Singleton.h"

class CameraShake : public Singleton<CameraShake> {
public:
    using Singleton::Singleton;

    // Start (or restart) a shake on the scene's camera shake; the default is 0.5 for 0.3 s.
    static void shakeCamera();
    static void shakeCamera(float amount, float duration);
};
