// The object templates: every pool of the game's table is filled from its template, each fighter
// carries the markers, shapes, labels and effects its rules reach, the shapes sit on layers that
// keep pointless pairs out of the physics pass, every type's volley breaks a triangle ahead of it
// in two or three volleys, and pictures come from the sprite book by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/BalanceLoader.h"
#include "content/templates/PoolTable.h"
#include "content/templates/SpriteBook.h"
#include "content/templates/Templates.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/BoomSkill.h"
#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/FlightCrashCheck.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/Flight_User.h"
#include "game/combat/HPGaugeObject.h"
#include "game/combat/LaserBulletControl.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/combat/ShieldRotate.h"
#include "game/combat/StatData.h"
#include "game/combat/SubFlightControl.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourcesManager.h"
#include "game/match/GameManager.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/PlaySpriteEffect.h"
#include "game/presentation/PlaySpriteRendererEffect.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

namespace {

using engine::Collider;
using engine::SceneObject;

BalanceTables ShippedTables() {
    BalanceTables tables;
    std::string error;
    EXPECT_TRUE(LoadBalanceTables(DefaultBalancePath(), tables, error)) << error;
    return tables;
}

// A scene with the singletons the templates' behaviours reach, the shipped balance tables (no
// score objects placed by the manager), the templates registered from tBook and the game's pools.
struct TemplateScene : ::testing::Test {
    static constexpr float kDt = 1 / 60.f;

    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    SceneObject& managers = scene.createObject("Managers");
    BalanceTables tables = ShippedTables();

    TemplateScene() : TemplateScene(SpriteBook{}) {}
    explicit TemplateScene(const SpriteBook& tBook) {
        engine::random().seed(3);
        RegisterTemplates(tBook);
        managers.addComponent<GameManager>(services);
        BalanceTables placed = tables;
        placed.Object_MaxCount = {};
        static_cast<BalanceTables&>(managers.addComponent<StatData>()) = placed;
        managers.addComponent<CachedManager>();
        managers.addComponent<SoundManager>();
        managers.addComponent<CameraShake>();
        managers.addComponent<AnalyticsManager>(services);
        managers.addComponent<ObjectPool>();
        managers.addComponent<BulletManager>();
        managers.addComponent<GameSceneManager>().mInGameSceneObject = &scene.createObject("InGame");
        managers.addComponent<ScoreObjectManager>();
        ResourcesManager::mPoolTable = GamePoolTable();
        managers.addComponent<ResourcesManager>();
    }

