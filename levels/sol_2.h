#pragma once

#include "levels/Level.h"
#include "levels/Level2Rules.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 2, the chandelier and the climb through the floors, on the shape of levels/Level.h
// (set-up countdown 250, the marker hidden). Each running frame: the chandelier's swing while
// `stade` is 4 or less (levels/Level2Rules.h), then the stade blocks.
//
// Its stades:
//    1   the enemy's opening (animation 36, face 3) with four debris pieces pinned to it, 250
//        frames; then effects 14 and 210, shake 40 and ten pieces of debris
//    2   animation 37 (face 1), 75 frames
//    3   the finger's bubble 8, 120 frames; then the hand-over
//    4   the fight; once the beaten enemy has rested 150 frames, the marker on the chandelier:
//        a swipe left (within 80 of (378, 123), fingerSpeedX -20 or less) drops it (shake 20)
//    5   100 frames of its fall
//    6   the marker on the resting enemy: the finger within 60 grabs it (effect 90, clipped 2)
//    7   the marker at (378, 58): a swipe up with the enemy held launches the climb
//    8   the climb: the level clip scrolls down 50 a frame and jumps back a floor (480) at 960;
//        each of 29 floors jolts the world, sets off an explosion above the finger, asks for
//        debris and shifts the floor sections' objects (boxx_1's to boxx_2, boxx_1 laid out
//        anew); the thirtieth is the last floor: the enemy thrown up and let go
//    9   the scroll eases to 1580 over the ground at -1556; 50 frames with the enemy at rest,
//        then the win
//
// Its props: `lustre` (the lamp: frame 1 hangs, played from frame 2 it falls), `floors` (frame
// 2 the floor sections `boxx_1` and `boxx_2`, each with objects `ob_1`..`ob_5`; frame 3 the
// top). The level clip's own y moves during the climb, and with it the ground `hitt`.
struct sol_2Vars : LevelVars {
  double lustre_speed = 30;                    // the swing's speed (level2::Swing)
  double lustre_stade = level2::kSlowingDown;  // its phase
  char lustre_side = 'R';                      // its side, 'R' or 'L'
  double shake = 0;                            // the level's copy of the hub's shake
  double speedUp = rt::NaN;                    // the climb's scroll speed
  double shots = rt::NaN;                      // floors left to cross
  double ii = rt::NaN;                         // the object loops' counter
  double aa = rt::NaN;                         // the latest draw, random x 100
};

class sol_2 : public Level<sol_2, 2, sol_2Vars> {
 public:
  rt::Child<rt::MovieClip> floors{this, "floors"};
  rt::Child<rt::MovieClip> lustre{this, "lustre"};

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_2Vars& v);
  void runningFrame(Call& call);

 private:
  void swing(Call& call);
  void introduction(Call& call);  // stades 1 to 3
  void finisher(Call& call);      // stades 4 to 7 and the launch
  void climb(Call& call);         // stades 8 and 9
  void floorCrossing(Call& call);
  void lastFloor(Call& call);
  // An explosion above the finger by `offset` (the pool's next item, restarted).
  void explosionAtFinger(Call& call, double offset);
  // A debris request of `count` pieces of `kind` at the finger, scaled `scale`.
  void debrisAtFinger(Call& call, double count, double kind, double scale);
  // Object ob_<n> of the floor section `section` (boxx_1 or boxx_2).
  rt::MovieClip& floorObject(const char* section, double n);
  void newLayout(Call& call, rt::MovieClip& object);
};

}  // namespace levels
