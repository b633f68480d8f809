#pragma once

namespace fight {

// The fight's tuning by level and difficulty, written by the set-up (fight/FightSetUp.cpp).
// Pure rules over plain numbers; a level outside 1..7 (8, NaN) takes the "any other" row.

struct DamageFactors {
  double enemyDegat;   // factor on every damage to the enemy
  double fingerDegat;  // factor on every damage to the finger
};

// The level's base pair (1 and 1 for any other level), then the common factors (finger x 0.55,
// enemy x 1.5), then the difficulty's (finger x (d x 0.5 + 0.5), enemy x (d x 0.25 + 1.25)).
// Level 1 on Normal (d 1): enemy 0.5625, finger 1.1.
DamageFactors damageFactors(double lvl, double difficulty);

// The music track of a level (1 3 2 5 10 13 6 for levels 1..7), or `current` on any other level.
double musicForLevel(double lvl, double current);

// Frames the enemy stays knocked down: 150, 100 on level 3, 50 on level 6.
double knockedTimeForLevel(double lvl);

}  // namespace fight
