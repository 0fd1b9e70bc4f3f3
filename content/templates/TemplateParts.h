// Building blocks shared by the template families: named children and markers, sprites fitted to
// the size the game is built around, trigger shapes on their layers, the world-space labels and
// HP bar that follow an object, and the animator of every damageable object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/templates/CollisionLayers.h"
#include "engine/anim/Animator.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace engine {
class SpriteRenderer;
class CircleCollider;
class BoxCollider;
class Image;
}  // namespace engine
class BaseGameObject;
class HPGaugeObject;
class SpriteBook;

namespace templates {

// The families, each registering its templates (Templates.cpp calls them in pool-table order).
void RegisterBulletTemplates(const SpriteBook& tSprites);
void RegisterScoreObjectTemplates(const SpriteBook& tSprites);
void RegisterFighterTemplates(const SpriteBook& tSprites);
void RegisterAudioTemplates(const SpriteBook& tSprites);
void RegisterCoinTemplates(const SpriteBook& tSprites);

// Drawing order of the arena, back to front.
namespace order {
inline constexpr int kSea = -100;
inline constexpr int kIsland = -95;
inline constexpr int kCloud = -90;
inline constexpr int kOutside = -85;  // the shade over the sea beyond the border
inline constexpr int kBorder = -80;
inline constexpr int kCoin = 0;
inline constexpr int kScoreObject = 2;
inline constexpr int kBullet = 6;
inline constexpr int kLaser = 7;
inline constexpr int kWingman = 9;
inline constexpr int kFighter = 10;
inline constexpr int kShield = 12;
inline constexpr int kEffect = 14;
inline constexpr int kExplosion = 16;
}  // namespace order

// World units per canvas unit of the labels and bars over the arena's objects.
inline constexpr float kCanvasUnit = 0.02f;

// Registers a builder under its pool name, which the clones' root carries.
void Register(const char* tPoolName, std::function<void(engine::SceneObject&)> tBuild);

engine::SceneObject& Child(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal = {});
engine::Transform& Marker(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal);

// The scale that makes tSprite's longer side tSize world units; 1 when the sprite is missing.
float FitScale(const engine::Sprite& tSprite, float tSize);
// A renderer on tObject showing tSprite; the object is scaled by FitScale.
engine::SpriteRenderer& AddSprite(engine::SceneObject& tObject, const engine::Sprite& tSprite, float tSize, int tOrder);

engine::CircleCollider& AddCircle(engine::SceneObject& tObject, float tRadius, ShapeLayer tLayer);
engine::BoxCollider& AddBox(engine::SceneObject& tObject, engine::Vec2 tSize, ShapeLayer tLayer);

// A world-space canvas of tSize canvas units whose pivot (bottom centre) sits at tLocal.
engine::SceneObject& AddWorldCanvas(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal,
                                    engine::Vec2 tSize);
// A rectangle of tSize centred at tCenter (canvas units from the parent's centre).
engine::SceneObject& UiChild(engine::SceneObject& tParent, const char* tName, engine::Vec2 tCenter, engine::Vec2 tSize);
engine::Image& AddImage(engine::SceneObject& tObject, const engine::Sprite& tSprite, engine::Color tColor,
                        bool tDrawWithoutSprite);
engine::TextLabel& AddLabel(engine::SceneObject& tObject, int tFontSize, engine::Color tColor,
                            engine::TextAnchor tAlignment = engine::TextAnchor::MiddleCenter);

// The HP bar of tOwner under tCanvas: a dark frame, the red trailing bar and the bar itself,
// both filling from the left. Wires the owner's mHPGaugeObject, mHPControl, mHPGauge and
// mHPLerpGauge.
HPGaugeObject& AddHPGauge(engine::SceneObject& tCanvas, BaseGameObject& tOwner, engine::Vec2 tCenter,
                          engine::Vec2 tSize, engine::Color tBarColor);

// The look of a damageable object, driven by the combat rules through its animator:
//   "DoHitAni" (flag) flashes the body; the end of the flash calls tEndHit.
//   "DoDestroy" (trigger) hides the body and the labels and plays the explosion; its end calls
//   tDestroyed.  "ReStart" (trigger) brings the object back.  With tSpawnBlink, the flag
//   "SpawnAnti" blinks the body while spawn protection lasts.
// Paths are relative to the animator's object.
struct DamageLook {
    const char* body;       // the body's sprite
    const char* labels;     // the labels' canvas, hidden while destroyed (nullptr: none)
    const char* explosion;  // the explosion's sprite
    std::vector<engine::Sprite> explosionFrames;
    float destroyTime;      // seconds from the hit that destroyed it to tDestroyed
    bool spawnBlink;
};
engine::Animator& AddDamageAnimator(engine::SceneObject& tRoot, const DamageLook& tLook, engine::Callback tEndHit,
                                    engine::Callback tDestroyed);

}  // namespace templates
