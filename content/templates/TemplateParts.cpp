/*
 * Building blocks from which the templates' build functions put together a pooled object under its
 * root. Register files a build function in the template library under its pool name; when it runs,
 * it hangs children with Child or UiChild and gives them sprites, trigger shapes, images and
 * labels. The two larger helpers build on the small ones: AddHPGauge makes a gauge and links it
 * with its owner in both directions, and AddDamageAnimator sets up the states for being hit,
 * destroyed and brought back. Its clips address children by path, so the names in a DamageLook
 * must match those given to Child.
 */
#include "content/templates/TemplateParts.h"

#include <algorithm>

#include "engine/anim/AnimProperties.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/BaseGameObject.h"
#include "game/combat/HPGaugeObject.h"

namespace templates {

void Register(const char* tPoolName, std::function<void(engine::SceneObject&)> tBuild) {
    // Moved, not copied: the builders capture their sprites and frame lists by value, since they
    // run after the registering function has returned.
    engine::TemplateLibrary::instance().add(tPoolName, std::move(tBuild));
}

engine::SceneObject& Child(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal) {
    engine::SceneObject& child = tParent.scene().createObject(tName, &tParent.transform());
    child.transform().setLocalPosition(engine::Vec3(tLocal));
    return child;
}

engine::Transform& Marker(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal) {
    return Child(tParent, tName, tLocal).transform();
}

// Scales by the longer side, so the picture keeps its proportions: a sprite of 2 by 4 units with
// tSize 1 gets 0.25 and is drawn 0.5 by 1. An invalid sprite or one without extent gives 1, which
// also avoids dividing by zero.
float FitScale(const engine::Sprite& tSprite, float tSize) {
    if (!tSprite.valid()) return 1;
    const engine::Vec2 size = tSprite.worldSize();
    const float longer = std::max(size.x, size.y);
    return longer > 0 ? tSize / longer : 1;
}

engine::SpriteRenderer& AddSprite(engine::SceneObject& tObject, const engine::Sprite& tSprite, float tSize, int tOrder) {
    engine::SpriteRenderer& r = tObject.addComponent<engine::SpriteRenderer>(tSprite);
    r.sortingOrder = tOrder;
    const float s = FitScale(tSprite, tSize);
    // This replaces the object's own scale, and whatever hangs under it is scaled too. Callers
    // that need an unscaled object put the sprite on a child of it.
    tObject.transform().setLocalScale({s, s, 1});
    return r;
}

// The layer settles what the shape is tested against: SetShapeLayer takes the mask from the table
// of meeting pairs, so a Coin circle is tested against Crash shapes alone.
engine::CircleCollider& AddCircle(engine::SceneObject& tObject, float tRadius, ShapeLayer tLayer) {
    engine::CircleCollider& c = tObject.addComponent<engine::CircleCollider>(tRadius);
    SetShapeLayer(c, tLayer);
    return c;
}

engine::BoxCollider& AddBox(engine::SceneObject& tObject, engine::Vec2 tSize, ShapeLayer tLayer) {
    engine::BoxCollider& c = tObject.addComponent<engine::BoxCollider>(tSize);
    SetShapeLayer(c, tLayer);
    return c;
}

engine::SceneObject& AddWorldCanvas(engine::SceneObject& tParent, const char* tName, engine::Vec2 tLocal,
                                    engine::Vec2 tSize) {
    engine::SceneObject& o = Child(tParent, tName, tLocal);
    engine::Canvas& canvas = o.addComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform& rect = canvas.rectTransform();
    rect.sizeDelta = tSize;
    // The pivot is at the bottom centre, so tLocal marks the middle of the lower edge and the
    // canvas extends upward from there.
    rect.pivot = {0.5f, 0};
    // tSize and everything placed on the canvas are in canvas units; this scale turns them into
    // the parent's units.
    o.transform().setLocalScale({kCanvasUnit, kCanvasUnit, 1});
    return o;
}

engine::SceneObject& UiChild(engine::SceneObject& tParent, const char* tName, engine::Vec2 tCenter, engine::Vec2 tSize) {
    engine::SceneObject& o = tParent.scene().createObject(tName, &tParent.transform());
    engine::RectTransform& rect = engine::RectTransform::require(o);
    // With both anchors at the parent's centre, tCenter is an offset from that centre and tSize is
    // the full size, whatever the parent measures.
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = tCenter;
    rect.sizeDelta = tSize;
    return o;
}

engine::Image& AddImage(engine::SceneObject& tObject, const engine::Sprite& tSprite, engine::Color tColor,
                        bool tDrawWithoutSprite) {
    engine::Image& image = tObject.addComponent<engine::Image>();
    image.sprite = tSprite;
    image.color = tColor;
    image.drawWithoutSprite = tDrawWithoutSprite;
    // Decided once, from the sprite passed here: an image built blank, as the bars are, fills its
    // whole rectangle.
    image.preserveAspect = tSprite.valid();
    image.raycastTarget = false;  // nothing over the arena catches the pointer
    return image;
}

engine::TextLabel& AddLabel(engine::SceneObject& tObject, int tFontSize, engine::Color tColor,
                            engine::TextAnchor tAlignment) {
    engine::TextLabel& label = tObject.addComponent<engine::TextLabel>();
    label.fontSize = tFontSize;
    label.color = tColor;
    label.alignment = tAlignment;
    label.raycastTarget = false;
    return label;
}

namespace {

// A bar that fills from its left edge over the whole of its parent.
engine::Image& FillBar(engine::SceneObject& tParent, const char* tName, engine::Color tColor) {
    engine::SceneObject& o = tParent.scene().createObject(tName, &tParent.transform());
    engine::RectTransform::require(o).stretchToParent();
    engine::Image& bar = AddImage(o, {}, tColor, true);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillOrigin = engine::FillOrigin::Left;
    return bar;
}

}  // namespace

HPGaugeObject& AddHPGauge(engine::SceneObject& tCanvas, BaseGameObject& tOwner, engine::Vec2 tCenter,
                          engine::Vec2 tSize, engine::Color tBarColor) {
    engine::SceneObject& frame = UiChild(tCanvas, "HPGauge", tCenter, tSize);
    AddImage(frame, {}, engine::Color{0.05f, 0.07f, 0.1f, 0.75f}, true);
    engine::Image& trail = FillBar(frame, "HPLerp", engine::Color{1, 0, 0, 1});
    engine::Image& bar = FillBar(frame, "HPBar", tBarColor);
    HPGaugeObject& gauge = frame.addComponent<HPGaugeObject>();
    gauge.mObject = &tOwner;
    gauge.mHPGaugeImage = &bar;
    gauge.mHPLerpGaugeImage = &trail;
    // The owner's gauge object is the frame by default. A caller that shows and hides something
    // larger, as the score objects do with their canvas, must assign it after this call.
    tOwner.mHPGaugeObject = &frame;
    tOwner.mHPControl = &gauge;
    tOwner.mHPGauge = &bar;
    tOwner.mHPLerpGauge = &trail;
    return gauge;
}

// ---------------------------------------------------------------------------------------------
// The damage look

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kHitTint{1, 0.38f, 0.32f, 1};
constexpr float kHitTime = 0.2f;
constexpr float kBlinkTime = 0.24f;
constexpr float kBlinkAlpha = 0.3f;
constexpr float kExplosionFrameTime = 0.07f;
// Has to stay below every destroyTime in use (0.5 and 0.8), or the body would not have faded out
// when Destroy ends.
constexpr float kBodyFadeTime = 0.12f;

// Every state sets the labels and the explosion, so whatever a state left behind, the next one
// puts right.
void ShowLabels(engine::AnimationClip& tClip, const DamageLook& tLook, bool tShown) {
    // A look without labels passes null and gets no track.
    if (tLook.labels) tClip.track(engine::anim::active(), tLook.labels).key(0, tShown ? 1.0f : 0.0f);
}
void HideExplosion(engine::AnimationClip& tClip, const DamageLook& tLook) {
    tClip.track(engine::anim::active(), tLook.explosion).key(0, 0.0f);
}

}  // namespace

