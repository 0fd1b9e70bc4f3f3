// The twelve fighter templates: player and AI, six types each. A fighter's root moves and carries
// its hit shape, crash shape, labels and effects; its body turns and carries the sprite and every
// fire marker, so the volley turns with the nose. The root itself never turns, which keeps the
// labels upright.
#include <array>
#include <cmath>
#include <string>

#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/combat/BoomSkill.h"
#include "game/combat/FlightCrashCheck.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/Flight_User.h"
#include "game/combat/HPGaugeObject.h"
#include "game/combat/ShieldRotate.h"
#include "game/combat/SubFlightControl.h"
#include "game/presentation/PlaySpriteEffect.h"
#include "game/presentation/PlaySpriteRendererEffect.h"

namespace templates {
namespace {

using engine::Vec2;
namespace size = TemplateSize;

// --- Marker geometry, in the body's space (nose up, +y) ---

constexpr Vec2 kNose{0, 0.6f};
constexpr Vec2 kMuzzle{0, 0.8f};
constexpr Vec2 kLaserMuzzle{0, 1.7f};
constexpr std::array<Vec2, 2> kSideMuzzles{{{-0.45f, 0.3f}, {0.45f, 0.3f}}};
constexpr float kAimDistance = 5;  // direction markers lie this far ahead of the muzzle

using TemplateAim::kAimAngles;

Vec2 AimMarker(float tDegrees) {
    const float r = tDegrees * 3.14159265f / 180;
    return kMuzzle + Vec2{-std::sin(r), std::cos(r)} * kAimDistance;
}

// --- Looks ---

constexpr float kShieldSize = 2.2f;
constexpr float kExplosionSize = 2.4f;
constexpr float kHealSize = 2.4f;
constexpr float kDashSize = 2.2f;
constexpr float kLaserChargeSize = 1.2f;
constexpr float kDestroyTime = 0.8f;
// Frames of the effects when the art has none.
constexpr size_t kHealFrames = 8;
constexpr size_t kDashFrames = 4;
constexpr size_t kBombFrames = 8;
constexpr size_t kUpgradeFrames = 8;
constexpr Vec2 kProfileAt{0, 1.0f};     // bottom centre of the labels, above the root
constexpr Vec2 kProfileSize{180, 64};   // canvas units
constexpr Vec2 kNameAt{0, 18};          // the nickname's centre on the profile canvas
constexpr engine::Vec3 kShieldSpin{0, 0, 1.5f};  // degrees per frame

constexpr engine::Color kUserName{1, 1, 1, 1};
constexpr engine::Color kAIName{0.92f, 0.93f, 0.95f, 1};
constexpr engine::Color kExpColor{1, 0.86f, 0.35f, 1};
constexpr engine::Color kUserBar{0.3f, 0.9f, 0.35f, 1};
constexpr engine::Color kAIBar{1, 0.68f, 0.2f, 1};

struct FighterArt {
    engine::Sprite body;
    engine::Sprite wingman;
    engine::Sprite shield;
    engine::Sprite shieldHit;
    std::vector<engine::Sprite> explosion;
    std::vector<engine::Sprite> skill;
    std::vector<engine::Sprite> upgrade;
};

const char* SideName(bool tUser) { return tUser ? "user" : "ai"; }

std::string BodyName(bool tUser, int tType, int tGrade) {
    return std::string("flight/") + SideName(tUser) + "/" + std::to_string(tType) + "/" + std::to_string(tGrade);
}

// An effect's frames from the book, or as many blank ones: the frame count sets how long an effect
// runs (the laser's beam leaves when its charge has run through, the bomb's blast area is there
// while its effect shows), so the rules keep their timing whether or not the art is there.
std::vector<engine::Sprite> FramesOr(const SpriteBook& tSprites, const char* tPrefix, size_t tCount,
                                     size_t tMax = 64) {
    std::vector<engine::Sprite> frames = tSprites.Frames(tPrefix, tMax);
    if (frames.empty()) frames.resize(tCount);
    return frames;
}

std::vector<engine::Sprite> SkillFrames(const SpriteBook& tSprites, int tType) {
    switch (tType) {
        case 0: return FramesOr(tSprites, "fx/heal", kHealFrames);
        case 1: return FramesOr(tSprites, "fx/laser_charge", kLaserChargeFrames, kLaserChargeFrames);
        case 4: return FramesOr(tSprites, "fx/dash", kDashFrames);
        case 5: return FramesOr(tSprites, "fx/bomb", kBombFrames);
        default: return {};
    }
}

FighterArt ArtOf(const SpriteBook& tSprites, bool tUser, int tType) {
    FighterArt art;
    art.body = tSprites.Sprite(BodyName(tUser, tType, 0));
    art.wingman = tSprites.Sprite(std::string("wingman/") + SideName(tUser));
    art.shield = tSprites.Sprite("fx/shield");
    art.shieldHit = tSprites.Sprite("fx/shield_hit");
    art.explosion = tSprites.Frames("fx/explosion");
    art.skill = SkillFrames(tSprites, tType);
    art.upgrade = FramesOr(tSprites, "fx/upgrade", kUpgradeFrames);
    return art;
}

engine::Sprite First(const std::vector<engine::Sprite>& tFrames) { return tFrames.empty() ? engine::Sprite{} : tFrames[0]; }

// --- Parts ---

void AddMarkers(FlightObjectControl& f, engine::SceneObject& tBody, int tType) {
    f.mpFlightHeadTrans = &Marker(tBody, "Nose", kNose);
    f.mpFireVector = &Marker(tBody, "Muzzle", kMuzzle);
    f.mpLaserFireVector = &Marker(tBody, "LaserMuzzle", kLaserMuzzle);
    const std::array<const char*, 3> dirNames{"Dir0", "Dir1", "Dir2"};
    for (size_t i = 0; i < dirNames.size(); ++i)
        f.mpFlightBulletDir[i] = &Marker(tBody, dirNames[i], AimMarker(kAimAngles[size_t(tType)][i]));
    f.mpShieldBulletStart = {&Marker(tBody, "SideMuzzle0", kSideMuzzles[0]), &Marker(tBody, "SideMuzzle1", kSideMuzzles[1])};
}

void AddCrashShape(FlightObjectControl& f, engine::SceneObject& tRoot) {
    engine::SceneObject& crash = Child(tRoot, "Crash");
    AddCircle(crash, size::kFighterCrashRadius, ShapeLayer::Crash).setBody(&tRoot);
    crash.addComponent<FlightCrashCheck>().mFlight = &f;
}

// The skill's frame animation. Its object stays unscaled so a blast area under it keeps its size.
void AddSkillEffect(FlightObjectControl& f, engine::SceneObject& tRoot, engine::SceneObject& tBody, int tType,
                    const FighterArt& tArt) {
    // The laser charges at the nose and the dash streams behind it, so both turn with the body.
    const bool onBody = tType == 1 || tType == 4;
    const Vec2 at = tType == 1 ? kMuzzle : Vec2{};
    const float drawn = tType == 1 ? kLaserChargeSize : tType == 4 ? kDashSize : tType == 5 ? 2 * size::kBlastRadius : kHealSize;
    engine::SceneObject& effect = Child(onBody ? tBody : tRoot, "SkillEffect", at);
    engine::SceneObject& picture = Child(effect, "Sprite");
    PlaySpriteRendererEffect& play = effect.addComponent<PlaySpriteRendererEffect>();
    play.mEffectObject = &effect;
    play.mEffectImg = &AddSprite(picture, First(tArt.skill), drawn, order::kEffect);
    play.mEffect_Sprite = tArt.skill;
    effect.setActive(false);
    f.mSkill_EffectObject = &effect;
    f.mSkill_Effect = &play;

    if (tType != 5) return;
    // The blast goes live with the bomb's effect and reports everything under it then.
    engine::SceneObject& blast = Child(effect, "Blast");
    AddCircle(blast, size::kBlastRadius, ShapeLayer::Blast).setBody(&tRoot);
    BoomSkill& boom = blast.addComponent<BoomSkill>();
    boom.mParentFlight = &f;
    f.mBoom_Skill = &boom;
}

void AddShield(FlightObjectControl& f, engine::SceneObject& tRoot, const FighterArt& tArt) {
    engine::SceneObject& shield = Child(tRoot, "Shield");
    AddSprite(shield, tArt.shield, kShieldSize, order::kShield);
    ShieldRotate& spin = shield.addComponent<ShieldRotate>();
    spin.mShieldTrans = &shield.transform();
    spin.mRotateSpeed = kShieldSpin;
    engine::SceneObject& flash = Child(tRoot, "ShieldHit");
    AddSprite(flash, tArt.shieldHit, kShieldSize * 1.05f, order::kShield + 1);
    shield.setActive(false);
    flash.setActive(false);
    f.mShield_Effect = {&shield, &flash};
}

// Four wingmen hang from the group's pivot; each fires toward a marker one unit ahead of
// wingman 0, which is turned along the owner's heading every frame, so all of them fire where
// the owner points.
void AddWingmen(FlightObjectControl& f, engine::SceneObject& tRoot, engine::SceneObject& tBody, const FighterArt& tArt) {
    engine::SceneObject& pivot = Child(tRoot, "Wingmen");
    SubFlightControl& group = pivot.addComponent<SubFlightControl>();
    const std::array<const char*, 4> names{"Wingman0", "Wingman1", "Wingman2", "Wingman3"};
    for (size_t i = 0; i < names.size(); ++i) {
        engine::SceneObject& wingman = Child(pivot, names[i], kSubFlightPlacement[3][i]);
        AddSprite(Child(wingman, "Sprite"), tArt.wingman, size::kWingman, order::kWingman);
        wingman.setActive(false);
        group.mSubFlight_Trans[i] = &wingman.transform();
    }
    group.mSubFlight_FireDir = &Marker(group.mSubFlight_Trans[0]->sceneObject(), "Aim", {0, 1});
    group.mParentFlight = &f;
    group.mParentFlight_Trans = &tBody.transform();
    group.mParentHeadTrans = f.mpFlightHeadTrans;
    f.mSubFlight_Skill = &group;
}

// An image kept beside the name label's text, on the left (tSide -1) or the right (+1).
engine::Image& BesideName(engine::SceneObject& tCanvas, const char* tName, engine::TextLabel& tNickName, float tSide,
                          float tSize) {
    engine::SceneObject& o = UiChild(tCanvas, tName, kNameAt, {tSize, tSize});
    engine::RectTransform::require(o).pivot = {tSide < 0 ? 1.0f : 0.0f, 0.5f};
    engine::Image& image = AddImage(o, {}, engine::colors::white, false);
    image.besideText = &tNickName;
    image.textSide = tSide;
    image.textGap = 3;
    return image;
}

// Nickname, grade badge and rank icon on top, the HP bar, the EXP below; the grade-up effect is
// drawn on the same canvas, centred on the fighter.
void AddProfile(FlightObjectControl& f, engine::SceneObject& tRoot, bool tUser, const FighterArt& tArt) {
    engine::SceneObject& canvas = AddWorldCanvas(tRoot, "Profile", kProfileAt, kProfileSize);
    engine::TextLabel& nickName = AddLabel(UiChild(canvas, "NickName", kNameAt, {170, 26}), 20, tUser ? kUserName : kAIName);
    nickName.ellipsis = true;  // any name fits over the fighter
    f.mFlight_Profile_NickName = &nickName;
    // The grade badge just before the name and the rank mark just after it, however long it is.
    f.mFlightGrade_Image = &BesideName(canvas, "GradeBadge", nickName, -1, 36);
    f.mFlight_Profile_Icon = &BesideName(canvas, "RankIcon", nickName, 1, 30);
    AddHPGauge(canvas, f, {0, -1}, {110, 9}, tUser ? kUserBar : kAIBar);
    f.mFlight_Profile_Exp = &AddLabel(UiChild(canvas, "Exp", {0, -19}, {170, 20}), 16, kExpColor);

    const float centreY = -kProfileAt.y / kCanvasUnit - kProfileSize.y * 0.5f;
    engine::SceneObject& upgrade = UiChild(canvas, "UpgradeEffect", {0, centreY}, {180, 180});
    PlaySpriteEffect& play = upgrade.addComponent<PlaySpriteEffect>();
    play.mEffectObject = &upgrade;
    play.mEffectImg = &AddImage(upgrade, First(tArt.upgrade), engine::colors::white, false);
    play.mEffect_Sprite = tArt.upgrade;
    upgrade.setActive(false);
    f.mUpgrade_EffectObject = &upgrade;
    f.mUpgrade_Effect = &play;
}

// What only the player's fighter carries: the contact area the AI fighters notice and the
// marker the camera follows.
void AddUserParts(Flight_User& f, engine::SceneObject& tRoot) {
    engine::SceneObject& area = Child(tRoot, "UserArea");
    area.setTag("UserArea");
    AddCircle(area, size::kUserAreaRadius, ShapeLayer::UserArea).setBody(&tRoot);
    f.mAI_ContactArea = &area;
    // On the root, not the body: the camera follows the fighter without swinging as it turns.
    f.mCameraFollowObject = &Marker(tRoot, "CameraTarget", {});
}

template <class TFlight>
void BuildFighter(engine::SceneObject& tRoot, int tType, bool tUser, const FighterArt& tArt) {
    tRoot.setTag("Flight");
    TFlight& f = tRoot.addComponent<TFlight>();
    f.mCollider = &AddCircle(tRoot, size::kFighterHitRadius, ShapeLayer::Flight);

    engine::SceneObject& body = Child(tRoot, "Body");
    f.mpFlightTrans = &body.transform();
    f.mFlight_Image = &AddSprite(Child(body, "Hull"), tArt.body, size::kFighter, order::kFighter);
    AddMarkers(f, body, tType);
    AddCrashShape(f, tRoot);

    engine::SceneObject& explosion = Child(tRoot, "Explosion");
    AddSprite(explosion, First(tArt.explosion), kExplosionSize, order::kExplosion);
    explosion.setActive(false);

    AddSkillEffect(f, tRoot, body, tType, tArt);
    AddShield(f, tRoot, tArt);
    if (tType == 2) AddWingmen(f, tRoot, body, tArt);
    AddProfile(f, tRoot, tUser, tArt);

    DamageLook look{"Body/Hull", "Profile", "Explosion", tArt.explosion, kDestroyTime, true};
    f.mObjectAnimator = &AddDamageAnimator(tRoot, look, engine::Callback::member<&FlightObjectControl::DoEndHitAni>(f),
                                           engine::Callback::member<&FlightObjectControl::Dead_To_ReStart>(f));
    if constexpr (std::is_same_v<TFlight, Flight_User>) AddUserParts(f, tRoot);
}

}  // namespace

void RegisterFighterTemplates(const SpriteBook& tSprites) {
    for (int type = 0; type < kFlightTypeCount; ++type) {
        FighterArt user = ArtOf(tSprites, true, type);
        Register(TemplateName::kFlightUser[size_t(type)],
                 [type, user](engine::SceneObject& root) { BuildFighter<Flight_User>(root, type, true, user); });
        FighterArt ai = ArtOf(tSprites, false, type);
        Register(TemplateName::kFlightAI[size_t(type)],
                 [type, ai](engine::SceneObject& root) { BuildFighter<Flight_AI>(root, type, false, ai); });
    }
}

}  // namespace templates
