// The forge's drawing groups: each draws one subject's pictures into a sheet and shares nothing
// with the others, so the groups can run on separate threads.
#pragma once

#include "content/art/ArtKit.h"

namespace art {

// Canvas units of a fighter picture: the airframe is drawn in a 100 x 100 box, nose at +y.
inline constexpr float kFighterUnits = 100;
inline constexpr int kFighterPixels = 160;
inline constexpr float kFighterPixelsPerUnit = 40;

void DrawFighters(Sheet& tSheet, int tType);  // the player's and the rivals' four grades, the shadow
void DrawWingmen(Sheet& tSheet);
void DrawScoreObjects(Sheet& tSheet);
void DrawCoins(Sheet& tSheet);
void DrawProjectiles(Sheet& tSheet);  // bullets, the laser bolt and its frames
void DrawBlastEffects(Sheet& tSheet);   // explosion, hit
void DrawSkillEffects(Sheet& tSheet);   // heal, laser charge, shield
void DrawMotionEffects(Sheet& tSheet);  // dash, bomb
void DrawUiEffects(Sheet& tSheet);      // grade-up and coin bursts
void DrawUnlockEffect(Sheet& tSheet);   // the menu's unlock burst
void DrawBadgesAndSkills(Sheet& tSheet);
void DrawIcons(Sheet& tSheet);
void DrawUiFrames(Sheet& tSheet);      // buttons, panels, bars, joystick, checks, mini-map
void DrawMenu(Sheet& tSheet);          // the main menu's stage, start buttons, lock, panels, fields
void DrawMenuButtons(Sheet& tSheet);   // the main menu's round icon buttons
void DrawDialogs(Sheet& tSheet);       // dialog frame, bars, result rows, badges, toggles, toast
void DrawHelpPictures(Sheet& tSheet);  // keyboard, mouse, gamepad and touch
void DrawBranding(Sheet& tSheet);      // studio logo, the game's title, the application icon
void DrawHouseAd(Sheet& tSheet, int tGame);  // one of the studio's other games: key art, tile
void DrawBackground(Sheet& tSheet);

// One of the fighters as the game draws it, in fighter units (a 100 x 100 box round the canvas's
// current origin, nose up), or its silhouette in one paint: for pictures that show a fighter.
void PaintFighterPicture(engine::VectorCanvas& c, int tType, bool tIsUser, int tGrade);
void PaintFighterSilhouette(engine::VectorCanvas& c, int tType, const Paint& tPaint);

// A plane seen from above, nose up, about 80 x 80 units at scale 1, for pictograms.
Poly IconPlane(Vec2 tAt, float tScale);

// The padlock of the menu's lock and unlock pictures, about 80 x 90 units round the origin:
// open 0 is shut, 1 has its shackle up and swung aside.
void PaintPadlock(engine::VectorCanvas& c, float tOpen);

// A gold coin turned `turn` degrees about its upright axis (0: face on), shared by the coin,
// its icon and the coin-gain burst.
void PaintCoin(engine::VectorCanvas& c, Vec2 tCenter, float tRadius, float tTurn);

}  // namespace art
