#include "content/GameSceneBuilder.h"

#include "content/AchievementTableLoader.h"
#include "content/AdConfigLoader.h"
#include "content/AdOverlayBuilder.h"
#include "content/StoreLinksLoader.h"
#include "content/BalanceLoader.h"
#include "content/PausedScreen.h"
#include "content/ScreenNoticeBuilder.h"
#include "content/art/ArtForge.h"
#include "content/sound/SoundBank.h"
#include "content/sound/SoundSetup.h"
#include "content/templates/PoolTable.h"
#include "content/templates/Templates.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/BulletManager.h"
#include "game/combat/StatData.h"
#include "game/core/MultiTaskingManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourcesManager.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/match/GameManager.h"
#include "game/presentation/AdOverlay.h"
#include "game/presentation/CFPS.h"
#include "game/presentation/FadeUI.h"
#include "game/presentation/ScreenNotice.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/AltAdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GoogleAdManager.h"
#include "game/services/GoogleManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowMain.h"
#include "game/ui/UIWindowManager.h"
#include "game/ui/UIWindowResult.h"
#include "game/ui/UIWindowTrialQuestion.h"
#include "platform/Services.h"

// The order the game starts in.
//
// The balance tables are loaded before anything else is made. Then everything is created inside
// one build scope, so every object exists before any creation handler runs, and the handlers
// then run in creation order:
//   1. GameManager's start-up (frame rate, device bridge, texts, saved state). It comes first
//      because the window initialisation that follows already saves the options (the option
//      window's after-close hook), which must not overwrite the saved ones with defaults.
//   2. The pools (ResourcesManager), the services, the sound manager.
//   3. The window registry, which registers every window and puts it into its initial state.
//      That forced close runs the house-ad window's after-close hook, which would consume the
//      house-ad flag; the flag's class default is down, so it finds nothing to consume.
//   4. The canvas manager, which gives every UI canvas's scaler the screen-ratio rule.
// Then, after the scope has closed, the rest of GameManager's start-up: the house-ad flag is
// armed only now, so the house ad appears at the first main-menu opening; then the audio
// listener from the sound option and the return reminder.
//
// The arena alone, with nobody at the screen, is the same scene without the window registry, the
// canvas manager, the camera rig, the HUD, the intro, the frame-rate readout, the cover and the
// notice, and its start-up ends with step 1.
//
// The first frame then runs the first-frame handlers: the scene flow arranges the four scene
// objects and populates the arena, the score objects are placed, the HUD gets its start labels,
// the intro starts its blind sequence.

