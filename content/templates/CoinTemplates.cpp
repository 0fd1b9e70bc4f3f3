// The coin: a touch shape any fighter's crash shape finds, a sprite, and the pick-up clip that
// swells and fades it out; it stays gone until it is placed again, which puts scale and tint back.
#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"
#include "engine/anim/AnimProperties.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CoinObjectControl.h"

namespace templates {
namespace {

namespace size = TemplateSize;

constexpr float kPickUpTime = 0.35f;
constexpr float kPickUpGrowth = 1.8f;

void BuildCoin(engine::SceneObject& tRoot, const engine::Sprite& tSprite) {
    tRoot.setTag("Coin");
    CoinObjectControl& coin = tRoot.addComponent<CoinObjectControl>();
    coin.mCollider = &AddCircle(tRoot, size::kCoinRadius, ShapeLayer::Coin);
    coin.mSprite = &AddSprite(Child(tRoot, "Sprite"), tSprite, size::kCoin, order::kCoin);

    engine::AnimationPlayer& player = tRoot.addComponent<engine::AnimationPlayer>();
    engine::AnimationClip& pickUp = player.addClip("GetCoin", kPickUpTime);
    pickUp.track(engine::anim::localScale()).key(0, engine::Vec3{1, 1, 1}).key(kPickUpTime, engine::Vec3{kPickUpGrowth, kPickUpGrowth, 1});
    pickUp.track(engine::anim::colorAlphaOf<engine::SpriteRenderer>(), "Sprite").key(0, 1.0f).key(kPickUpTime, 0.0f);
    player.defaultClip = "GetCoin";
    coin.mGetCoin_Ani = &player;
}

}  // namespace

void RegisterCoinTemplates(const SpriteBook& tSprites) {
    const engine::Sprite sprite = tSprites.Sprite("coin/0");
    Register(TemplateName::kCoinObject, [sprite](engine::SceneObject& root) { BuildCoin(root, sprite); });
}

}  // namespace templates
