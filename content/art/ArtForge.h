// The art forge: every sprite of the game drawn from vector shapes at start-up and packed into
// texture atlas pages. Drawing is pure CPU work and may run on a worker thread while the first
// frames are shown; packing and texture upload then happen on the main thread:
//
//   std::future<ArtPictures> art = std::async(std::launch::async, [] { return DrawArtPictures(); });
//   ...                                   // first frames, a loading cover
//   SpriteBook book;
//   if (!UploadArtPictures(art.get(), renderer, book, error)) ...;
//   FillCachedSpriteTables(book, CachedManager::instance());
//
// or, when nothing needs to be shown meanwhile, BuildSpriteBook(renderer, book, error).
//
// Sprite names (types 0..5: heal, laser, wingmen, shield, dash, bomb; grades 0..3). Sizes are in
// world units for world sprites (pixel size / pixels per unit) and in canvas units for UI ones;
// every world sprite has its pivot at its centre, and everything that flies points its nose up
// (+y) in the image, so a rotation of 0 flies toward +y.
//
//   World (pixels per unit as given):
//   flight/user/<type>/<grade>   the player's fighters: olive and sky blue, blue-white-red roundels  4 x 4
//   flight/ai/<type>/<grade>     the rivals' fighters: grey and red, red diamonds                    4 x 4
//       grade 0 plain factory paint; 1 camouflage, coloured nose, tail band and a broad band
//       across each wing; 2 wing stripes, coloured tips and tailplane, gun barrels; 3 the ace:
//       dark scheme, checkered nose, gold or red-orange edges, a sky-blue or red glow
//   flight/shadow/<type>         the type's silhouette as a soft shadow, drawn offset under it      4 x 4
//   wingman/user, wingman/ai     the small escort fighters of the wingmen skill                      2.4 x 2.4
//   score/<kind>                 kind 0..4: triangle, square, pentagon, hexagon, circle; at scale 1  2.56 x 2.56
//   coin/<frame>                 8 frames of a spinning coin, frame 0 face on                        0.8 x 0.8
//   bullet/ally, bullet/enemy    the player side's and everyone else's bullets                      0.4 x 0.6
//   laser/body                   the laser beam: a glowing head and its fading wake, pivot at the
//                                head's middle, 0.54 below the top (scaled 4.5 to 6.75 in play)      0.3 x 1.8
//   laser/<frame>                6 frames of crackle round the beam's head                           0.42 x 1
//   fx/explosion/<frame>         8 frames: a fighter or score object destroyed                       4 x 4
//   fx/hit/<frame>               4 frames: a bullet striking                                        1 x 1
//   fx/heal/<frame>              8 frames: the heal skill around the fighter                         4.8 x 4.8
//   fx/laser_charge/<frame>      8 frames: the laser charging at the nose (0.8 s at 0.1 s a frame)   3.2 x 3.2
//   fx/shield, fx/shield_hit     the shield bubble and its hit flash                                5.6 x 5.6
//   fx/dash/<frame>              4 frames: dash streaks trailing below the centre                   4.8 x 6.4
//   fx/bomb/<frame>              8 frames: the bomb's blast ring                                    8 x 8
//   bg/wave/<n>                  8 whitecaps to scatter over the open sea: 4 shapes, each at two
//                                angles across the wind (ArtSea), 3 long and 0.75 thick, turned
//   bg/ripple/<n>                4 sets of faint ripples: 2 shapes at two angles, 4 x 0.75 turned
//   bg/island/<n>                jungle island, atoll, reef with a wreck, twin isles     12 x 10.5, 11.5 x 11,
//                                                                                          7.5 x 5.5, 15 x 8.5
//   bg/cloud/<n>                 4 clouds to drift above everything                                 16 x 10
//   bg/shade                     plain white, tinted for flat washes                                1 x 1
//   bg/border                    a seamless hazard-stripe tile for the arena's edge                 4 x 4
//
//   UI (size in pixels = canvas units at the 1280 x 720 reference; "sliced" ones carry a nine-slice
//   border, given as left, bottom, right, top; a name marked [p] also has a pressed picture under
//   PressedSpriteName, the same size, with the face sunk 3 or 4 pixels):
//   fx/upgrade/<frame>           8 frames: the grade-up burst                                      256
//   fx/coin_get/<frame>          8 frames: coins gained, a fountain that loops                     192
//   fx/unlock/<frame>            8 frames: a fighter unlocked, the padlock springs open             192
//   badge/<grade>                the grade badges: bronze, silver, gold, platinum                  96
//   icon/crown, icon/skull       rank marks: the leader, the player's destroyer                     64
//   skill/<type>/ready|wait      the skill button's icon, ready and recharging                      160
//   joystick/base, joystick/knob                                                                    256, 128
//   ui/button/orange|blue|green|red [p], ui/button/grey   sliced 40, 40, 40, 40                   240 x 96
//   ui/button/video [p]          purple, a camera in its left 96 pixels; sliced 96, 40, 40, 40    240 x 96
//   ui/button/round, ui/button/close [p], ui/button/left [p], ui/button/right [p]                 128, 72, 96, 96
//   ui/panel/window|dark|header|slot       sliced panels                                          256, 128, 256 x 80, 96
//                                the header's middle (x 36..220, y 18..62) is a flat deep orange
//                                that white and gold text read on
//   ui/panel/solid               the dark panel nearly opaque, for texts over the moving arena       128
//   ui/panel/dialog              window with an orange title bar; sliced 44, 44, 44, 104: the bar
//                                is 60 tall, its middle 45 below the top edge                     288 x 288
//   ui/panel/row                 a faint plate for a line of text; sliced 20 all round              128 x 64
//   ui/panel/toast               dark pill under a toast; sliced 28 all round                       128 x 64
//   ui/bar/frame (sliced), ui/bar/hp, ui/bar/hp_lerp, ui/bar/enemy, ui/bar/exp, ui/bar/stat,
//   ui/bar/timer                 gauge frame and fills (fills stretch: colour varies only across)   128 x 32
//   ui/bar/countdown_frame       stopwatch and trough; the trough is x 76..544, y 18..46           560 x 64
//   ui/bar/countdown             its striped fill, exactly the trough's size                       468 x 28
//   ui/cooldown                  white sweep over a recharging skill button (tinted)               160
//   ui/check/on, ui/check/off                                                                       64
//   ui/toggle/on, ui/toggle/off  a slide switch, green knob right / grey knob left                 128 x 64
//   ui/badge/record, ui/badge/bonus        "NEW!" for a new best; "+50" for the bonus taken        160 x 128, 112
//   ui/cover                     dims the screen behind a window; stretch it to the screen (the
//                                fade cover and the intro's blind are bg/shade tinted black)       160 x 90
//   ui/logo                      the studio's logo for the intro                                   512 x 320
//   ui/title                     the game's title lettering with its wings                        430 x 172
//   ui/menu/stage                the scope the selected fighter is shown on; its glass is
//                                x 20..420, y 22..382                                              440 x 400
//   ui/menu/lock_veil            dark glass over the scope of a locked fighter; sliced 32 all round  96
//   ui/lock                      the padlock over a locked fighter                                 160
//   ui/button/start [p], ui/button/trial [p]   big buttons, emblem left, label in x 124..364      384 x 128
//   ui/menu/trial_badge          the video mark laid on the start button of a locked fighter        96
//   ui/menu/score_panel, ui/menu/price_panel   star or coin in the left 96 pixels, text right of
//                                it; sliced 96, 28, 28, 28                                         320 x 88
//   ui/menu/coin_counter         coin at the left end; sliced 72, 26, 32, 26                       240 x 64
//   ui/menu/name_field           cream field, pencil at the left; sliced 72, 28, 28, 28            360 x 72
//   ui/button/dice [p]                                                                               96
//   ui/button/<options|help|free_coin|house_ad|achievements|leaderboard|share|more_games> [p]
//                                round buttons with their icons                                    84
//   ui/help/keyboard|mouse|gamepad|touch   the four ways to play, the keys that matter lit        256 x 160
//   ui/housead/<0..2>            key art: Pebble Pop, Canyon Karts, Lucky Lure                    512 x 288
//   ui/housead/tile/<0..2>       those games' app tiles                                            128
//   branding/app_icon            the application's icon                                           256
//   icon/<name>                  coin lock video sound_on sound_off minimap control_left
//                                control_right gear share trophy leaderboard help star exit back
//                                plus home games store review arrow new                             64
//   icon/stat/<0..7>             the eight upgradable stats in skill order                          64
//   minimap/frame (sliced), minimap/player, minimap/cursor                                           128, 24, 16
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/SpriteBook.h"
#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/Image.h"

