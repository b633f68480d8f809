#pragma once

#include "fight/effects/CloudSpeedSource.h"
#include "fight/effects/levelart/crovet_level4_jet_337.h"
#include "fight/effects/oneline/Symbol104_348.h"
#include "levels/Level.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 4's own variables (the set-up's values; a dash in the comments where a stade first
// writes the field).
struct sol_4Vars : LevelVars {
  double energy = rt::NaN;           // the jet's energy, 100; the fight's enemyEnergy is its copy
  double bashTimer = rt::NaN;        // frames until the jet can be bashed again, 50
  double missileTimer_st = rt::NaN;  // the rocket countdown's start, 350
  double missileTimer = rt::NaN;     // counts only while the rocket is at rest
  double rocketDistX = rt::NaN;      // the finger less the rocket, this frame
  double rocketDistY = rt::NaN;
  double rocketDistTot2 = rt::NaN;  // |rocketDistX| + |rocketDistY| (-)
  double rocketSpeed = rt::NaN;     // the wanted speed, |x| + |y|, 33
  double rocketHandling = rt::NaN;  // velocity change per frame and axis, 0.6
  double rocketSpeedx = rt::NaN;    // the rocket's velocity
  double rocketSpeedy = rt::NaN;
  double rocketSpeedSx = rt::NaN;  // the velocity it steers toward (-)
  double rocketSpeedSy = rt::NaN;
  double canHitJet = rt::NaN;   // frames away from the jet before it can hit it (-; 50)
  double shots = rt::NaN;       // explosions left in the destruction (-; 10)
  double cloudSpeed = rt::NaN;  // the ending clouds' speed factor (-; 0, +0.03 a frame)
  double aa = rt::NaN;          // the falling pose's frame in the ending (-)
};

// Level 4: the jet and its homing rocket (the shape of levels/Level.h; the marker stays hidden,
// the ending runs by time alone).
//
// (stade 1 counts 200 from the set-up; "next" is the next stade and its countdown)
//
//   stade  every running frame                      exit (countdown spent)               next
//   1      enemy held at (400, 240), shake 15,       face 4, effect 224, anim 42 afresh   2 (100)
//          anim 42, knocked 2; effect 70 at 195
//   2      enemy held, shake 15, knocked 1           effect 76                            3 (150)
//   3      as 2; the jet eases in toward (480, 210)                                       4 (100)
//          tilted -8; on its 2nd frame face 1,
//          effect 212, anim 42 afresh
//   4      the jet's animation played once           the hand-over (act 1)                5 (100)
//          (effect 80), shake 15, knocked 1
//   5      the fight (below) until act 2             rocket at rest, effects 78 and 72    6 (0)
//   6      ten explosions over the jet, 2..12        frame 2, enemy at (400, 400)         7 (300)
//          frames apart
//   7      the fall: clouds speeding up, anim 44     the level is won
//          following them, shake at least half
//          their speed, cloudSpeed logged
//
// The fight: the enemy rides hidden with the jet; the jet keeps left and follows the finger's
// height; its energy is the fight's enemyEnergy (copied before the frame's hits). Every 350
// frames at rest the jet launches its rocket (effect 132 and a long attack wait at 70 left),
// which homes on the finger (levels/Level4Rules.h): within 100 of the finger it hits it (hited
// 20), within 100 of the jet after 50 frames away it costs the jet 10. A bash of speed 40
// within 100 of the jet costs it 0.5 (every 25 frames; 150 after a launch). Every running
// frame pushes the finger's trail left (shadowForceSpeedX -20).
class sol_4 : public Level<sol_4, 4, sol_4Vars>, public fight::CloudSpeedSource {
 public:
  rt::Child<fight::crovet_level4_jet_337> jet{this, "jet"};
  rt::Child<fight::Symbol104_348> rocket{this, "rocket"};

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_4Vars& v);
  void runningFrame(Call& call);

  // The rising clouds' speed factor: allVars' cloudSpeed, NaN without allVars.
  double cloudSpeed() const override;

 private:
  // Stade 5, one frame of the fight.
  void fight(Call& call);
  // One frame of the rocket in flight.
  void fly(Call& call);
  // Stade 6, one frame of the destruction.
  void destruction(Call& call);
  // Stade 7, one frame of the fall; at its end the level is won (the place is gone).
  void fall(Call& call);

  // The jet eases toward (x, y) by `factor`, then turns with the finger's height.
  void jetFollows(Call& call, double x, double y, double factor);
  // The enemy's animation 42 started afresh (its holder to frame 1, then 42).
  static void restartAnimation42(fight::Container_140& world);
};

}  // namespace levels
