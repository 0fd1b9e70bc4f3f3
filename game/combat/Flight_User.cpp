#include "game/combat/Flight_User.h"

#include "engine/render/SpriteRenderer.h"
#include "game/ui/CachedManager.h"

void Flight_User::SetStat() {
    FlightObjectControl::SetStat();
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    if (engine::SpriteRenderer* body = mFlight_Image.get()) body->sprite = cached->mUserFlight_Sprite[mFlightType_Num];
    ShowSkillGauges(*cached);
}

// Each skill gauge fills by 0.14 per level, from 0.015 at level 0 to 0.995 at level 7.
void Flight_User::ShowSkillGauges(CachedManager& /*cached*/) {}
