// A headless arena for the match flow: the combat arena's managers plus the object pools, the
// scene flow with its four scene objects, the coin manager and the HUD widgets the ranking and
// the upgrade panel write to. The twelve fighter templates are small: a fighter behaviour with
// its profile icon and labels, nothing that flies or fires. Class-wide state is at its defaults
// around every case (CombatFixture).
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/Flight_AI.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/ui/GameSceneManager.h"
#include "tests/game/combat/CombatFixture.h"

struct MatchArena : CombatFixture {
    ObjectPool& pool = managers.addComponent<ObjectPool>();
    GameSceneManager& flow = managers.addComponent<GameSceneManager>();
    CameraFollowObject& cameraRig = managers.addComponent<CameraFollowObject>();
    engine::SceneObject& inGame = scene.createObject("InGameScene");
    CoinObjectManager& coins = inGame.addComponent<CoinObjectManager>();

    MatchArena() {
        flow.mInGameSceneObject = &inGame;
        auto& library = engine::TemplateLibrary::instance();
        for (const char* name : TemplateName::kFlightUser) {
            library.add(name, &BuildFighter<Flight_User>);
            ObjectPool::CreatePool<Flight_User>(library.find(name), 1, false);
        }
        for (const char* name : TemplateName::kFlightAI) {
            library.add(name, &BuildFighter<Flight_AI>);
            ObjectPool::CreatePool<Flight_AI>(library.find(name), 1, false);
        }
        library.add(TemplateName::kCoinObject, [](engine::SceneObject& root) { root.addComponent<CoinObjectControl>(); });
        ObjectPool::CreatePool<CoinObjectControl>(library.find(TemplateName::kCoinObject), 1, false);
        BuildHud();
    }
    // Launch: the scene flow's first-frame handler populates the arena; 2.6 s later all 25 AI
    // fighters are in.
    void PopulateArena() { Seconds(2.6f); }

    // A match of fighter type tType, as the scene flow starts one.
    Flight_User& StartMatch(int32_t tType = 0, const std::string& tNickName = "Ace") {
        GameManager::mActor_FlightType = tType;
        GameManager::mUser_NickName = tNickName;
        gm.InitInGame();
        return *GameManager::mPlayerData;
    }

    // Sprites that tell which table and entry they came from: texture id = table x 100 + index.
    static engine::Sprite Tagged(uint32_t tTable, size_t tIndex) {
        engine::Sprite s;
        s.texture.id = tTable * 100 + static_cast<uint32_t>(tIndex);
        return s;
    }
    static constexpr uint32_t kUserTable = 1, kAITable = 2, kMarkTable = 3;

    // The ranking panel's five rows and the skill-up panel with its widgets.
    void BuildHud() {
        for (size_t i = 0; i < cached.mUserFlight_Sprite.size(); ++i) {
            cached.mUserFlight_Sprite[i] = Tagged(kUserTable, i);
            cached.mAIFlight_Sprite[i] = Tagged(kAITable, i);
        }
        cached.mFlight_RankIcon = {Tagged(kMarkTable, 0), Tagged(kMarkTable, 1)};
        for (size_t row = 0; row < 5; ++row) {
            cached.mRanking_MyFrame[row] = &scene.createObject("MyFrame");
            cached.mRanking_FlightImg[row] = &scene.createObject("FlightImg").addComponent<engine::Image>();
            cached.mRanking_Gauge[row] = &scene.createObject("Gauge").addComponent<engine::Image>();
            cached.mRanking_NickName[row] = &scene.createObject("NickName").addComponent<engine::TextLabel>();
            cached.mRanking_Score[row] = &scene.createObject("Score").addComponent<engine::TextLabel>();
        }
        cached.mRanking_5_Number = &scene.createObject("Number5").addComponent<engine::TextLabel>();
        engine::SceneObject& panel = scene.createObject("SkillUpPanel");
        panel.addComponent<engine::RectTransform>();
        cached.mSkillUP_Menu = &panel;
        cached.mRankingBtn = &scene.createObject("RankingBtn");
        cached.mExpFrame = &scene.createObject("ExpFrame");
        cached.mUserSkillPoint_Text = &scene.createObject("SkillPoint").addComponent<engine::TextLabel>();
        for (auto& gauge : cached.mUserSkill_Gauge) gauge = &scene.createObject("SkillGauge").addComponent<engine::Image>();
    }

private:
    template <class T>
    static void BuildFighter(engine::SceneObject& root) {
        root.setTag("Flight");
        T& f = root.addComponent<T>();
        engine::SceneObject& profile = root.scene().createObject("Profile", &root.transform());
        f.mFlight_Profile_Icon = &profile.addComponent<engine::Image>();
        f.mFlight_Profile_NickName = &root.scene().createObject("NickName", &profile.transform()).addComponent<engine::TextLabel>();
        f.mFlight_Profile_Exp = &root.scene().createObject("Exp", &profile.transform()).addComponent<engine::TextLabel>();
    }
};
