#pragma once

#include "fight/effects/FireBall2_388.h"
#include "fight/effects/Symbol129_390.h"
#include "fight/effects/levelart/crovet_level7_01_365.h"
#include "fight/effects/levelart/crovet_level7_05_375.h"
#include "fight/effects/levelart/crovet_level7_06_377.h"
#include "fight/effects/levelart/crovet_level7_07_378.h"
#include "fight/effects/levelart/crovet_level7_08_376.h"
#include "levels/Level.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 7's own variables (allVars), with their start values.
struct sol_7Vars : LevelVars {
  double slowmotion = 1;  // time factor of the gun's flight: 0.1 in the slow-motion window
  double gunSpeedx = 0;   // the gun's speed, units per frame, y down
  double gunSpeedy = 0;
  double gunSpeedr = 0;         // its spin, degrees per frame
  double attackTimer_st = 250;  // frames of one flame attack
  double attackTimer = 250;
  double attackCooling_st = 150;  // frames of the pause between attacks
  double attackCooling = 150;
  double flame_nb = 1;          // the next flame of the pool, 1..10
  double flameTimer = 0;        // frames to the next flame
  double flameTimer_st = 2;     // its restart: a flame every third frame
  double burn = 0;              // the beam's heat, burnt through at 300
  double burningTimer = 0;      // frames the fire keeps burning, at most 25
  double energyToKnocked = 80;  // the enemy's energy floor in the fight
  double fromKnocked = 1;       // 2 after the floor's knock-down, until he stands again
  double fireSndOnTimer = 0;    // frames the flame sound stays on
  // Made by the stades that first write them.
  double detectSpeedY = rt::NaN;  // the landing watch: the enemy's vertical speed last frame
  double detectStade = rt::NaN;   // 2 when that frame did not slow him down
  double speedBloc = rt::NaN;     // the falling block's speed
  double rebound = rt::NaN;       // 2 until the gun has bounced
};

// Level 7, the last fight (movie/level7.json):
//
//   stade  what                                                       on to
//   1      the dazed enemy held above the stage (countdown 200)       2: he drops (speedY 30)
//   2      the drop, until he has lain still 30 frames                3: effect 92, debris
//   3      the block sinks (hitt 2; more debris at timer 47; 50)      4: effect 94
//   4      the block falls away with him (hitt 3, the pit; 150)       5
//   5      the gun falls, bounces, turns in slow motion, falls out    6 (gun y 2000)
//   6      the enemy put into the pit with the flame thrower          7, in the same frame
//   7      he rises on a jet of flames to y 200                       8: act 1, the fight
//   8      the fight: attacks of flames, the energy floor, the pit    6 (a fall), 9 (act 2)
//   9      the beaten enemy thrown toward x 600; marker on him        10 when touched
//   10-13  carried, slammed left, right, left, right into the beams   11, 12, 13, 14.2
//   14.2   he drops and lies still; marker on him                     14 when touched
//   14     carried; a downward swipe at (103, 260): into the beam     15, the weapon flies
//   15     the weapon falls and settles; marker on it                 16 when touched
//   16     the finger's flame thrower heats the beam to 300           17: the beam burns out
//   17     200 frames, then the chain to the closing sequence (level 8, in the fight place)
//
// Every running frame, after the stades: the flames fly (and burn the finger in the fight, or
// heat the beam in 16), the fire burns, the flame sound plays (102 for ten frames after a flame,
// else 104), and the green arrow points at the pit while the knocked enemy lies in the fight.
//
// Mended: the chain runs once (the level's handler stops after it); a beaten enemy (act 2) is
// never put back into the pit; a flame aimed at its own origin flies with no speed; the heat
// meter shows its first frame for a heat below 1.5.
class sol_7 : public Level<sol_7, 7, sol_7Vars> {
 public:
  // The scenery is level art (fight/effects/levelart/): each piece rests on frame 1 until the
  // script sends it elsewhere.
  rt::Child<fight::crovet_level7_07_378> bloc_2{this, "bloc_2"};  // the block over the pit
  rt::Child<fight::crovet_level7_08_376> bloc_3{this, "bloc_3"};  // the pit under it
  rt::Child<fight::crovet_level7_06_377> bloc_4{this, "bloc_4"};  // the back wall, its fan
  rt::Children<fight::FireBall2_388, 10> f{this, "f_"};  // the flames f_1..f_10, taken by flame_nb
  // The burning, on the finger or on the beam: frame 1 out, 2 burning (sparks rise from it).
  rt::Child<fight::crovet_level7_05_375> fire{this, "fire"};
  rt::Child<rt::MovieClip> greenArrow{this, "greenArrow"};  // the pit hint
  rt::Child<fight::Symbol129_390> gun{this, "gun"};
  // The beams poutre_1..poutre_4 (crovet_level7_02_372, 01_365, 03_374, 04_373): frame 1 whole,
  // 2 and 3 slammed once and twice. poutre_2, the low left one, also has frame 4 (the enemy
  // wedged in it under the heat meter `boxx_4`) and 5 (burnt out).
  rt::Children<rt::MovieClip, 4> poutre{this, "poutre_"};
  rt::Child<fight::crovet_level7_01_365> lowBeam{this, "poutre_2"};  // poutre[1], typed

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_7Vars& v);
  void runningFrame(Call& call);

 private:
  // The stades, each block guarded by its own test, in the frame's order.
  void introduction(Call& call);  // 1 to 5
  void fight(Call& call);         // 6 to 8
  void finisher(Call& call);      // 9 to 14.2
  void burning(Call& call);       // 15 to 17
  // After the stades.
  void flamePool(Call& call);
  void fingersFire(Call& call);
  void pitHint(Call& call);

  // Emits the next flame from (x, y) toward (aimX, aimY); `heats` marks it able to heat the
  // beam.
  void emitFlame(Call& call, double x, double y, double aimX, double aimY, bool heats);
  // The end rule's entry into the finisher: the beaten enemy thrown toward x 600.
  void beaten(Call& call);
  // One frame of slam stade 10 + `row` (the slam table, sol_7.cpp).
  void slamStade(Call& call, int row);
  // Carrying (stades 10 to 14): the beaten enemy on the finger, still.
  void carry(Call& call);
  // The landing watch of stades 2, 9 and 14.2: true once the enemy has lain still for the
  // countdown.
  bool landed(Call& call);
  // Whether the finger is within `reach` of the marker.
  bool fingerOnMarker(Call& call, double reach) const;
  // The weapon in the finger's hand (stades 16 and 17).
  void holdGun(Call& call);
  // The end of level 7: the closing sequence starts inside the fight place.
  void chainToClosing(Call& call);
};

}  // namespace levels
