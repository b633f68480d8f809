#pragma once

#include <optional>

namespace fight {

// The enemy's pure rules over plain numbers: motion, shots, aim and pose. The enemy section
// (fight/enemy/EnemySection.cpp) and the projectile steps (fight/enemy/Projectiles.h) apply
// them to the hub and the clips. Flags are 1 no, 2 yes; NaN compares false everywhere.

// ---- Motion ----

// The vertical speed of an enemy in the air after one frame (y grows downward), three rules in
// order, each on the result of the one before: rising faster than 0.5 slows by 10 % x gravity;
// from -0.5 up to (not including) 1 it becomes 1; from 1 on it grows by 10 % x gravity. No top
// speed: a fall with no ground grows without bound (to infinity, never converted to an integer).
double airborneSpeedY(double speedY, double gravity);

// A shell's vertical speed after one frame: rising faster than 0.5 slows by 10 %, from -0.5 up
// to 1 it becomes 1, from 1 on it grows by 10 % and is held at 15.
double shellSpeedY(double speedY);

// ---- Shots ----

// One row of the shot table (levels 1 to 6).
struct ShotSettings {
  double shake;       // `shake` is raised to this when at or below it
  double pause;       // `attackingShotsTimer` after the shot: shots are pause + 1 frames apart
  bool resetsFireNb;  // `fire_nb` = 1 on each shot (levels 3, 5, 6)
  double effect;      // the gunshot's effect number
  double bullets;     // bullets per shot (1, or 3 pellets)
  bool pellets;       // aim at the finger -40, -20, 0 (levels 3, 5); else finger +-25 at random
};

// The level's row; none on another level (7 and 8 never shoot in the fight: level 7 holds
// `attackingTimer` far above 0, level 8 hands no fight over).
std::optional<ShotSettings> shotSettings(double lvl);

struct Velocity {
  double x;
  double y;
};

// A bullet's velocity toward its aim, |x| + |y| = 50 units per frame: distX and distY are the
// aim point less the bullet's start. An aim distance of 0 (the aim on the muzzle) flies
// straight ahead, 50 toward the enemy's facing (+1 right, -1 left), instead of dividing by 0.
Velocity bulletVelocity(double distX, double distY, double facing);

// The arms' weapon angle in degrees toward the finger: atan(dy / dx) when the enemy is left of
// the finger, else -atan(dy / dx) (the enemy is mirrored then). NaN on the finger itself.
double armAngle(double enemyX, double enemyY, double fingerX, double fingerY);

// The damage request of an enemy bullet on the finger: 0.2 on levels 1, 2, 4, 6; 10 on levels 3
// and 5; 0 (none) on any other level. A bullet raises `hited` to it when lower.
double bulletHitStrength(double lvl);

// ---- Damage and defeat ----

// Whether the finger's death (its energy at 0 or less) turns the fight to act 3: in any act but
// 3 itself, so a hit during a level's introduction or finisher (act 0 or 2) can still end the
// fight. Energy is not bounded below: the display and the results clamp.
bool fingerDies(double energy, double act);

// ---- Pose ----

// What the pose depends on: the hub's members of those names.
struct PoseState {
  double customAnim = 0;
  double bagetteTaken = 1;
  double eletrifyTimer = 0;
  double knocked = 1;
  double rolling = 1;
  double reloading = 1;
  double running = 1;
  double clipped = 1;
  double falling = 1;
  double onWall = 0;
};

// The frame of the animation holder `anims`, the first that applies: a level's or the block's
// `customAnim` (not 0), held by the chopsticks 53, shocked 52, knocked down 8, rolling 9,
// reloading while running 7, reloading 2, holding the finger 6, in the air 4 (5 clinging to an
// edge), running 2, standing 1.
double pose(const PoseState& state);

}  // namespace fight
