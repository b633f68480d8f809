#pragma once

#include "levels/Level.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 1, the first fight, on the shape of levels/Level.h (set-up countdown 200; `panier`,
// `cake` and the marker hidden at set-up; the marker hidden in every frozen frame).
//
// Its stades:
//    1      a wait (face 2), then effect 202
//    2      the enemy walks in from -170 to x 290 (2.5 a frame, animation 31, face 6)
//    3      the basket shows (animation 32, face 1), 145 frames
//    4-5    the cake shows (animation 33), 75 frames; stades 4, 5 and 6 share a frame
//    6      the marker on the cake: a swipe down (within 75 of the level's own touch point,
//           fingerSpeedY 20 or more) breaks it: all sounds stopped, music 9 from its start,
//           effect 2, the finger's bubble 1
//    7-8    the enemy reacts (animation 34; its bubble 3 once that clip reaches frame 70), 75
//           and 120 frames
//    9-10   it walks off to x -150 (8 a frame, facing left, animation 3), then 65 frames
//    11     it walks back armed to 310 or more (weapon 2, animation 10), aims: effect 212,
//           its bubble 4
//    12     120 frames aiming (animation 1), then the hand-over and music 2
//    13     the fight; once the beaten enemy has rested 20 + 20 frames, the marker on it and
//           the finger's bubble 6: the finger within 60 grabs it (effect 90, clipped 2)
//    14     the ride: 25 frames, then the scenery strip races (speed 0 to 200 by 0.8 a frame,
//           effect 70 at 45), the props left behind; full speed: effect 72
//    15     the crash against the building: shake 65, the enemy let go and hidden, effect 14,
//           ten pieces of debris
//    16     the strip springs back, 200 frames, then the win
//
// Its props: `cake` (frame 2 broken), `decor` (frame 2 during the ride; its strip `boxx`, whose
// picture repeats every 928 units, holds the `building`, frame 2 broken), `nape` and `panier`.
// The touch point of stade 6 is the level clip's own mouseX, mouseY.
struct sol_1Vars : LevelVars {
  double timer2 = rt::NaN;    // stade 13's second countdown (20 from the hand-over)
  double speed_aa = rt::NaN;  // the ride's speed (0 at the grab)
};

class sol_1 : public Level<sol_1, 1, sol_1Vars> {
 public:
  rt::Child<rt::MovieClip> cake{this, "cake"};
  rt::Child<rt::MovieClip> decor{this, "decor"};
  rt::Child<rt::MovieClip> nape{this, "nape"};
  rt::Child<rt::MovieClip> panier{this, "panier"};

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_1Vars& v);
  void runningFrame(Call& call);

 private:
  void introduction(Call& call);  // stades 1 to 12
  void finisher(Call& call);      // stades 13 to 16
  // The decor's strip `boxx`, and the strip's `building`.
  rt::MovieClip& strip();
};

}  // namespace levels
