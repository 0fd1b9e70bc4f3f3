#include "game/combat/Flight_User.h"

void Flight_User::SetStat() { FlightObjectControl::SetStat(); }
