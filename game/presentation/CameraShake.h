// Shakes the game camera for a short, fading moment when the player's fighter is hit or
// destroyed. The shaken transform is this object's own, tilted about x and y: the camera below
// it slides its view by the tilt.
#pragma once

#include "engine/app/Random.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

class CameraShake : public Singleton<CameraShake> {
public:
    using Singleton::Singleton;

    // Start (or restart) a shake on the scene's camera shake; the default is 0.5 for 0.3 s.
    // A shake that comes while another runs restarts its strength and length; the running one
    // carries on with the new values, so there is never more than one.
    static void shakeCamera();
    static void shakeCamera(float amount, float duration);

    bool isRunning = false;
    // The shake in progress: strength in degrees, time left in seconds, and what they started at.
    float m_currentShakeAmount = 0;
    float m_currentShakeDuration = 0;
    float m_startAmount = 0;
    float m_startDuration = 0;

private:
    void Shake(float amount, float duration);
    engine::Routine ShakeRoutine();
    engine::Vec3 RandomInsideUnitSphere();

    engine::RoutineHandle mShakeRoutine;
    // Its own draws, so a shake never shifts the rolls of the game rules.
    engine::Random mRandom{0x5ca1ab1e};
};
