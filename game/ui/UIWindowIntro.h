// The studio's intro at launch, over the arena that already runs: a black blind over the logo
// clears in 1 s, the logo stays 1 s, the blind closes in 1 s and the logo goes, the blind clears
// again in 1 s onto the arena, and 1 s later the main menu is asked for - about 5 s in all. It
// is no window: it lives under the intro scene object, which the first scene change switches
// off, and that ends the sequence wherever it is.
#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Image;
}  // namespace engine

class UIWindowIntro final : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // First-frame handler: the blind sequence from its first step.
    void onStart() override;

    // One step of the blind sequence, chosen by mNum_Count; the fades move the blind's alpha by
    // tFadeSpeed a second on the raw frame time. A step starts the next one itself; a step
    // value other than 0, 1 or 2 does nothing.
    engine::Routine BlindRoutine(float tFadeSpeed);

    // Stops the sequence and leaves the blind opaque: a launch straight into a match shows black,
    // not the logo, until its scene change hides the intro.
    void StopOnBlack();

    // The blind's speed in every step: a second a fade.
    static constexpr float kBlindFadeSpeed = 1.0f;
    // How long the logo, and then the arena, are shown clear.
    static constexpr float kHoldSeconds = 1.0f;

    engine::Ref<engine::Image> mBlindImg;     // full screen, black with a variable alpha
    engine::Ref<engine::SceneObject> mpLogo;  // the studio logo, under the blind
    int32_t mNum_Count = 0;                   // the step of the blind sequence

private:
    void StartBlindRoutine();
    void SetBlindAlpha(float tAlpha);

    engine::RoutineHandle mBlindRoutine;
    engine::Wait mHoldWait{kHoldSeconds};
};