namespace {

// A full free-coin cooldown: one free coin every ten minutes of real time.
constexpr float kFreeCoinCoolTime = 600.0f;

bool BuildArt(engine::Renderer& tRenderer, const GameSceneOptions& tOptions, SpriteBook& tBook, std::string& tError) {
    bool built = true;
    if (tOptions.pictures) built = UploadArtPictures(std::move(*tOptions.pictures), tRenderer, tBook, tError);
    else if (tOptions.drawArt) built = BuildSpriteBook(tRenderer, tBook, tError);
    if (!built) tError = "art: " + tError;
    return built;
}

// Without its store links the game plays on; the buttons that would open them say so.
void LoadLinks(GameManager& tGameManager) {
    std::string error;
    if (!LoadStoreLinks(DefaultStoreLinksPath(), tGameManager.mStoreLinks, error))
        engine::logLine("links: " + error + "; no store page can be opened");
}

// The advertising managers over the network of tServices. Without the ad ids the game plays on
// with no ads; with the network off there are no rewarded videos.
void BuildAdvertising(engine::SceneObject& tManagers, platform::Services& tServices) {
    platform::AdConfiguration ids;
    std::string error;
    if (!LoadAdConfiguration(DefaultAdConfigurationPath(), ids, error))
        engine::logLine("ads: " + error + "; no advertisement can load");
    GoogleAdManager& google = tManagers.addComponent<GoogleAdManager>(tServices, ids);
    AltAdManager& alt = tManagers.addComponent<AltAdManager>(ids.secondProviderGameId);
    AdvertiseManager& ads = tManagers.addComponent<AdvertiseManager>(google, alt);
    ads.mIsGoogleAd = tServices.adNetwork.settings().mode != platform::AdNetworkMode::Off;
}

// Above the HUD and every window: the cover hides the whole screen while the scene changes.
constexpr int kCoverSortOrder = 1000;

// The full-screen black cover of the scene changes; clear and inactive until a change fades it in.
FadeUI& BuildCover(engine::Scene& tScene) {
    engine::SceneObject& root = tScene.createObject("AllCoveredFadeUI");
    root.addComponent<engine::Canvas>().sortOrder = kCoverSortOrder;
    root.addComponent<engine::CanvasScaler>();
    engine::CanvasGroup& group = root.addComponent<engine::CanvasGroup>();
    group.alpha = 0;

    engine::SceneObject& blind = tScene.createObject("Blind", &root.transform());
    blind.addComponent<engine::RectTransform>().stretchToParent();
    blind.addComponent<engine::Image>().color = engine::colors::black;

    FadeUI& fade = root.addComponent<FadeUI>();
    root.setActive(false);
    return fade;
}

// The intro and the loading screen, each under its scene object.
void BuildIntroAndLoading(const GameSceneManager& tFlow, GameScene& tOut) {
    tOut.intro = IntroBuilder::Build(tFlow.mIntroSceneObject->transform(), tOut.sprites);
    tOut.loading = LoadingBuilder::Build(tFlow.mLoadingSceneObject->transform());
}

// The continue, give-up and result windows, above the HUD under the in-game world; the result
// window takes the bonus video's reward.
void BuildMatchWindows(engine::SceneObject& tManagers, engine::SceneObject& tInGame, CachedManager& tCached,
                       GameScene& tOut) {
    tOut.matchWindows = MatchWindowsBuilder::Build(tInGame.transform(), tOut.sprites, tCached);
    if (GoogleAdManager* ads = tManagers.getComponent<GoogleAdManager>())
        ads->SetRewardHandler(UIWindowResult::kRewardType,
                              engine::Callback::member<&UIWindowResult::GetCoinReward>(*tOut.matchWindows.result));
}

// The main menu and its dialogs under the main-menu scene object, over the arena; the menu moves
// the HUD's controls at each match start. The trial question and the free-coin window take their
// videos' rewards.
void BuildMenu(engine::SceneObject& tManagers, CachedManager& tCached, GameScene& tOut) {
    GameSceneManager& flow = *tOut.sceneFlow;
    engine::Transform& mainScene = flow.mMainSceneObject->transform();
    MainMenuOptions menu;
    menu.intro = flow.mIntroSceneObject;
    tOut.mainMenu = MainWindowBuilder::Build(mainScene, tOut.sprites, tCached, tOut.hud, menu,
                                             tManagers.getComponent<FreeCoinTimerManager>());
    tOut.menuDialogs = MenuDialogsBuilder::Build(mainScene, tOut.sprites, tCached);
    GoogleAdManager* ads = tManagers.getComponent<GoogleAdManager>();
    if (!ads) return;
    ads->SetRewardHandler(UIWindowTrialQuestion::kRewardType,
                          engine::Callback::member<&UIWindowMain::Trial_RewardStart>(*tOut.mainMenu.window));
    ads->SetRewardHandler(UIWindowFreeCoin::kRewardType,
                          engine::Callback::member<&UIWindowFreeCoin::GetReward_VideoAD>(*tOut.menuDialogs.freeCoin));
}

// What only the player at the screen meets, over the in-game world and the scene: the HUD window,
// the match windows, the intro and the loading screen, the main menu, the frame-rate readout, the
// cover and the screen notice.
void BuildScreenParts(engine::Scene& tScene, engine::SceneObject& tManagers, engine::SceneObject& tInGame,
                      CachedManager& tCached, GameScene& tOut) {
    // The HUD window hangs under the in-game world, which is active whenever a match runs.
    HudOptions hud;
    // The HUD is laid out once, for the side the player chose: that option is read from the
    // store here, before the start-up reads the whole saved state again.
    GameManager::LoadData_Option();
    hud.controlRight = GameManager::mIsControl_Right;
    tOut.hud = HudBuilder::Build(tInGame.transform(), tOut.sprites, tCached, hud, tOut.gameManager.get());
    BuildMatchWindows(tManagers, tInGame, tCached, tOut);
    BuildIntroAndLoading(*tOut.sceneFlow, tOut);
    BuildMenu(tManagers, tCached, tOut);

    tManagers.addComponent<CFPS>();
    FadeUI& cover = BuildCover(tScene);
    tCached.AllCoveredFadeUI = &cover;
    tOut.cover = &cover;
    tOut.notice = &ScreenNoticeBuilder::Build(tScene, tOut.sprites);
}

// Every UI canvas scaler of the scene comes under the screen-ratio rule.
void GatherCanvasScalers(const engine::Scene& tScene, CanvasManager& tCanvases) {
    std::vector<engine::CanvasScaler*> scalers;
    tScene.findAllComponents(scalers);
    tCanvases.mpCanvas.assign(scalers.begin(), scalers.end());
}

// Everything after the balance tables (already in tManagers' StatData), the achievement table,
// the pictures (in tOut.sprites) and the sounds. tScreen null: nobody is at the screen, so
// neither the windows nor the camera rig nor the screen's parts are made, and the start-up ends
// with GameManager's creation.
void BuildScene(engine::Scene& tScene, engine::SceneObject& tManagers, platform::Services& tServices,
                AchievementTable tAchievementIds, const sound::SoundBank& tBank, const GameSceneOptions* tScreen,
                GameScene& tOut) {
    const StatData& stat = *tManagers.getComponent<StatData>();
    const SpriteBook& sprites = tOut.sprites;
    RegisterTemplates(sprites);
    {
        engine::Scene::BuildScope build(tScene);
        GameManager& gm = tManagers.addComponent<GameManager>(tServices);
        tOut.gameManager = &gm;
        LoadLinks(gm);
        CachedManager& cached = tManagers.addComponent<CachedManager>();
        FillCachedSpriteTables(sprites, cached);
        tManagers.addComponent<MultiTaskingManager>();
        tManagers.addComponent<ObjectPool>();
        // Every pool of the game, from the templates above, whatever table an earlier build used.
        ResourcesManager::mPoolTable = GamePoolTable();
        tManagers.addComponent<ResourcesManager>();
        tManagers.addComponent<BulletManager>();
        tManagers.addComponent<FreeCoinTimerManager>().mFreeCoinCoolTime = kFreeCoinCoolTime;
        tManagers.addComponent<AnalyticsManager>(tServices);
        tManagers.addComponent<GoogleManager>(tServices, std::move(tAchievementIds));
        if (tScreen) BuildAdvertising(tManagers, tServices);
        sound::CreateSoundManager(tScene, tBank, &tManagers.transform());

        GameSceneManager& flow = tManagers.addComponent<GameSceneManager>();
        tOut.sceneFlow = &flow;
        flow.mIntroSceneObject = &tScene.createObject("IntroScene");
        flow.mLoadingSceneObject = &tScene.createObject("LoadingScene");
        flow.mMainSceneObject = &tScene.createObject("MainScene");
        engine::SceneObject& inGame = tScene.createObject("InGameScene");
        flow.mInGameSceneObject = &inGame;
        if (tScreen) tManagers.addComponent<UIWindowManager>();
        CanvasManager* canvases = tScreen ? &tManagers.addComponent<CanvasManager>() : nullptr;

        // The camera, its shake and its listener only serve the screen: without them the sea lays
        // no wave crests round a view.
        if (tScreen) tOut.cameraRig = CameraRigBuilder::Build(tScene, nullptr, cached);
        tOut.arena = ArenaBuilder::Build(inGame.transform(), stat, sprites);
        if (tScreen) BuildScreenParts(tScene, tManagers, inGame, cached, tOut);
        if (tScreen) tOut.adOverlay = &AdOverlayBuilder::Build(tScene, sprites, tServices.adNetwork);
        // Last: the scalers of every canvas made above.
        if (canvases) GatherCanvasScalers(tScene, *canvases);
    }
    if (tScreen) tOut.gameManager->StartUp_AfterWindowInit();
}

}  // namespace

