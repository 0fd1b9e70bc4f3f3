#include "game/combat/Flight_AI.h"

#include "engine/render/SpriteRenderer.h"
#include "game/ui/CachedManager.h"

void Flight_AI::SetStat() {
    FlightObjectControl::SetStat();
    engine::SpriteRenderer* body = mFlight_Image.get();
    CachedManager* cached = CachedManager::instance();
    if (body && cached) body->sprite = cached->mAIFlight_Sprite[mFlightType_Num];
}
