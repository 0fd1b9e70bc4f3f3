#include "game/combat/HPGaugeObject.h"

#include "game/combat/BaseGameObject.h"

void HPGaugeObject::InitHPGauge() {}
void HPGaugeObject::RefreshGauge() {}
void HPGaugeObject::onStart() {}
void HPGaugeObject::onUpdate() {}
