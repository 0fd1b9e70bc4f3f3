// The game's one scene: the balance tables, the achievement table, the art, the templates and
// pools, the sounds, every scene singleton, the camera rig, the four large scene objects of the
// scene flow (intro, loading, main menu, in-game world) with the arena and the HUD, and the
// full-screen fade cover.
// It is the one place that knows the order the game starts in, for the game at the screen and
// for the arena that runs with nobody watching (the headless arena report, its benchmark, tests).
//
//   GameScene game;
//   if (!GameSceneBuilder::Build(scene, renderer, options, game, error)) { print error; exit 2; }
//   loop.setDrawer(&GameSceneBuilder::Draw);
#pragma once

#include <string>

#include "content/ArenaBuilder.h"
#include "content/CameraRigBuilder.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/IntroBuilder.h"
#include "content/windows/LoadingBuilder.h"
#include "content/windows/MatchWindowsBuilder.h"
#include "content/windows/MainWindowBuilder.h"
#include "content/windows/MenuDialogsBuilder.h"
#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/sound/SoundBank.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

struct BalanceTables;
class AdOverlay;
class FadeUI;
class ScreenNotice;
class GameManager;
class GameSceneManager;
namespace platform {
struct Services;
}  // namespace platform

struct GameSceneOptions {
    bool drawArt = true;    // false: no pictures (nothing is drawn headless)
    bool makeSounds = true; // false: silent (no audio output headless)
    // Pictures already drawn (on a worker thread while the window showed its first frame): only
    // packed and uploaded here. Empty: drawn here when drawArt.
    ArtPictures* pictures = nullptr;
    // Sounds already rendered, taken over by the build (their samples are not kept twice);
    // empty: rendered here when makeSounds, else the silent bank.
    sound::SoundBank* sounds = nullptr;
};

// What the builder made, for the app and the tests to reach. The arena alone has no camera rig,
// HUD, cover, notice or ad overlay.
struct GameScene {
    engine::Ref<GameManager> gameManager;
    engine::Ref<GameSceneManager> sceneFlow;
    engine::Ref<FadeUI> cover;
    engine::Ref<ScreenNotice> notice;
    engine::Ref<AdOverlay> adOverlay;
    Arena arena;
    Hud hud;
    Intro intro;
    LoadingScreen loading;
    MatchWindows matchWindows;  // continue, give up, result
    MainMenu mainMenu;
    MenuDialogs menuDialogs;
    CameraRig cameraRig;
    SpriteBook sprites;
};

class GameSceneBuilder {
public:
    // Builds everything into tScene, whose first frame then starts the launch; the managers talk
    // to tServices, which outlives the scene. False with tError set (one line naming the file and
    // what was wrong) when the game cannot start.
    static bool Build(engine::Scene& tScene, engine::Renderer& tRenderer, platform::Services& tServices,
                      const GameSceneOptions& tOptions, GameScene& tOut, std::string& tError);

    // The same scene as nobody sees or hears it: the arena behind the main menu with every
    // manager of the game, made in the same order, from tables and pictures at hand (an empty
    // book draws nothing), with the silent sounds and no windows, camera, HUD, frame-rate
    // readout, cover or notice. The start-up stops once the saved state is read and written
    // back: the windows' initialisation, which saves the options, and the return reminder belong
    // to the player.
    static void BuildArena(engine::Scene& tScene, platform::Services& tServices, const BalanceTables& tTables,
                           const SpriteBook& tSprites, GameScene& tOut);

    // One frame's pixels: the world through the game camera, then the UI; while the app is in
    // the background, the paused look over them.
    static void Draw(engine::Scene& tScene, engine::Renderer& tRenderer);
};