    SceneObject& Clone(const char* tPoolName) {
        const engine::Template* t = engine::TemplateLibrary::instance().find(tPoolName);
        EXPECT_NE(t, nullptr) << tPoolName;
        return scene.instantiate(*t);
    }
    template <class T>
    T& CloneOf(const char* tPoolName) {
        T* c = Clone(tPoolName).getComponent<T>();
        EXPECT_NE(c, nullptr) << tPoolName;
        return *c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
};

bool IsUnder(const engine::Transform* tChild, const engine::Transform& tAncestor) {
    for (const engine::Transform* t = tChild; t; t = t->parent())
        if (t == &tAncestor) return true;
    return false;
}

Collider* ShapeOf(const engine::Ref<engine::SceneObject>& tObject) { return tObject ? tObject->getComponent<Collider>() : nullptr; }

// ---------------------------------------------------------------------------------------------
// The pools

struct PoolKind {
    const char* name;
    bool (*handsOut)(engine::Object*);
};
template <class T>
bool Is(engine::Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

TEST_F(TemplateScene, EveryPoolOfTheGameIsFilledFromItsTemplateAndHandsOutItsKind) {
    const PoolKind kinds[] = {
        {"@Bullet", Is<BulletControl>},          {"@LaserBullet", Is<LaserBulletControl>},
        {"@ScoreObject_0", Is<ScoreObjectControl>}, {"@ScoreObject_4", Is<ScoreObjectControl>},
        {"@FlightUser_Base", Is<Flight_User>},   {"@FlightUser_Boom", Is<Flight_User>},
        {"@FlightAI_Base", Is<Flight_AI>},       {"@FlightAI_Support", Is<Flight_AI>},
        {"@AudioObject", Is<engine::AudioSource>},       {"@CoinObject", Is<CoinObjectControl>},
    };
    const ObjectPool& pool = *ObjectPool::instance();
    for (const ResourcesManager::PoolRow& row : GamePoolTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pool.TotalCount(row.name), static_cast<size_t>(row.count));
    }
    EXPECT_EQ(pool.TotalCount("@CoinObject"), 70u);
    for (const PoolKind& k : kinds) {
        SCOPED_TRACE(k.name);
        engine::Object* handed = ObjectPool::Spawn<engine::Object>(k.name);
        ASSERT_NE(handed, nullptr);
        EXPECT_TRUE(k.handsOut(handed));
        const SceneObject* object = dynamic_cast<SceneObject*>(handed);
        if (!object) object = &dynamic_cast<engine::Component*>(handed)->sceneObject();
        EXPECT_EQ(object->name(), k.name);
    }
}

// ---------------------------------------------------------------------------------------------
// Fighters

struct FighterCase {
    const char* pool;
    int type;
    bool user;
};

class Fighters : public TemplateScene, public testing::WithParamInterface<FighterCase> {};

TEST_P(Fighters, CarryEveryMarkerShapeLabelAndEffectTheirRulesReach) {
    const FighterCase& c = GetParam();
    SceneObject& root = Clone(c.pool);
    FlightObjectControl* found = c.user ? static_cast<FlightObjectControl*>(root.getComponent<Flight_User>())
                                        : root.getComponent<Flight_AI>();
    ASSERT_NE(found, nullptr);
    FlightObjectControl& f = *found;

    // The hit shape on the root; the body turns and carries every fire marker.
    ASSERT_TRUE(f.mCollider);
    EXPECT_EQ(&f.mCollider->sceneObject(), &root);
    EXPECT_TRUE(root.compareTag("Flight"));
    ASSERT_TRUE(f.mpFlightTrans);
    const engine::Transform& body = *f.mpFlightTrans;
    EXPECT_NE(&body, &root.transform());
    ASSERT_TRUE(f.mFlight_Image);
    for (const engine::Transform* marker :
         {f.mpFireVector.get(), f.mpLaserFireVector.get(), f.mpFlightHeadTrans.get(), f.mpFlightBulletDir[0].get(),
          f.mpFlightBulletDir[1].get(), f.mpFlightBulletDir[2].get(), f.mpShieldBulletStart[0].get(),
          f.mpShieldBulletStart[1].get()}) {
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(IsUnder(marker, body)) << marker->sceneObject().name();
    }
    // The nose lies ahead of the body: that is the direction of travel.
    EXPECT_GT(f.mpFlightHeadTrans->localPosition().y, 0);

    // One crash shape, joined to the fighter's body so it never meets its own hull.
    std::vector<FlightCrashCheck*> crash;
    root.getComponentsInChildren(crash);
    ASSERT_EQ(crash.size(), 1u);
    EXPECT_EQ(crash[0]->mFlight.get(), &f);
    const Collider* crashShape = crash[0]->sceneObject().getComponent<Collider>();
    ASSERT_NE(crashShape, nullptr);
    EXPECT_EQ(crashShape->body(), root.id());
    EXPECT_TRUE(crash[0]->sceneObject().tag().empty());

    // Labels and the HP bar.
    ASSERT_TRUE(f.mHPControl && f.mHPGauge && f.mHPLerpGauge && f.mHPGaugeObject);
    EXPECT_EQ(f.mHPControl->mObject.get(), &f);
    EXPECT_EQ(f.mHPControl->mHPGaugeImage.get(), f.mHPGauge.get());
    EXPECT_EQ(f.mHPGauge->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_TRUE(f.mFlight_Profile_NickName && f.mFlight_Profile_Exp && f.mFlight_Profile_Icon && f.mFlightGrade_Image);
    EXPECT_TRUE(f.mFlight_Profile_NickName && f.mFlight_Profile_NickName->ellipsis) << "any nickname fits over the fighter";

    // Effects start hidden.
    ASSERT_TRUE(f.mSkill_EffectObject && f.mSkill_Effect);
    EXPECT_FALSE(f.mSkill_EffectObject->activeSelf());
    EXPECT_EQ(f.mSkill_Effect->mEffectObject.get(), f.mSkill_EffectObject.get());
    // Skills that run an effect run it for its frames, pictures or not: the laser's beam leaves
    // when the charge has run through, the blast area is there while the bomb shows.
    const bool timed = c.type == 0 || c.type == 1 || c.type == 4 || c.type == 5;
    EXPECT_EQ(f.mSkill_Effect->mEffect_Sprite.empty(), !timed);
    if (c.type == 1) {
        EXPECT_EQ(f.mSkill_Effect->mEffect_Sprite.size(), kLaserChargeFrames);
    }
    ASSERT_TRUE(f.mUpgrade_EffectObject && f.mUpgrade_Effect);
    EXPECT_FALSE(f.mUpgrade_EffectObject->activeSelf());
    ASSERT_TRUE(f.mShield_Effect[0] && f.mShield_Effect[1]);
    EXPECT_FALSE(f.mShield_Effect[0]->activeSelf());
    EXPECT_FALSE(f.mShield_Effect[1]->activeSelf());
    EXPECT_NE(f.mShield_Effect[0]->getComponent<ShieldRotate>(), nullptr);

    // The animator knows every parameter the rules set.
    ASSERT_TRUE(f.mObjectAnimator);
    for (const char* p : {"DoHitAni", "SpawnAnti", "DoDestroy", "ReStart"})
        EXPECT_GE(f.mObjectAnimator->parameterIndex(p), 0) << p;

    // The wingman group only on type 2, the blast area only on type 5.
    EXPECT_EQ(static_cast<bool>(f.mSubFlight_Skill), c.type == 2);
    if (const SubFlightControl* wingmen = f.mSubFlight_Skill.get()) {
        EXPECT_EQ(wingmen->mParentFlight.get(), &f);
        EXPECT_EQ(wingmen->mParentFlight_Trans.get(), &body);
        EXPECT_EQ(wingmen->mParentHeadTrans.get(), f.mpFlightHeadTrans.get());
        ASSERT_TRUE(wingmen->mSubFlight_FireDir);
        for (const auto& w : wingmen->mSubFlight_Trans) {
            ASSERT_TRUE(w);
            EXPECT_FALSE(w->sceneObject().activeSelf());
        }
        EXPECT_TRUE(IsUnder(wingmen->mSubFlight_FireDir.get(), *wingmen->mSubFlight_Trans[0]));
    }
    EXPECT_EQ(static_cast<bool>(f.mBoom_Skill), c.type == 5);
    if (const BoomSkill* boom = f.mBoom_Skill.get()) {
        EXPECT_EQ(boom->mParentFlight.get(), &f);
        EXPECT_NE(boom->sceneObject().getComponent<Collider>(), nullptr);
        // It goes live with the bomb's effect object.
        EXPECT_TRUE(IsUnder(&boom->transform(), f.mSkill_EffectObject->transform()));
    }

    // The player's contact area, which AI fighters notice, and the camera's marker.
    SceneObject* area = root.findChild("UserArea");
    EXPECT_EQ(area != nullptr, c.user);
    if (const Flight_User* user = root.getComponent<Flight_User>()) {
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(user->mAI_ContactArea.get(), area);
        EXPECT_TRUE(area->compareTag("UserArea"));
        ASSERT_NE(area->getComponent<Collider>(), nullptr);
        EXPECT_EQ(area->getComponent<Collider>()->body(), root.id());
        ASSERT_TRUE(user->mCameraFollowObject);
        EXPECT_TRUE(IsUnder(user->mCameraFollowObject.get(), root.transform()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pools, Fighters,
    testing::Values(FighterCase{"@FlightUser_Base", 0, true}, FighterCase{"@FlightUser_Lazer", 1, true},
                    FighterCase{"@FlightUser_Support", 2, true}, FighterCase{"@FlightUser_Shield", 3, true},
                    FighterCase{"@FlightUser_Dash", 4, true}, FighterCase{"@FlightUser_Boom", 5, true},
                    FighterCase{"@FlightAI_Base", 0, false}, FighterCase{"@FlightAI_Lazer", 1, false},
                    FighterCase{"@FlightAI_Support", 2, false}, FighterCase{"@FlightAI_Shield", 3, false},
                    FighterCase{"@FlightAI_Dash", 4, false}, FighterCase{"@FlightAI_Boom", 5, false}),
    [](const testing::TestParamInfo<FighterCase>& info) { return std::string(info.param.pool).substr(1); });

// The bomb's blast area goes live with the bomb's effect and reports at once what already lies
// under it: a fighter of another side right on top of the bomber, a score object beside it and an
// enemy bullet, each handed out by its pool and there long before the bomb.
TEST_F(TemplateScene, TheBombHitsWhatAlreadyLiesUnderItsBlastArea) {
    Frames(1);  // the scene flow's first frame sets up the in-game world
    engine::Transform& arena = GameSceneManager::instance()->mInGameSceneObject->transform();
    Flight_AI& bomber = *ObjectPool::Spawn<Flight_AI>(TemplateName::kFlightAI[5], {}, &arena);
    Flight_AI& target = *ObjectPool::Spawn<Flight_AI>(TemplateName::kFlightAI[0], {}, &arena);
    bomber.InitFlight(5, 0);
    target.InitFlight(0, 1);
    for (Flight_AI* f : {&bomber, &target}) {
        f->mMaxMoveSpeed = 0;
        f->mCurrentAttackSpeedTimer = f->mCurrentSkillCoolTimer = 1000;  // no volleys, no skills
    }
    bomber.transform().setLocalPosition({0, 0, 0});
    target.transform().setLocalPosition({0.3f, 0, 0});
    ScoreObjectControl& object = *ObjectPool::Spawn<ScoreObjectControl>("@ScoreObject_0", {-2.5f, 0, 0}, &arena);
    object.SpawnScoreObject(0);
    object.mMaxHP = object.mCurrentHP = 1000;
    Frames(150);  // past the spawn protection and the crash guard of their first touch
    ASSERT_FALSE(target.mIsDestroy || target.mIsAntiDamage || target.mIsAntiCrashDamage);
    target.mCurrentHP = target.mMaxHP = 1000;
    // A bullet lasts 1.4 s: this one stands still in the area for a few frames before the bomb.
    BulletManager::SpawnBullet(0, target.mAllyNum, 10, 0, 0, {0, 1}, {0, 2, 0}, &target);
    const BulletControl& bullet = *BulletManager::instance()->mTotalBulletList.back();
    Frames(5);
    const int32_t targetHP = target.mCurrentHP;
    const int32_t objectHP = object.mCurrentHP;
    ASSERT_TRUE(bullet.activeInHierarchy());

    bomber.ActiveBoom();
    Frames(1);
    const int32_t damage = BoomDamageOfGrade(0);
    EXPECT_EQ(target.mCurrentHP, targetHP - damage);
    EXPECT_EQ(object.mCurrentHP, objectHP - damage);
    EXPECT_FALSE(bullet.activeInHierarchy());

    // Once its effect has run out, the next bomb switches the area on anew and hits them again.
    Frames(60);
    const int32_t targetBefore = target.mCurrentHP;
    bomber.ActiveBoom();
    Frames(1);
    EXPECT_EQ(target.mCurrentHP, targetBefore - damage);
}

// ---------------------------------------------------------------------------------------------
// Score objects, coins and projectiles

TEST_F(TemplateScene, ScoreObjectsCarryTheirShapeSpriteGaugeAndLook) {
    for (int32_t kind = 0; kind < kScoreObjectKindCount; ++kind) {
        SCOPED_TRACE(kind);
        ScoreObjectControl& s = CloneOf<ScoreObjectControl>(TemplateName::kScoreObject[size_t(kind)]);
        EXPECT_TRUE(s.sceneObject().compareTag("ScoreObject"));
        EXPECT_EQ(s.mObject_Type, kind);
        ASSERT_TRUE(s.mCollider && s.mSprite && s.mSpriteTrans);
        EXPECT_EQ(&s.mSprite->sceneObject(), &s.mSpriteTrans->sceneObject());
        ASSERT_TRUE(s.mHPGaugeObject && s.mHPControl && s.mHPGauge && s.mHPLerpGauge);
        EXPECT_FALSE(s.mHPGaugeObject->activeSelf());  // shown once hit
        EXPECT_EQ(s.mHPControl->mObject.get(), &s);
        ASSERT_TRUE(s.mObjectAnimator);
        for (const char* p : {"DoHitAni", "DoDestroy", "ReStart"}) EXPECT_GE(s.mObjectAnimator->parameterIndex(p), 0) << p;
    }
}

// The hit that destroys an object shows its emptied bar; the explosion hides it with the body.
TEST_F(TemplateScene, ADestroyedScoreObjectsBarGoesWithItsPicture) {
    ScoreObjectControl& s = CloneOf<ScoreObjectControl>(TemplateName::kScoreObject[0]);
    s.mCurrentHP = s.mMaxHP = 10;
    s.HitDamage(1, 0, nullptr, {});
    Frames(1);
    EXPECT_TRUE(s.mHPGaugeObject->activeSelf()) << "a hit that leaves HP shows the bar";
    s.HitDamage(s.mCurrentHP, 0, nullptr, {});
    ASSERT_TRUE(s.mIsDestroy);
    Frames(2);
    EXPECT_FALSE(s.mHPGaugeObject->activeSelf());
}

TEST_F(TemplateScene, CoinsAndProjectilesCarryWhatTheirRulesReach) {
    CoinObjectControl& coin = CloneOf<CoinObjectControl>(TemplateName::kCoinObject);
    EXPECT_TRUE(coin.sceneObject().compareTag("Coin"));
    ASSERT_TRUE(coin.mCollider && coin.mSprite && coin.mGetCoin_Ani);
    EXPECT_NE(coin.mGetCoin_Ani->clip(coin.mGetCoin_Ani->defaultClip), nullptr);

    BulletControl& bullet = CloneOf<BulletControl>(TemplateName::kBullet);
    EXPECT_TRUE(bullet.sceneObject().compareTag("Bullet"));
    EXPECT_TRUE(bullet.mpSprite);
    EXPECT_NE(bullet.sceneObject().getComponent<Collider>(), nullptr);

    LaserBulletControl& laser = CloneOf<LaserBulletControl>(TemplateName::kLaserBullet);
    EXPECT_TRUE(laser.mpSprite && laser.mEffectImg);
    EXPECT_FALSE(laser.mEffect_Sprite.empty());
    EXPECT_NE(laser.sceneObject().getComponent<Collider>(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Volleys

// The directions of one volley, in degrees from the nose, rounded to tenths.
std::vector<int> VolleyAngles(BulletManager& tBullets) {
    std::vector<int> out;
    for (const auto& b : tBullets.mTotalBulletList) {
        const float degrees = engine::angleOf(b->mDirection) - 90;
        out.push_back(static_cast<int>(std::lround(degrees * 10)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(TemplateScene, EveryTypeFiresAVolleyOfItsOwnShape) {
    std::set<std::pair<std::vector<int>, std::vector<int>>> seen;  // directions, lateral starts
    for (int type = 0; type < kFlightTypeCount; ++type) {
        SCOPED_TRACE(type);
        Flight_User& f = CloneOf<Flight_User>(TemplateName::kFlightUser[size_t(type)]);
        f.mFlightType_Category = type;
        f.mFlight_Level = 1;
        f.SetStat();
        f.DoFireAttack();
        BulletManager& bullets = *BulletManager::instance();
        std::vector<int> starts;
        for (const auto& b : bullets.mTotalBulletList)
            starts.push_back(static_cast<int>(std::lround(b->transform().position().x * 10)));
        std::sort(starts.begin(), starts.end());
        EXPECT_TRUE(seen.insert({VolleyAngles(bullets), starts}).second) << "same volley as an earlier type";
        for (auto& b : std::vector(bullets.mTotalBulletList)) BulletManager::RecycleBullet(b.get());
        scene.destroy(f.sceneObject());
        Frames(1);
    }
}

class Triangle : public TemplateScene, public testing::WithParamInterface<int> {};

// A level-1 fighter facing a triangle a few units off its nose takes it apart in 2 or 3 volleys,
// every bullet of each volley landing (criticals aside).
TEST_P(Triangle, BreaksInTwoOrThreeVolleysOfALevelOneFighter) {
    const int type = GetParam();
    Flight_User& f = CloneOf<Flight_User>(TemplateName::kFlightUser[size_t(type)]);
    f.mFlightType_Category = type;
    f.mFlight_Level = 1;
    f.SetStat();
    f.mCurrentHP = f.mMaxHP;
    f.mAllyNum = 0;
    f.mCritical = -1;                    // no draw is at most -1: never critical
    f.mCurrentAttackSpeedTimer = 1e6f;   // volleys come from the test alone

    ScoreObjectControl& triangle = CloneOf<ScoreObjectControl>("@ScoreObject_0");
    triangle.transform().setPosition({0, f.mpFlightHeadTrans->position().y + 4, 0});
    triangle.SpawnScoreObject(0);
    ASSERT_EQ(triangle.mMaxHP, tables.Object_MaxHP[0]);
    BulletManager& bullets = *BulletManager::instance();

    int volleys = 0;
    while (!triangle.mIsDestroy && volleys < 10) {
        const int hpBefore = triangle.mCurrentHP;
        f.DoFireAttack();
        ++volleys;
        Frames(30);  // well within a bullet's 1.4 s of flight
        if (triangle.mIsDestroy) break;  // bullets after the breaking one fly on over the wreck
        EXPECT_TRUE(bullets.mTotalBulletList.empty()) << "a bullet of volley " << volleys << " missed";
        EXPECT_EQ(hpBefore - triangle.mCurrentHP, f.mMissileDamage * (type == 0 ? 1 : type <= 3 ? 2 : 3));
    }
    EXPECT_TRUE(triangle.mIsDestroy);
    EXPECT_GE(volleys, 2);
    EXPECT_LE(volleys, 3);
}

INSTANTIATE_TEST_SUITE_P(Types, Triangle, testing::Range(0, kFlightTypeCount));

// ---------------------------------------------------------------------------------------------
// Layers

struct LayerPair {
    const char* a;
    const char* b;
    bool meet;
};

TEST_F(TemplateScene, ShapesMeetOnlyWhereARuleReadsTheContact) {
    SceneObject& user = Clone("@FlightUser_Boom");
    SceneObject& ai = Clone("@FlightAI_Base");
    std::map<std::string, const Collider*> shape = {
        {"bullet", Clone("@Bullet").getComponent<Collider>()},
        {"laser", Clone("@LaserBullet").getComponent<Collider>()},
        {"score", Clone("@ScoreObject_2").getComponent<Collider>()},
        {"coin", Clone("@CoinObject").getComponent<Collider>()},
        {"flight", ai.getComponent<Collider>()},
        {"crash", ShapeOf(ai.findChild("Crash"))},
        {"area", ShapeOf(user.findChild("UserArea"))},
        {"blast", user.getComponent<Flight_User>()->mBoom_Skill->sceneObject().getComponent<Collider>()},
    };
    const LayerPair pairs[] = {
        {"bullet", "flight", true}, {"bullet", "score", true},  {"laser", "flight", true},  {"laser", "score", true},
        {"crash", "flight", true},  {"crash", "score", true},   {"crash", "coin", true},    {"crash", "area", true},
        {"blast", "flight", true},  {"blast", "score", true},   {"blast", "bullet", true},
        {"bullet", "bullet", false}, {"coin", "score", false},  {"coin", "bullet", false},  {"coin", "coin", false},
        {"laser", "bullet", false}, {"laser", "laser", false},  {"flight", "flight", false}, {"crash", "crash", false},
        {"score", "score", false},  {"area", "flight", false},  {"area", "bullet", false},  {"blast", "crash", false},
        {"flight", "coin", false},  {"score", "flight", false},
    };
    for (const LayerPair& p : pairs) {
        SCOPED_TRACE(std::string(p.a) + " x " + p.b);
        const Collider* a = shape.at(p.a);
        const Collider* b = shape.at(p.b);
        ASSERT_TRUE(a && b);
        EXPECT_EQ((a->layer() & b->mask()) != 0 && (b->layer() & a->mask()) != 0, p.meet);
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures

engine::Sprite Picture(uint32_t tId) {
    engine::Sprite s;
    s.texture.id = tId;
    s.pixelSize = {64, 64};
    return s;
}

SpriteBook SomePictures() {
    SpriteBook book;
    book.Add("flight/ai/3/0", Picture(1));
    book.Add("coin/0", Picture(2));
    book.Add("score/2", Picture(3));
    for (uint32_t i = 0; i < 12; ++i) book.Add("fx/laser_charge/" + std::to_string(i), Picture(10 + i));
    return book;
}

struct PicturedScene : TemplateScene {
    PicturedScene() : TemplateScene(SomePictures()) {}
};

TEST_F(PicturedScene, PicturesComeFromTheBookByNameAndAMissingOneDrawsNothing) {
    EXPECT_EQ(CloneOf<Flight_AI>("@FlightAI_Shield").mFlight_Image->sprite.texture.id, 1u);
    EXPECT_FALSE(CloneOf<Flight_AI>("@FlightAI_Dash").mFlight_Image->sprite.valid());
    EXPECT_EQ(CloneOf<CoinObjectControl>("@CoinObject").mSprite->sprite.texture.id, 2u);
    EXPECT_EQ(CloneOf<ScoreObjectControl>("@ScoreObject_2").mSprite->sprite.texture.id, 3u);
    EXPECT_FALSE(CloneOf<ScoreObjectControl>("@ScoreObject_3").mSprite->sprite.valid());
}

// The laser's charge shows few enough frames that the beam leaves before the shortest laser time
// stops the charge.
TEST_F(PicturedScene, TheLaserChargeEndsBeforeTheShortestLaserTime) {
    const FlightObjectControl& laser = CloneOf<Flight_AI>("@FlightAI_Lazer");
    const size_t frames = laser.mSkill_Effect->mEffect_Sprite.size();
    EXPECT_GT(frames, 0u);
    const auto& times = tables.FlightStats[1].SpecialShot_Time;
    EXPECT_LT(static_cast<float>(frames) * 0.1f, *std::min_element(times.begin(), times.end()));
}

}  // namespace
