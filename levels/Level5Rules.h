#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "levels/Cues.h"
#include "levels/Level.h"
#include "runtime/core/Number.h"

namespace levels::level5 {

// Level 5's rules over plain values: the enemy the level moves itself during the fight, the
// scrolling walls and the rising balconies. The level clip (levels/sol_5.cpp) copies the hub's
// and the clips' values into a Frame, runs the steps and writes the outcome back.

// The level's allVars.
struct Vars : LevelVars {
  double wallOn = 1;  // 2: the walls scroll (from stade 3 on, never back)
  double speedX = 0;  // the enemy's own velocity during the fight
  double speedY = 0;
  double speedFall = -50;  // scroll speed of walls and balconies (upward)
  double slowmotion = 1;   // 0.1 while the enemy hangs on a side wall
  double willJump = 0;     // wall hang: 0 none, 1 left wall, -1 right wall
  double willJumpTimer = rt::NaN;
  double shotsKnocked_st = 20;  // bashes that knock the enemy down
  double shotsKnocked = 20;
  double bashTimer = 0;  // frames until a bash counts again; after a knock-down, until the marker
  double partsWallTimer_st = 3;
  double partsWallTimer = 3;  // frames until the next wall-crash hit
  double clipped = 1;         // 2: the finger carries the knocked-down enemy
  double clippedTimer_st = 350;
  double clippedTimer = 350;
  double balconTimer = 200;  // fight frames until the next balcony launch
  double speedAway = rt::NaN;
  double distX = rt::NaN;
  double distY = rt::NaN;
  double distTot = rt::NaN;
  double againstWallSnd = rt::NaN;
  double aa = rt::NaN;
  double ii = rt::NaN;
  double dangerPosiX = rt::NaN;
};

// A random number in [0, 1) (the runtime's in the game, a script in tests).
using Draw = std::function<double()>;

struct Point {
  double x = 0;
  double y = 0;
};

// A balcony as the steps see it: idle at frame 1, in play at frame 2 (waiting while its timer is
// above 0, then rising).
struct Balcony {
  double frame = 1;
  double x = 0;
  double y = 0;
  double timer = rt::NaN;
};

// One fight frame's values outside allVars: the hub's members, the clips' places, and the cues
// the steps ask for, in the order asked.
struct Frame {
  // The hub (read and written).
  double knocked = 1;
  double knockedTimer = 0;
  double shake = 0;
  double enemyHited = 0;
  double noEnemyHitedSnd = 1;
  double hited = 0;
  double customAnim = 0;
  // The hub (read).
  double fingerSpeedX = 0;
  double fingerSpeedY = 0;
  // The clips.
  Point finger;
  Point enemy;
  double enemyRotation = 0;
  std::array<Balcony, 2> balcon;

  // Cues.
  std::optional<Point> blast;     // the blast played at this point
  std::optional<Debris> debris;   // the last debris request of the frame
  std::optional<Point> marker;    // the marker shown there; none: hidden
  std::vector<double> effects;    // sound effects, in order
  std::vector<Point> explosions;  // explosions (the next pool item each), in order
  double dangerX = -500;          // the warning sign's x (its y is 150)
  double dangerFrame = 1;         // its frame: 1 the finger alone, 2 carrying
};

// ---- The enemy control, step by step (each also runs inside enemyControl) ----

// The flee push on one axis: speed + (dist x 20 / distTot - speed) x -0.1. With the finger
// exactly on the enemy (distTot 0) the speed stays as it is.
double flee(double speed, double dist, double distTot);
// Drift and flee of a standing enemy (knocked 1, willJump 0): within 200 of the finger it flees,
// farther its speeds fall by 15 %; a hanging enemy keeps them; a knocked one loses 10 %.
void driftAndFlee(Vars& v, const Frame& f);
// The speed limit: above 30 either way a speed loses 30 %.
double limitSpeed(double speed);
// Where a carried enemy hangs: 10 left of the finger on the left half, 70 right of it on the
// right half.
double carriedX(double fingerX);
// Whether a bash counts: enemy standing, no bash pause, a stroke of 30 or more within 80.
bool bashCounts(const Vars& v, const Frame& f);

// The fifteen steps of the enemy control in one fight frame (hub speeds held at 0 are the
// caller's).
void enemyControl(Vars& v, Frame& f, const Draw& draw);

// ---- The scenery ----

// One wall's y after a frame of scroll: moved by speedFall x slowmotion, and once above -1000
// moved back down by 800 (wall 1) or 997 (wall 2).
double wallScroll(double y, int wall, double speedFall, double slowmotion);

// The balcony step of one fight frame: the launch, each balcony's wait, rise and hit, the
// warning sign.
void balconyStep(Vars& v, Frame& f, const Draw& draw);

}  // namespace levels::level5
