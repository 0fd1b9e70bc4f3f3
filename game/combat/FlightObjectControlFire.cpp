// The volley a fighter fires when its attack cooldown has run out.
#include "game/combat/FlightObjectControl.h"

void FlightObjectControl::DoFireAttack() {
    // filled in with the bullets
}
