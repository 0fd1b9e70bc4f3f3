// The five score objects, triangle to circle. Each stands still with its sprite spinning; its HP
// bar hangs below it and shows once it has been hit. The root is scaled by kind when placed, and
// the hit shape and the bar grow with it.
#include <array>
#include <string>

#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"
#include "engine/anim/AnimProperties.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/ScoreObjectManager.h"

namespace templates {
namespace {

namespace size = TemplateSize;

constexpr float kExplosionSize = 2.0f;
constexpr float kDestroyTime = 0.5f;
constexpr engine::Vec2 kGaugeAt{0, -1.05f};
constexpr engine::Vec2 kGaugeSize{90, 8};
constexpr engine::Color kGaugeColor{0.35f, 0.8f, 1, 1};

struct ScoreObjectArt {
    engine::Sprite body;
    std::vector<engine::Sprite> explosion;
};

void BuildScoreObject(engine::SceneObject& tRoot, int32_t tKind, const ScoreObjectArt& tArt) {
    tRoot.setTag("ScoreObject");
    ScoreObjectControl& object = tRoot.addComponent<ScoreObjectControl>();
    object.mObject_Type = tKind;
    object.mObject_NickName = kScoreObjectNames[size_t(tKind)];
    object.mCollider = &AddCircle(tRoot, size::kScoreObjectHitRadius, ShapeLayer::ScoreObject);

    engine::SceneObject& sprite = Child(tRoot, "Sprite");
    object.mSprite = &AddSprite(sprite, tArt.body, size::kScoreObject, order::kScoreObject);
    object.mSpriteTrans = &sprite.transform();

    engine::SceneObject& explosion = Child(tRoot, "Explosion");
    AddSprite(explosion, tArt.explosion.empty() ? engine::Sprite{} : tArt.explosion[0], kExplosionSize,
              order::kExplosion);
    explosion.setActive(false);

    // The gauge's own canvas is what shows and hides, so the bars of the many unhurt objects cost
    // the UI nothing.
    engine::SceneObject& canvas = AddWorldCanvas(tRoot, "HPCanvas", kGaugeAt, {kGaugeSize.x, kGaugeSize.y});
    AddHPGauge(canvas, object, {}, kGaugeSize, kGaugeColor);
    object.mHPGaugeObject = &canvas;
    canvas.setActive(false);

    DamageLook look{"Sprite", nullptr, "Explosion", tArt.explosion, kDestroyTime, false};
    engine::Animator& animator = AddDamageAnimator(
        tRoot, look, engine::Callback::member<&ScoreObjectControl::DoEndHitAni>(object), engine::Callback{});
    object.mObjectAnimator = &animator;
    // The destroying hit still shows the emptied bar; the explosion takes it away with the body,
    // so no empty bar floats over the labels around until the object comes back. The other
    // states leave the bar to the hits (shown) and the comeback (hidden).
    if (engine::AnimatorState* destroy = animator.state("Destroy"))
        destroy->clip.track(engine::anim::active(), "HPCanvas").key(0, 0.0f);
}

}  // namespace

void RegisterScoreObjectTemplates(const SpriteBook& tSprites) {
    for (int32_t kind = 0; kind < kScoreObjectKindCount; ++kind) {
        ScoreObjectArt art{tSprites.Sprite("score/" + std::to_string(kind)), tSprites.Frames("fx/explosion")};
        Register(TemplateName::kScoreObject[size_t(kind)],
                 [kind, art](engine::SceneObject& root) { BuildScoreObject(root, kind, art); });
    }
}

}  // namespace templates
