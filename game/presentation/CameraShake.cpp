#include "game/presentation/CameraShake.h"

#include "game/match/GameManager.h"

void CameraShake::shakeCamera() { shakeCamera(0.5f, 0.3f); }

void CameraShake::shakeCamera(float amount, float duration) {
    if (CameraShake* shake = instance()) shake->Shake(amount, duration);
}

void CameraShake::Shake(float amount, float duration) {
    m_currentShakeAmount = m_startAmount = amount;
    m_currentShakeDuration = m_startDuration = duration;
    // Asked of the routine, not the flag: a shake cut off by deactivation never cleared it.
    if (isRoutineRunning(mShakeRoutine)) return;
    mShakeRoutine = startRoutine(ShakeRoutine());
}

// The strength fades linearly with the time left; the tilt of a frame is drawn before the fade
// of that frame, so the first frame tilts by at most the full amount.
engine::Routine CameraShake::ShakeRoutine() {
    isRunning = true;
    engine::Transform& shaken = transform();
    while (m_currentShakeDuration > 0) {
        const engine::Vec3 p = RandomInsideUnitSphere() * m_currentShakeAmount;
        m_currentShakeAmount = m_startAmount * m_currentShakeDuration / m_startDuration;
        m_currentShakeDuration -= GameManager::mGameDeltaTime;
        shaken.setLocalEulerAngles({p.x, p.y, 0});
        co_await engine::NextFrame();
    }
    m_currentShakeAmount = m_currentShakeDuration = m_startAmount = m_startDuration = 0;
    shaken.setLocalEulerAngles({});
    isRunning = false;
}

engine::Vec3 CameraShake::RandomInsideUnitSphere() {
    for (;;) {
        engine::Vec3 p{mRandom.range(-1.0f, 1.0f), mRandom.range(-1.0f, 1.0f), mRandom.range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}
