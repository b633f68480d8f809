#pragma once

#include <array>

#include "levels/Level.h"
#include "levels/Level5Rules.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 5, the fall past scrolling walls and rising balconies (the shape of levels/Level.h):
//
// (stade 1 counts 200 from the set-up; "next" is the next stade and its countdown)
//
//   stade  every running frame                          leaves                       next
//   1      enemy held at (500, -100), anim 44, face 3   countdown: rotation 90,      2 (100)
//                                                       effect 70
//   2      enemy eases to (500, 240), upright; shake 5  countdown: face 5, anim 44   3 (100)
//                                                       restarted
//   3      walls start; the shotgun flies toward        countdown                    4
//          (255, 300) spinning; enemy to rotation -90
//   4      anim 45, face 1; enemy drifts to the         within 60 of the shotgun:    5
//          shotgun; shake grows to 12                   act 1, weapon 5, music 4
//   5      the fight: the level moves and poses the     act 2: shake 50, effects     6 (300)
//          enemy itself, launches the balconies          84, 14, 228
//   6      the beaten enemy spins toward (400, 240)     300 frames within 100 of     won
//          with flailing arms                           (400, 240)
//
// In stades 1 to 3 the enemy's drop pose (`boxx_44` of anims frame 44) is held at its frame 100.
// After the stade blocks of every running frame the walls scroll (from stade 3 on). The rules of
// the fight and of the scenery are levels/Level5Rules.h.
class sol_5 : public Level<sol_5, 5, level5::Vars> {
 public:
  rt::Children<rt::MovieClip, 2> balcon{this, "balcon_"};  // balcon_1, balcon_2
  rt::Child<rt::MovieClip> shotgun{this, "shotgun"};
  rt::Children<rt::MovieClip, 2> wall{this, "wall_"};  // wall_1, wall_2

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, level5::Vars& v);
  void runningFrame(Call& call);

 private:
  // Each balcony's warning countdown (the field `timer` the level gives balcon_1, balcon_2).
  std::array<double, 2> balconTimer_{rt::NaN, rt::NaN};

  // The fight frame of stade 5: the enemy control and the balcony step.
  void fightFrame(Call& call);
  // The walls' scroll, after the stade blocks.
  void scrollWalls(level5::Vars& v);
};

}  // namespace levels
