// Fades a UI group in or out and runs an action at the end: the full-screen cover of the scene
// changes, the intro's blinds. Fades count the raw frame time, not the game's.
#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"
#include "game/core/Util.h"

namespace engine {
class CanvasGroup;
}

class FadeUI : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Activates the object if needed, then fades its group from transparent to opaque at
    // tFadeSpeed alpha a second (1 / tFadeSpeed seconds), whatever its alpha was; then runs
    // tFadeInEndAction. A fade started while another runs replaces it, and the replaced fade's
    // end action never runs.
    void FadeIn(Util::Action tFadeInEndAction, float tFadeSpeed);
    // From opaque to transparent likewise; at the end runs tFadeOutEndAction, then deactivates
    // the object, unless that action started another fade, which then runs to its own end.
    void FadeOut(Util::Action tFadeOutEndAction, float tFadeSpeed);
    void StopFadeRoutine();
    // The alpha of the object's own group, clamped to [0, 1].
    void SetAlpha(float tAlpha);

    // The automatic fade at mFadeStartingSpeed, when one of the flags asks for it.
    void onEnable() override;

    bool mIsFadeInOnEnable = false;
    bool mIsFadeOutOnEnable = false;  // only when the fade-in flag is off
    float mFadeStartingSpeed = 1;
    // Held for the template; the fades act on the object's own group (CachedCanvasGroup).
    engine::Ref<engine::CanvasGroup> mTargetCanvasGroup;
    float m_FadeSpeed = 0;
    Util::Action m_FadeInEndAction;
    Util::Action m_FadeOutEndAction;
    engine::RoutineHandle m_FadeUpdateRoutine;

    engine::Routine FadeUpdate(bool tIsFadeIn);

private:
    void StartFade(bool tIsFadeIn);

    uint32_t mFadesStarted = 0;  // tells a fade-out's end whether its action started another
};
