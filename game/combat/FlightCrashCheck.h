// The crash detector on a fighter's crash shape: a crash into a score object or another fighter
// damages both sides (the other first), a coin is picked up, and the border and the player's
// contact area are reported to the fighter.
#pragma once

#include "engine/scene/Component.h"

class FlightObjectControl;

class FlightCrashCheck : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    engine::Ref<FlightObjectControl> mFlight;  // the fighter it belongs to

    void onTriggerEnter(engine::Collider& other) override;
};