class CachedManager;

// One drawn picture, ready to pack.
struct ArtPicture {
    std::string name;
    engine::RgbaImage image;
    engine::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    engine::SliceBorder border;
};

struct ArtPictures {
    std::vector<ArtPicture> pictures;  // always in the same order, whatever the thread count
    double drawMilliseconds = 0;       // wall time the drawing took
};

// Draws every sprite. Touches no renderer, scene or global state: safe on a worker thread.
// tThreads 0 uses every core the process may run on; 1 draws on the calling thread only.
ArtPictures DrawArtPictures(int tThreads = 0);

// The same drawing in parts, for a caller with one thread that must keep showing frames meanwhile
// (a page in a browser): DrawArtPart(i, out) for every i below ArtPartCount(), in order, appends to
// out exactly the pictures DrawArtPictures draws. Each part takes a small share of the whole.
int ArtPartCount();
void DrawArtPart(int tPart, ArtPictures& tOut);

// Packs the pictures into atlas pages, uploads them (main thread) and fills tBook. False with
// tError set when a picture does not fit a page or the renderer refused a texture.
bool UploadArtPictures(ArtPictures tPictures, engine::Renderer& tRenderer, SpriteBook& tBook, std::string& tError);

// Both steps on the calling thread.
bool BuildSpriteBook(engine::Renderer& tRenderer, SpriteBook& tBook, std::string& tError);

