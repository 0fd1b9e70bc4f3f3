#include "game/presentation/FadeUI.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

void FadeUI::onEnable() {
    if (mIsFadeInOnEnable) FadeIn({}, mFadeStartingSpeed);
    else if (mIsFadeOutOnEnable) FadeOut({}, mFadeStartingSpeed);
}

void FadeUI::FadeIn(Util::Action tFadeInEndAction, float tFadeSpeed) {
    // Activating may start the automatic fade; the one asked for here replaces it at once.
    if (!sceneObject().activeSelf()) sceneObject().setActive(true);
    StopFadeRoutine();
    m_FadeInEndAction = std::move(tFadeInEndAction);
    m_FadeSpeed = tFadeSpeed;
    StartFade(true);
}

void FadeUI::FadeOut(Util::Action tFadeOutEndAction, float tFadeSpeed) {
    if (!sceneObject().activeSelf()) sceneObject().setActive(true);
    StopFadeRoutine();
    m_FadeOutEndAction = std::move(tFadeOutEndAction);
    m_FadeSpeed = tFadeSpeed;
    StartFade(false);
}

void FadeUI::StartFade(bool tIsFadeIn) {
    ++mFadesStarted;
    m_FadeUpdateRoutine = startRoutine(FadeUpdate(tIsFadeIn));
}

void FadeUI::StopFadeRoutine() {
    if (m_FadeUpdateRoutine.empty()) return;
    stopRoutine(m_FadeUpdateRoutine);
    m_FadeUpdateRoutine.reset();
}

void FadeUI::SetAlpha(float tAlpha) {
    if (engine::CanvasGroup* group = CachedCanvasGroup()) group->alpha = std::clamp(tAlpha, 0.0f, 1.0f);
}

// A fade always starts from its far end, whatever the current alpha.
engine::Routine FadeUI::FadeUpdate(bool tIsFadeIn) {
    const engine::Scene& clock = scene();
    float a = tIsFadeIn ? 0.0f : 1.0f;
    const float direction = tIsFadeIn ? 1.0f : -1.0f;
    while (tIsFadeIn ? a < 1 : a > 0) {
        a += direction * clock.deltaTime() * m_FadeSpeed;
        SetAlpha(a);
        co_await engine::NextFrame();
    }
    SetAlpha(tIsFadeIn ? 1.0f : 0.0f);
    // Taken out before it runs: the action may start the next fade and set a new one.
    if (tIsFadeIn) {
        Util::Action action = std::move(m_FadeInEndAction);
        m_FadeInEndAction = nullptr;
        if (action) action();
        co_return;
    }
    Util::Action action = std::move(m_FadeOutEndAction);
    m_FadeOutEndAction = nullptr;
    const uint32_t startedBefore = mFadesStarted;
    if (action) action();
    // A fade the action started (the next scene change) owns the object now: deactivating it
    // would end that fade half way, with the cover left on.
    if (mFadesStarted == startedBefore) sceneObject().setActive(false);
}
