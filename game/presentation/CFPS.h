// The on-screen frame-rate readout at the bottom middle of the screen: the smoothed frame time
// and the rate it gives, "12.5 ms (60 fps)". Hidden until F3 shows it; F3 again hides it.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

class CFPS : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // Smooths the raw frame time and takes the F3 toggle.
    void onUpdate() override;
    // The GUI pass: queues this frame's label.
    void onLateUpdate() override;

    // The readout for a smoothed frame time in seconds; the rate is capped at 60. Valid until
    // the next call.
    std::string_view Text(float tDeltaTime);

    float deltaTime = 0;  // the smoothed frame time, seconds
    bool mIsShow = false;

private:
    char mText[48] = {};  // reused each frame: the readout allocates nothing
};
