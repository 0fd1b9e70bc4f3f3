#include "game/combat/HPGaugeObject.h"

#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/combat/BaseGameObject.h"
#include "game/match/GameManager.h"

void HPGaugeObject::onStart() {
    if (engine::Image* trail = mHPLerpGaugeImage.get()) trail->color = engine::Color{1, 0, 0, 1};
}

void HPGaugeObject::InitHPGauge() {
    if (engine::Image* bar = mHPGaugeImage.get()) bar->fillAmount = 1;
    if (engine::Image* trail = mHPLerpGaugeImage.get()) trail->fillAmount = 1;
}

void HPGaugeObject::RefreshGauge() {
    const BaseGameObject* object = mObject.get();
    engine::Image* bar = mHPGaugeImage.get();
    if (!object || !bar || object->mMaxHP == 0) return;
    bar->fillAmount = static_cast<float>(object->mCurrentHP) / static_cast<float>(object->mMaxHP);
}

// Regeneration and healing do not refresh the bar; it catches up here while the trailing bar
// is still moving, or at the next hit.
void HPGaugeObject::onUpdate() {
    engine::Image* bar = mHPGaugeImage.get();
    engine::Image* trail = mHPLerpGaugeImage.get();
    if (!mObject || !bar || !trail || trail->fillAmount == bar->fillAmount) return;
    RefreshGauge();
    trail->fillAmount = engine::lerp(trail->fillAmount, bar->fillAmount, engine::clamp01(GameManager::mGameDeltaTime * 4));
}
