// A computer-controlled fighter: flies a changing heading, fires and uses its skill whenever it
// can, levels up from its own EXP and comes back after death.
#pragma once

#include "game/combat/FlightObjectControl.h"

class Flight_AI : public FlightObjectControl {
public:
    using FlightObjectControl::FlightObjectControl;

    // The shared stat computation, then the AI body sprite.
    void SetStat() override;
};
