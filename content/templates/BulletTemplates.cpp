// The bullet and the laser beam. Each projectile's root turns along its flight and is scaled by
// the shooter's grade; the pictures hang under it at the game's size.
#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BulletControl.h"
#include "game/combat/LaserBulletControl.h"

namespace templates {
namespace {

namespace size = TemplateSize;

// The beam's hit box in its own space, before its scale by grade (4.5 to 6.75).
constexpr engine::Vec2 kLaserBox{0.25f, 0.55f};

void BuildBullet(engine::SceneObject& tRoot, const engine::Sprite& tSprite) {
    tRoot.setTag("Bullet");
    BulletControl& bullet = tRoot.addComponent<BulletControl>();
    // The side's sprite replaces this one at every shot.
    bullet.mpSprite = &AddSprite(Child(tRoot, "Sprite"), tSprite, size::kBullet, order::kBullet);
    AddCircle(tRoot, size::kBulletRadius, ShapeLayer::Bullet);
}

void BuildLaser(engine::SceneObject& tRoot, const engine::Sprite& tBeam, const std::vector<engine::Sprite>& tFrames) {
    tRoot.setTag("LaserBullet");
    LaserBulletControl& laser = tRoot.addComponent<LaserBulletControl>();
    // The beam's picture reaches far behind its hit box: the wake of light it leaves.
    laser.mpSprite = &AddSprite(Child(tRoot, "Beam"), tBeam, size::kLaserBeam, order::kLaser);
    const engine::Sprite first = tFrames.empty() ? engine::Sprite{} : tFrames[0];
    laser.mEffectImg = &AddSprite(Child(tRoot, "Effect"), first, size::kLaser, order::kLaser + 1);
    // The effect cycles through at least one frame, shown or not.
    laser.mEffect_Sprite = tFrames.empty() ? std::vector<engine::Sprite>{engine::Sprite{}} : tFrames;
    AddBox(tRoot, kLaserBox, ShapeLayer::Laser);
}

}  // namespace

void RegisterBulletTemplates(const SpriteBook& tSprites) {
    const engine::Sprite bullet = tSprites.Sprite("bullet/ally");
    Register(TemplateName::kBullet, [bullet](engine::SceneObject& root) { BuildBullet(root, bullet); });
    const engine::Sprite beam = tSprites.Sprite("laser/body");
    const std::vector<engine::Sprite> frames = tSprites.Frames("laser");
    Register(TemplateName::kLaserBullet,
             [beam, frames](engine::SceneObject& root) { BuildLaser(root, beam, frames); });
}

}  // namespace templates
