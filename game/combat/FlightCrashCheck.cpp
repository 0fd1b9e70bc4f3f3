#include "game/combat/FlightCrashCheck.h"

#include "game/combat/FlightObjectControl.h"

void FlightCrashCheck::onTriggerEnter(engine::Collider&) {}
