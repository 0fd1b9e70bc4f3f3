#include "game/combat/Flight_AI.h"

void Flight_AI::SetStat() { FlightObjectControl::SetStat(); }
