#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 3, the smallest complete level (the shape of levels/Level.h; no props of its own, no
// marker). Its script poses and cues the enemy through the hub alone:
//
// (stade 1 counts 200 from the set-up; "next" is the next stade and its countdown)
//
//   stade  every running frame                   exit (countdown spent)                 next
//   1      enemy held at (260, 370), falling 1,  speedX -8, knocked 1; effect 220        2 (25)
//          anim 51, face 3
//   2      anim 9, face 5                                                                 3 (50)
//   3      anim 39; effect 222 when the          effect 24; debris from the enemy        4 (100)
//          countdown comes to 2                  toward the finger
//   4      anim 1                                                                         5 (1)
//   5      -                                     bubble 1 at the finger                   6 (100)
//   6      -                                     bubble cleared                           7 (65)
//   7      anim 39                                                                        8 (35)
//   8      anim 40                               weapon 3                                 9 (50)
//   9      looks at the finger, anim 1           the hand-over (act 1)                   10 (250)
//   10     the finisher, in every frame (frozen too) while act is 2; at its end the level is won
//
// Without a pause the hand-over comes in running call 627. The finisher hides the finger and
// its trail, shows the level's second picture (frame 2, effect 70, once), draws the beaten
// enemy toward (400, 240) under a shake of 20 and wins 251 calls after it began. Every running
// call first writes its stade to the debug log. A lost fight leaves the level in stade 10.
class sol_3 : public Level<sol_3, 3> {
 public:
  rt::Child<rt::MovieClip> boxx_3{this, "boxx_3"};  // scenery the script never addresses

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, LevelVars& v);
  void runningFrame(Call& call);
  void everyFrame(Call& call);

 private:
  // Stade 10 while act is 2: one frame of the finisher.
  void finisher(Call& call);
};

}  // namespace levels
