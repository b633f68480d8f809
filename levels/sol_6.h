#pragma once

#include <string>

#include "levels/Level.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 6's own variables.
struct sol_6Vars : LevelVars {
  std::string whatToWatch = "enemy";  // the world's child the watchers face
  // The slams so far, from 1; the floor breaks at 5. Not the crack clip `cracks`.
  double slamCount = 1;
  double neverClean = rt::NaN;  // 2 until the beaten enemy's grenades are cleared, then 1
};

// Level 6: sixteen watchers follow the fight, the beaten enemy is slammed through the floor.
// Every running frame the watchers `smith_1`..`smith_16` turn their `boxx` and `mouth` toward
// the world's child named by whatToWatch (levels/Level6Rules.h), then the stades:
//
//   stade  every running frame                          leaves when                    next
//   1      speeds 0, enemy at x 370 in its entrance     400 frames counted: the         2 (150)
//          (anim 48: y 440, rising toward 150 after     hand-over, speeds -5 and -5
//          frame 268 of boxx_48)
//   2      the fight; beaten: grenades cleared once,    the finger within 60 of the     3 (100)
//          face 3; lying still 150 frames: the marker   enemy (effect 90)
//          on the enemy
//   3      the enemy under the finger; counted out:     the fourth slam: effect 38,     4 (100)
//          the slam spot (370, 440); a slam (a stroke   speeds 10 and -7, the crack
//          of 30 down within 80): shake, sound,         at frame 2, scale 0.43
//          debris, count 60; the crack 0.5 per count
//   4      the thrown enemy still 100 frames in a row   the marker on the enemy         5
//   5      -                                            the finger within 80 of it      6
//                                                       (effect 90): the marker at
//                                                       (350, 100)
//   6      the enemy carried and tilting, anim 49       the finger within 80 of the     7 (150)
//                                                       marker: dropped through the
//                                                       hole (effect 130)
//   7      speeds 0                                     counted out: the level is won
class sol_6 : public Level<sol_6, 6, sol_6Vars> {
 public:
  rt::Child<rt::MovieClip> cracks{this, "cracks"};
  rt::Children<rt::MovieClip, 16> smith{this, "smith_"};  // smith_1..smith_16

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_6Vars& v);
  void runningFrame(Call& call);

 private:
  void watchers(Call& call);
  void entrance(Call& call);
  void fightAndFirstPickUp(Call& call);
  void slams(Call& call);
  void drop(Call& call);
};

}  // namespace levels
