#include "game/match/GameManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/Flight_User.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"

namespace {

// Everything of the arena hangs under the in-game scene object.
engine::Ref<engine::Transform> InGameRoot() {
    GameSceneManager* scenes = GameSceneManager::instance();
    engine::SceneObject* root = scenes ? scenes->mInGameSceneObject.get() : nullptr;
    return root ? &root->transform() : nullptr;
}

}  // namespace

GameManager::GameManager(engine::SceneObject& owner, platform::Services& tServices)
    : Singleton(owner), mServices(tServices) {
    owner.scene().addFrameBeginHook(&GameManager::UpdateGameDeltaTime);
    owner.scene().addFrameBeginHook(&GameManager::KeepSaving);
    owner.scene().service<engine::UiWorld>().onButtonClick.add(ButtonSound());
    mUserList.reserve(kAIFlightCount + 1);
}

GameManager::~GameManager() {
    sceneObject().scene().removeFrameBeginHook(&GameManager::UpdateGameDeltaTime);
    sceneObject().scene().removeFrameBeginHook(&GameManager::KeepSaving);
    sceneObject().scene().service<engine::UiWorld>().onButtonClick.remove(ButtonSound());
}

engine::Callback GameManager::ButtonSound() { return engine::Callback::member<&GameManager::Btn_SoundPlay>(*this); }

// The click is heard from where the button sits across the screen, a little toward its side.
void GameManager::Btn_SoundPlay() {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    constexpr float kButtonPan = 0.6f;  // at the screen's very edge
    engine::Scene& scene = sceneObject().scene();
    const float width = scene.screenSize().x;
    const float across = width > 0 ? scene.service<engine::UiWorld>().buttonClickAt.x / width * 2 - 1 : 0;
    sound->Effect_Button(kButtonPan * std::clamp(across, -1.0f, 1.0f));
}

void GameManager::ResetClassState() {
    mClassState = ClassState{};
    ResetSaveStore();
}

// Set before any handler of the frame runs, so every reader sees this frame's value.
void GameManager::UpdateGameDeltaTime(engine::Scene& scene) { mGameDeltaTime = scene.deltaTime() * mTimeScale; }

std::string GameManager::ScoreToString(int32_t tScore) const {
    if (tScore <= 1000) return std::to_string(tScore);
    // The division is done in 32-bit floats on purpose: most x.xx5 values land just below the
    // half and round down; only exact binary fractions are true ties and go to the even side.
    double thousands = static_cast<double>(static_cast<float>(tScore) / 1000.0f);
    double rounded = std::nearbyint(thousands * 100.0) / 100.0;  // default rounding: ties to even
    char text[32];
    std::snprintf(text, sizeof text, "%.15gK", rounded);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Start-up

// The text tables come first: the AI spawning at the first frame draws nicknames from them.
void GameManager::onCreate() {
    engine::Application::targetFrameRate = 60;
    engine::Application::vSyncCount = 0;
    Call_SetHostActivity();
    AndroidCheck();
    LoadData();
}

// The windows have taken their first state, so a forced close of the house-ad window there
// found the flag still down and opened nothing.
void GameManager::StartUp_AfterWindowInit() {
    mIsFirstOpen_HouseAD = true;
    // The sound option acts only through the listener.
    SetAudioListener(mIsSound_On);
    SetNotification();
}

// ---------------------------------------------------------------------------------------------
// The arena's population, once per launch

void GameManager::StartGame() {
    if (GameManager* gm = instance()) gm->InGame_Spawn();
}

void GameManager::InGame_Spawn() {
    startRoutine(AI_SpawnTimer());
    if (CoinObjectManager* coins = CoinObjectManager::instance()) coins->FirstSpawn_Coin();
    startRoutine(RankRefresh_Timer());
}

engine::Routine GameManager::AI_SpawnTimer() {
    const engine::Ref<engine::Transform> parent = InGameRoot();
    int32_t i = 0;
    co_await mSpawnDelay;
    for (;;) {
        engine::Random& random = engine::random();
        const float x = random.range(-kAISpawnRange, kAISpawnRange);
        const float y = random.range(-kAISpawnRange, kAISpawnRange);
        const int32_t type = random.range(0, 6);
        Flight_AI* ai = ObjectPool::Spawn<Flight_AI>(TemplateName::kFlightAI[static_cast<size_t>(type)], {x, y, 0}, parent.get());
        // Two words of the list joined as they are: they may be the same word, or a Korean and
        // an English one.
        const std::vector<std::string>& words = LanguageScript::mNickName;
        assert(!words.empty() && "the start-up fills the nickname words before the arena is populated");
        const int32_t n = static_cast<int32_t>(words.size());
        const int32_t a = random.range(0, n);
        const int32_t b = random.range(0, n);
        if (ai && n > 0) ai->mObject_NickName = words[static_cast<size_t>(a)] + words[static_cast<size_t>(b)];
        if (ai) {
            ai->InitFlight(type, i);
            mUserList.emplace_back(ai);
        }
        ++i;
        if (i >= kAIFlightCount) {
            co_await engine::NextFrame();
            co_return;
        }
        co_await mSpawnDelay;
    }
}

// ---------------------------------------------------------------------------------------------
// A match

void GameManager::InitInGame() {
    // Only the AI fighters are listed now: the last match's fighter was removed when it was left.
    for (const engine::Ref<FlightObjectControl>& fighter : mUserList)
        if (FlightObjectControl* f = fighter.get()) f->InitFlight(f->mFlightType_Category, f->mAllyNum - 1);
    User_InGameSpawn();
    InitRankRefresh();
    mContinueCount = 0;
    SaveData_LastNickName();
    mActor_UseSpecialCount = 0;
    if (!mUserGamePlayTimer) mUserGamePlayTimer = startRoutine(GamePlayTimer());
}

void GameManager::User_InGameSpawn() {
    const engine::Ref<engine::Transform> parent = InGameRoot();
    const char* name = TemplateName::kFlightUser[static_cast<size_t>(mActor_FlightType)];
    Flight_User* user = ObjectPool::Spawn<Flight_User>(name, {0, 0, 0}, parent.get());
    if (!user) {
        engine::logLine(std::string("the player's fighter template ") + name + " is missing");
        return;
    }
    user->mObject_NickName = mUser_NickName;
    user->InitFlight(mActor_FlightType, 0);
    mPlayerData = user;
    mUserList.emplace_back(user);
}

// The engine's frame time: the play time is real time, whatever the game speed.
engine::Routine GameManager::GamePlayTimer() {
    for (;;) {
        if (const engine::Scene* scene = engine::Scene::current()) mUserGamePlayTime += scene->deltaTime();
        co_await engine::NextFrame();
    }
}

void GameManager::StopUserGamePlayTimer() {
    if (!mUserGamePlayTimer) return;
    stopRoutine(mUserGamePlayTimer);
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::GameOver, AnalyticsCode::GameOver_PlayTime,
                               static_cast<int32_t>(mUserGamePlayTime));
    mUserGamePlayTime = 0;
    mUserGamePlayTimer.reset();
}

// The fighter is not handed back to its pool: the next match spawns a fresh one.
void GameManager::DeleteUser_InGame() {
    Flight_User* user = mPlayerData.get();
    assert(user && "a match is left only while the player's fighter exists");
    if (!user) return;
    std::erase(mUserList, engine::Ref<FlightObjectControl>(user));
    engine::SceneObject& object = user->sceneObject();
    object.setActive(false);
    object.scene().destroy(object, kUserDestroyDelay);
    mPlayerData.reset();
}
