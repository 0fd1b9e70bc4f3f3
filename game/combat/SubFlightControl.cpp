#include "game/combat/SubFlightControl.h"

void SubFlightControl::DeActiveSkill_SubFlight() {
    // filled in with the wingmen
}
