#pragma once

#include "runtime/es/Value.h"

namespace fight {

// The eight achievements' conditions (fight/overlay/AchievementsSection.cpp), besides the
// record's flag `ac_` + n not being 2 (earned). Achievement n is announced with text 20 + n
// and icon n.
inline constexpr int kAchievements = 8;

// What the conditions read: the hub's values and the record's, as stored.
struct AchievementFacts {
  double lvl = 0;           // the level being fought
  double act = 0;           // fight phase: 2 enemy beaten, 3 finger dead
  double wp = 0;            // item in use
  double costume = 1;       // costume worn (1 the basic one)
  rt::Value objectsBroken;  // the record's debris parts so far, compared as a number
  rt::Value dif;            // the record's difficulty, compared loosely ("2" is 2)
};

// Whether achievement n's condition holds (n outside 1..8: never):
//   1 level 1's enemy beaten        5 200 debris parts or more (whatever its caption says)
//   2 the finger died               6 level 7 won on Normal
//   3 an item from 3 to 10 in use   7 level 7 won on Hard
//   4 a costume other than 1 worn   8 level 7 won on Extreme
bool achievementCondition(int n, const AchievementFacts& facts);

}  // namespace fight
