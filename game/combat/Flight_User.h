// The player's fighter: flies toward the joystick heading, fires automatically, levels up from
// the EXP it earns and uses its special skill from the skill button.
#pragma once

#include "game/combat/FlightObjectControl.h"

class CachedManager;

class Flight_User : public FlightObjectControl {
public:
    using FlightObjectControl::FlightObjectControl;

    // The shared stat computation, then the player's body sprite and the eight skill gauges.
    void SetStat() override;

private:
    void ShowSkillGauges(CachedManager& cached);
};
