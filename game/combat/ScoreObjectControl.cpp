#include "game/combat/ScoreObjectControl.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/app/Random.h"
#include "engine/ui/Image.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/combat/StatData.h"

namespace {

constexpr float kSpinPerFrame = 0.6f;  // degrees, once per frame whatever its length
constexpr float kResetDelay = 2;       // seconds from destruction to comeback
constexpr float kResetInset = 3;       // comeback points lie this far inside the border

// Kind 0 is drawn at template size, each further kind 0.2 larger.
constexpr float ScaleOfKind(int32_t tType) { return 1 + 0.2f * static_cast<float>(tType); }

const std::string kNoName;

}  // namespace

void ScoreObjectControl::SpawnScoreObject(int32_t tType) {
    mObject_Type = tType;
    InitScoreObject();
}

void ScoreObjectControl::InitScoreObject() {
    if (const ScoreObjectManager* manager = ScoreObjectManager::instance()) manager->GetStatData(this);
    mCurrentHP = mMaxHP;
    if (engine::Image* gauge = mHPGauge.get()) gauge->fillAmount = 1;
    if (engine::Image* trailing = mHPLerpGauge.get()) trailing->fillAmount = 1;
    mObjectAnimator = sceneObject().getComponent<engine::Animator>();
    const float scale = ScaleOfKind(mObject_Type);
    transform().setLocalScale({scale, scale, 1});
    ShowHPGauge(false);
    ColliderEnable();
    mIsDestroy = false;
}

void ScoreObjectControl::onUpdate() {
    engine::Transform* sprite = mSpriteTrans.get();
    if (!sprite) return;
    sprite->setLocalRotation(std::fmod(sprite->localRotation() + kSpinPerFrame, 360.0f));
}

// ---------------------------------------------------------------------------------------------
// Hits

void ScoreObjectControl::HitDamage(int32_t tDamage, int32_t /*tAllyNum*/, BaseGameObject* tObject, HitAction) {
    if (mIsDead()) return;
    mCriticalNum = engine::random().range(0, 100);
    const bool critical = tObject && mCriticalNum <= tObject->mCritical;
    TakeDamage(critical ? 2 * tDamage : tDamage, tObject);
}

void ScoreObjectControl::HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction) {
    if (mIsDead()) return;
    TakeDamage(tDamage, tObject);
}

void ScoreObjectControl::TakeDamage(int32_t tDamage, BaseGameObject* tObject) {
    if (tDamage < mCurrentHP) {
        mCurrentHP -= tDamage;
        RefreshHPGauge();
        ShowHPGauge(true);
        DoHitAni();
        return;
    }
    mCurrentHP = 0;
    RefreshHPGauge();
    ShowHPGauge(true);
    mIsDestroy = true;
    SetAnimatorTrigger("DoDestroy");
    ColliderDisable();
    // The reward goes to the attacker even if it has died since it fired; what a destroyed
    // fighter does with EXP is its own rule.
    if (tObject) tObject->GetScore(mObject_EXP, false, kNoName);
    DoRandomReset();
}

void ScoreObjectControl::ShowHPGauge(bool tShow) {
    if (engine::SceneObject* gauge = mHPGaugeObject.get()) gauge->setActive(tShow);
}

void ScoreObjectControl::DoHitAni() {
    SetAnimatorFlag("DoHitAni", true);
    mIsHitAni = true;
}

void ScoreObjectControl::DoEndHitAni() {
    SetAnimatorFlag("DoHitAni", false);
    mIsHitAni = false;
}

// ---------------------------------------------------------------------------------------------
// Comeback

void ScoreObjectControl::DoRandomReset() { startRoutine(RandomReset()); }

// Name and kind stay; only the place changes.
engine::Routine ScoreObjectControl::RandomReset() {
    co_await engine::Wait(kResetDelay);
    InitScoreObject();
    SetAnimatorTrigger("ReStart");
    if (const std::optional<engine::Vec2> point = RandomArenaPoint(kResetInset))
        transform().setPosition({point->x, point->y, 0});
}