engine::Animator& AddDamageAnimator(engine::SceneObject& tRoot, const DamageLook& tLook, engine::Callback tEndHit,
                                    engine::Callback tDestroyed) {
    using engine::anim::colorOf;
    engine::Animator& a = tRoot.addComponent<engine::Animator>();
    a.addBool("DoHitAni");
    a.addTrigger("DoDestroy");
    a.addTrigger("ReStart");
    if (tLook.spawnBlink) a.addBool("SpawnAnti");

    // Idle sets its pose once on entry and then costs nothing per frame.
    engine::AnimatorState& idle = a.addState("Idle", 0);
    // Full white also brings back the alpha that Destroy took to 0 or a blink left part way.
    idle.clip.track(colorOf<engine::SpriteRenderer>(), tLook.body).key(0, kWhite);
    ShowLabels(idle.clip, tLook, true);
    HideExplosion(idle.clip, tLook);

    engine::AnimatorState& hit = a.addState("Hit", kHitTime);
    hit.clip.track(colorOf<engine::SpriteRenderer>(), tLook.body).key(0, kHitTint).key(kHitTime, kWhite);
    ShowLabels(hit.clip, tLook, true);
    HideExplosion(hit.clip, tLook);

    engine::AnimatorState& destroy = a.addState("Destroy", tLook.destroyTime);
    destroy.clip.track(colorOf<engine::SpriteRenderer>(), tLook.body).key(0, kHitTint).key(kBodyFadeTime, kWhite.withAlpha(0));
    ShowLabels(destroy.clip, tLook, false);
    const size_t frames = tLook.explosionFrames.size();
    if (frames == 0) {
        HideExplosion(destroy.clip, tLook);
    } else {
        // Long explosions are sped up to fit the state: 10 frames in 0.5 s run at 0.05 s each.
        // Short ones keep 0.07 s, so 8 frames in 0.8 s end at 0.56 s and the last key hides the
        // explosion there. The branch above keeps the division away from zero frames.
        const float frameTime = std::min(kExplosionFrameTime, tLook.destroyTime / float(frames));
        destroy.clip.track(engine::anim::spriteOf<engine::SpriteRenderer>(), tLook.explosion)
            .frames(tLook.explosionFrames, frameTime);
        destroy.clip.track(engine::anim::active(), tLook.explosion).key(0, 1.0f).key(frameTime * float(frames), 0.0f);
    }

    a.addTransition("", "Destroy").whenTrigger("DoDestroy");
    // The end of the clip does not lead back to Idle; the faded body waits for ReStart.
    a.addTransition("Destroy", "Idle").whenTrigger("ReStart");
    // A comeback that finds the object already back on its feet is simply used up.
    a.addTransition("Idle", "Idle").whenTrigger("ReStart");
    // There is no transition from Hit to itself, so a further hit while DoHitAni is still true
    // does not start the flash again.
    a.addTransition("Idle", "Hit").whenTrue("DoHitAni");
    a.addTransition("Hit", "Idle").whenFalse("DoHitAni");
    if (tLook.spawnBlink) {
        engine::AnimatorState& blink = a.addState("SpawnAnti", kBlinkTime, engine::WrapMode::Loop);
        // Alpha goes from 1 to 0.3 at 0.12 s and back to 1 at 0.24 s; equal first and last keys
        // let the loop repeat without a jump.
        blink.clip.track(colorOf<engine::SpriteRenderer>(), tLook.body)
            .key(0, kWhite)
            .key(kBlinkTime * 0.5f, kWhite.withAlpha(kBlinkAlpha))
            .key(kBlinkTime, kWhite);
        ShowLabels(blink.clip, tLook, true);
        HideExplosion(blink.clip, tLook);
        a.addTransition("Idle", "SpawnAnti").whenTrue("SpawnAnti");
        a.addTransition("SpawnAnti", "Idle").whenFalse("SpawnAnti");
        // Nothing leads from SpawnAnti straight to Hit, so a hit flash has to wait until the blink
        // has returned to Idle.
        a.addTransition("Hit", "SpawnAnti").whenTrue("SpawnAnti");
    }
    a.onStateFinished("Hit", tEndHit);
    // May be an empty callback, as the score objects pass; the fighters pass their restart step.
    a.onStateFinished("Destroy", tDestroyed);
    return a;
}

}  // namespace templates