bool GameSceneBuilder::Build(engine::Scene& tScene, engine::Renderer& tRenderer, platform::Services& tServices,
                             const GameSceneOptions& tOptions, GameScene& tOut, std::string& tError) {
    // The balance tables first: nothing runs on tables that did not load.
    engine::SceneObject& managers = tScene.createObject("Managers");
    StatData& stat = managers.addComponent<StatData>();
    if (!LoadStatData(DefaultBalancePath(), stat, tError)) return false;
    // Without the games service's identifiers the game plays on and reports no achievement.
    AchievementTable achievementIds;
    std::string achievementError;
    if (!LoadAchievementTable(DefaultAchievementTablePath(), achievementIds, achievementError))
        engine::logLine("games service: " + achievementError + "; no achievement can be reported");

    if (!BuildArt(tRenderer, tOptions, tOut.sprites, tError)) return false;
    const sound::SoundBank bank = tOptions.sounds       ? std::move(*tOptions.sounds)
                                  : tOptions.makeSounds ? sound::RenderSoundBank()
                                                        : sound::SilentSoundBank();
    BuildScene(tScene, managers, tServices, std::move(achievementIds), bank, &tOptions, tOut);
    return true;
}

void GameSceneBuilder::BuildArena(engine::Scene& tScene, platform::Services& tServices, const BalanceTables& tTables,
                                  const SpriteBook& tSprites, GameScene& tOut) {
    engine::SceneObject& managers = tScene.createObject("Managers");
    static_cast<BalanceTables&>(managers.addComponent<StatData>()) = tTables;
    tOut.sprites = tSprites;
    // Nobody signs in to the games service there: no achievement identifiers are needed.
    BuildScene(tScene, managers, tServices, AchievementTable{}, sound::SilentSoundBank(), nullptr, tOut);
}

void GameSceneBuilder::Draw(engine::Scene& tScene, engine::Renderer& tRenderer) {
    engine::RenderWorld& world = tScene.service<engine::RenderWorld>();
    engine::UiWorld& ui = tScene.service<engine::UiWorld>();
    tRenderer.beginFrame(world.clearColor());
    if (ui.hidesWorld())
        world.skipDraw();
    else
        world.draw(tRenderer);
    ui.draw(tRenderer);
    if (tScene.inBackground()) DrawPausedScreen(tRenderer);
    tRenderer.endFrame();
}
