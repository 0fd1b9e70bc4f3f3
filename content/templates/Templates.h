// The object templates of the game, built in code: the twelve fighters (player and AI, six types
// each), the bullet, the laser beam, the five score objects, the coin and the one-shot audio
// player. Each is registered in the template library under its pool name, which its clones
// carry. Pictures come from a SpriteBook; a name it lacks draws nothing.
//
// Sprite names read:
//   flight/user/<type>/<grade>, flight/ai/<type>/<grade>   fighter bodies (grade 0 on the template)
//   wingman/user, wingman/ai                               the wingmen
//   bullet/ally, bullet/enemy, laser/body, laser/<frame>   projectiles and the beam's effect
//   score/<kind>, coin/0                                   score objects and coins
//   fx/explosion/<frame>, fx/heal/<frame>, fx/laser_charge/<frame>, fx/dash/<frame>,
//   fx/bomb/<frame>, fx/upgrade/<frame>, fx/shield, fx/shield_hit   effects
//
// Volleys by type, as the fighters' direction markers give them (angles from the nose):
//   0 heal: one shot straight ahead            1 laser: a tight pair, +-2.5 degrees
//   2 wingmen: an open pair, +-7 degrees       3 shield: two parallel shots from the wings
//   4 dash: a narrow fan of three, +-4 degrees 5 bomb: a wide fan of three, +-9 degrees
// Every volley of a level-1 fighter lands whole on a triangle a few units ahead of its nose.
#pragma once

#include <array>
#include <cstddef>

#include "game/core/ResourceNames.h"

class SpriteBook;

void RegisterTemplates(const SpriteBook& tSprites);

// The sizes the arena is built around, in world units. Wingmen circle 1 unit from their owner's
// centre, so a fighter is a little longer than that; a camera about 18 units tall frames it well.
namespace TemplateSize {
inline constexpr float kFighter = 1.6f;          // nose to tail
inline constexpr float kFighterHitRadius = 0.6f;
inline constexpr float kFighterCrashRadius = 0.5f;
inline constexpr float kWingman = 0.8f;
inline constexpr float kUserAreaRadius = 9.0f;   // how near AI fighters notice the player
inline constexpr float kBlastRadius = 3.5f;      // a bomb's reach
inline constexpr float kScoreObject = 1.4f;      // kind 0; each further kind is 0.2 x larger
inline constexpr float kScoreObjectHitRadius = 0.65f;
inline constexpr float kCoin = 0.8f;
inline constexpr float kCoinRadius = 0.4f;
inline constexpr float kBullet = 0.4f;           // grade 0; larger grades are drawn larger
inline constexpr float kBulletRadius = 0.15f;
inline constexpr float kLaser = 0.6f;            // the crackle round the beam's head, before its scale by grade
inline constexpr float kLaserBeam = 1.8f;        // the beam with its wake, at the same scale
}  // namespace TemplateSize

// Angles of each fighter type's direction markers 0..2 from straight ahead, degrees, positive to
// the left. Marker 0 is also where the laser beam and the shield type's parallel pair go.
namespace TemplateAim {
inline constexpr std::array<std::array<float, 3>, 6> kAimAngles{{
    {0, 0, 0},         // heal: one shot
    {2.5f, -2.5f, 0},  // laser: a tight pair
    {7, -7, 0},        // wingmen: an open pair
    {0, 0, 0},         // shield: parallel from the wings
    {0, 4, -4},        // dash: a narrow fan
    {0, 9, -9},        // bomb: a wide fan
}};
}  // namespace TemplateAim

// How many laser charge frames a laser fighter shows: the beam leaves when they have run
// through, which must come before the shortest laser time (1 s) ends the charge.
inline constexpr std::size_t kLaserChargeFrames = 8;