// Copies the sprite tables the game reads into the scene registry: fighters by type x 4 + grade,
// bullets, skill icons, grade badges, score objects and the two rank marks.
void FillCachedSpriteTables(const SpriteBook& tBook, CachedManager& tCached);

// Names, built the same way everywhere.
std::string FlightSpriteName(bool tIsUser, int tType, int tGrade);
std::string SkillSpriteName(int tType, bool tIsReady);
std::string FrameSpriteName(std::string_view tPrefix, int tFrame);
// A button's pressed picture: "ui/button/start" -> "ui/button/start_pressed". It has the normal
// picture's size, pivot and slice border, so swapping the two never moves the button.
std::string PressedSpriteName(std::string_view tName);

// Frame counts of the animations above.
namespace ArtFrames {
inline constexpr int kCoin = 8;
inline constexpr int kLaser = 6;
inline constexpr int kExplosion = 8;
inline constexpr int kHit = 4;
inline constexpr int kHeal = 8;
inline constexpr int kLaserCharge = 8;
inline constexpr int kDash = 4;
inline constexpr int kBomb = 8;
inline constexpr int kUpgrade = 8;
inline constexpr int kCoinGet = 8;
inline constexpr int kUnlock = 8;
}  // namespace ArtFrames

// The sea's pictures lie already turned across the wind, so the arena draws them upright: a turned
// quad sends every 64-pixel tile it touches down a software rasteriser's slow path, with all that
// is drawn there, and the sea touches nearly every tile of the screen.
namespace ArtSea {
// The wind blows toward this direction (degrees from +x): clouds drift with it, crests lie across it.
inline constexpr float kWindAngle = 70;
// Length along the crest, world units, of bg/wave and bg/ripple at scale 1.
inline constexpr float kWaveLength = 3, kRippleLength = 4;
}  // namespace ArtSea
