#include "game/combat/CoinObjectControl.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/app/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"

namespace {

constexpr float kResetDelay = 10;  // seconds a taken coin stays away
constexpr float kSpread = 148;     // coins lie within this either side of the centre

}  // namespace

void CoinObjectControl::Get_Coin(int32_t tFlightNum) {
    // Only the player gains anything; an AI fighter just takes the coin away for a while.
    if (tFlightNum == 0) {
        if (Flight_User* player = GameManager::mPlayerData.get()) ++player->mGetTotalCoin;
        GameManager::SetChangeUser_Coin(1);
        if (SoundManager* sound = SoundManager::instance()) sound->Effect_Coin_Get();
    }
    // The shape stays off until the coin is re-placed, so it cannot be taken twice.
    if (engine::Collider* shape = mCollider.get()) shape->setEnabled(false);
    PlayGetCoinAni();
    ResetRoutine = startRoutine(ResetTimer());
}

engine::Routine CoinObjectControl::ResetTimer() {
    co_await engine::Wait(kResetDelay);
    Init_CoinObject();
}

void CoinObjectControl::Init_CoinObject() {
    const float x = engine::random().range(-kSpread, kSpread);
    const float y = engine::random().range(-kSpread, kSpread);
    mRandomVec = {x, y};
    transform().setLocalPosition({mRandomVec, 0});
    transform().setLocalScale({1, 1, transform().localScale().z});
    if (engine::SpriteRenderer* sprite = mSprite.get()) sprite->color = engine::colors::white;
    if (engine::Collider* shape = mCollider.get()) shape->setEnabled(true);
}

// The pick-up clip shrinks and fades the coin; its end pose stays until the coin is re-placed.
void CoinObjectControl::PlayGetCoinAni() {
    if (engine::AnimationPlayer* ani = mGetCoin_Ani.get()) ani->play();
}
