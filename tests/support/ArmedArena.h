// An arena with guns: the combat arena plus the bullet and beam pools and their manager, and
// fighters fitted with everything the volleys and special skills reach (muzzles, direction
// markers, shield pictures, the skill effect, the wingman group and the bomb's blast area).
//
// Marker geometry of an armed fighter, in its local space (up = +y = its heading):
//   muzzle (0, 1); direction markers (0, 2), (-1, 2), (1, 2); side muzzles (-0.5, 1), (0.5, 1);
//   laser muzzle (0, 1.5); nose (0, 1). Wingmen fire toward a marker 1 unit ahead of wingman 0.
// The bomb's blast area (radius 4) is a child of the skill effect object.
#pragma once

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/combat/BoomSkill.h"
#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/LaserBulletControl.h"
#include "game/combat/SubFlightControl.h"
#include "game/core/ObjectPool.h"
#include "game/presentation/PlaySpriteRendererEffect.h"
#include "tests/game/combat/CombatFixture.h"

struct ArmedArena : CombatFixture {
    static constexpr engine::TextureHandle kUserBulletTexture{11};
    static constexpr engine::TextureHandle kAIBulletTexture{12};
    static constexpr int kBeamFrames = 3;

    ObjectPool& pool = managers.addComponent<ObjectPool>();
    BulletManager& bullets = managers.addComponent<BulletManager>();

    ArmedArena() {
        auto& library = engine::TemplateLibrary::instance();
        library.add("@Bullet", [](engine::SceneObject& root) {
            root.setTag("Bullet");
            BulletControl& b = root.addComponent<BulletControl>();
            b.mpSprite = &root.addComponent<engine::SpriteRenderer>();
            root.addComponent<engine::CircleCollider>(0.2f);
        });
        library.add("@LaserBullet", [](engine::SceneObject& root) {
            LaserBulletControl& l = root.addComponent<LaserBulletControl>();
            l.mpSprite = &root.addComponent<engine::SpriteRenderer>();
            engine::SceneObject& effect = root.scene().createObject("Effect", &root.transform());
            l.mEffectImg = &effect.addComponent<engine::SpriteRenderer>();
            for (int i = 0; i < kBeamFrames; ++i) {
                engine::Sprite frame;
                frame.texture.id = 100 + static_cast<uint32_t>(i);
                l.mEffect_Sprite.push_back(frame);
            }
            root.addComponent<engine::CircleCollider>(0.2f);
        });
        ObjectPool::CreatePool<BulletControl>(library.load("Prefabs/@Bullet"), 1, false);
        ObjectPool::CreatePool<LaserBulletControl>(library.load("Prefabs/@LaserBullet"), 1, false);
        cached.mUserBullet_Sprite[0].texture = kUserBulletTexture;
        cached.mAIBullet_Sprite[0].texture = kAIBulletTexture;
    }

    // A fighter of type tType and side tAllyNum at grade tGrade, its stats from the tables, its
    // HP as given, placed at tPosition.
    template <class T = ScoringFighter>
    T& Armed(int32_t tType, int32_t tAllyNum, int32_t tGrade, int32_t tHP = 1000, engine::Vec2 tPosition = {0, 0}) {
        T& f = Fighter<T>(tAllyNum, tHP, LevelOfGrade(tGrade));
        f.mFlightType_Category = tType;
        f.SetStat();
        f.mMaxHP = f.mCurrentHP = tHP;
        f.transform().setLocalPosition(engine::Vec3(tPosition));
        engine::Transform& root = f.transform();
        f.mpFlightTrans = &root;
        f.mpFireVector = &Marker("Muzzle", root, {0, 1});
        f.mpFlightHeadTrans = &Marker("Nose", root, {0, 1});
        f.mpLaserFireVector = &Marker("LaserMuzzle", root, {0, 1.5f});
        f.mpFlightBulletDir = {&Marker("Dir0", root, {0, 2}), &Marker("Dir1", root, {-1, 2}), &Marker("Dir2", root, {1, 2})};
        f.mpShieldBulletStart = {&Marker("SideL", root, {-0.5f, 1}), &Marker("SideR", root, {0.5f, 1})};
        f.mShield_Effect = {&Marker("Shield", root, {}).sceneObject(), &Marker("ShieldFlash", root, {}).sceneObject()};
        for (auto& e : f.mShield_Effect) e->setActive(false);

        engine::SceneObject& effect = Marker("SkillEffect", root, {}).sceneObject();
        effect.setActive(false);
        f.mSkill_EffectObject = &effect;
        f.mSkill_Effect = &effect.addComponent<PlaySpriteRendererEffect>();

        engine::SceneObject& pivot = Marker("Wingmen", root, {}).sceneObject();
        SubFlightControl& wingmen = pivot.addComponent<SubFlightControl>();
        for (size_t i = 0; i < wingmen.mSubFlight_Trans.size(); ++i) {
            engine::Transform& w = Marker("Wingman", pivot.transform(), {});
            w.sceneObject().setActive(false);
            wingmen.mSubFlight_Trans[i] = &w;
        }
        wingmen.mSubFlight_FireDir = &Marker("WingmanAim", *wingmen.mSubFlight_Trans[0], {0, 1});
        wingmen.mParentFlight = &f;
        wingmen.mParentFlight_Trans = &root;
        wingmen.mParentHeadTrans = f.mpFlightHeadTrans;
        f.mSubFlight_Skill = &wingmen;

        // The blast area hangs under the skill effect, so it starts touching when the bomb goes off.
        engine::SceneObject& blast = Marker("Blast", effect.transform(), {}).sceneObject();
        blast.addComponent<engine::CircleCollider>(4.0f);
        BoomSkill& boom = blast.addComponent<BoomSkill>();
        boom.mParentFlight = &f;
        f.mBoom_Skill = &boom;
        return f;
    }

    // A bullet of side tAllyNum, fired from tPosition along tDir by tCaster.
    BulletControl& Bullet(int32_t tAllyNum, engine::Vec2 tPosition, engine::Vec2 tDir, FlightObjectControl* tCaster,
                          int32_t tDamage = 10, int32_t tGrade = 0, float tSpeed = 18) {
        BulletManager::SpawnBullet(0, tAllyNum, tDamage, tGrade, tSpeed, tDir, engine::Vec3(tPosition), tCaster);
        return *bullets.mTotalBulletList.back();
    }

    LaserBulletControl& Beam(int32_t tAllyNum, int32_t tGrade, engine::Vec2 tPosition, engine::Vec2 tDir,
                             FlightObjectControl* tCaster, float tSpeed = 10) {
        BulletManager::SpawnLaserBullet(tAllyNum, tGrade, tSpeed, tDir, engine::Vec3(tPosition), tCaster);
        return *bullets.mTotalLaserBulletList.back();
    }

    bool Live(const BulletControl& b) const {
        for (const auto& r : bullets.mTotalBulletList)
            if (r.get() == &b) return b.activeInHierarchy();
        return false;
    }
    bool Live(const LaserBulletControl& l) const {
        for (const auto& r : bullets.mTotalLaserBulletList)
            if (r.get() == &l) return l.activeInHierarchy();
        return false;
    }

    static int32_t LevelOfGrade(int32_t tGrade) {
        constexpr int32_t kFirstLevel[] = {1, 15, 30, 45};
        return kFirstLevel[tGrade];
    }

    static engine::Transform& Marker(const char* tName, engine::Transform& tParent, engine::Vec2 tLocal) {
        engine::SceneObject& o = tParent.scene().createObject(tName, &tParent);
        o.transform().setLocalPosition(engine::Vec3(tLocal));
        return o.transform();
    }
};

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
