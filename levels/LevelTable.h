#pragma once

#include <string_view>
#include <vector>

namespace levels {

// What the eight level clips (sol_1..sol_8) do differently within the shape they share
// (levels/Level.h). The base reads this table: the first countdown and the props hidden at
// set-up, the pause gate and the stade log; the marker and the end are the levels' own code.

// What the level script does in a frozen frame (the hub's pausedd 2).
enum class PauseGate {
  wholeScript,         // stands still: no stade block runs, no countdown moves
  frozenHidesMarker,   // stands still and hides the marker (level 1)
  finisherRunsFrozen,  // stands still but for the last stade, which runs in every frame (level 3)
};

// What the level writes to the debug log in its running frames.
enum class LevelLog {
  none,
  stade,       // its stade, one line before the stade blocks (level 3)
  cloudSpeed,  // its clouds' speed during its ending (level 4, its own code)
};

// Where the level shows its marker `redCercle`.
enum class MarkerUse {
  none,
  introductionAndFinisher,  // level 1
  finisher,                 // levels 2, 6, 7
  duringFight,              // level 5
};

// How the level ends once it has won.
enum class LevelEnd {
  subMenu,        // fromWin 2, then gotoSubMenu, in one frame
  chainToLevel8,  // level 7: the closing sequence inside the fight place
};

struct LevelProfile {
  int level;                                    // 1..8
  double firstTimer;                            // `timer` at set-up (stade 1's countdown)
  std::vector<std::string_view> hiddenAtSetUp;  // placed instances hidden by the set-up, in order
  PauseGate gate;
  LevelLog log;
  MarkerUse marker;
  LevelEnd end;
};

// The row of level n (1..8); any other n is a programming error (std::out_of_range).
const LevelProfile& levelProfile(int n);

}  // namespace levels
