#pragma once

namespace levels {

// Level 7's rules over plain numbers (the level clip levels/sol_7.h applies them to its clips and
// the hub): the gun's flight, the flames, the fire sound, the landing watch, the fight's rules of
// stade 8 and the beam's heat meter. NaN compares false everywhere, as in the scripts.

// ============================================================================================
// The gun's flight (stade 5 and, with a lighter horizontal drag, stade 15)
// ============================================================================================

struct GunFlight {
  double x;
  double y;
  double rotation;
  double speedX;  // units per frame
  double speedY;  // units per frame, y down
  double speedR;  // degrees per frame
};

// Horizontal drag of the gun's flight: 0.1 while it falls in the introduction, 0.05 in stade 15.
inline constexpr double kIntroGunDrag = 0.1;
inline constexpr double kFinisherGunDrag = 0.05;

// The vertical speed of the gun after one frame, with the time factor s: rising faster than 0.5
// slows by 10 % x s; from -0.5 up to (not including) 1 it becomes 1; from 1 on it grows by
// 10 % x s; above 50 it is held at 50. Each rule works on the result of the one before.
double gunFallSpeed(double speedY, double slowmotion);

// One frame of the gun: moved and turned by its speeds x s, then the horizontal speed x
// (1 - drag x s), the vertical speed by gunFallSpeed and the spin x (1 - 0.05 x s).
GunFlight gunStep(GunFlight gun, double slowmotion, double drag);

// ============================================================================================
// Flames
// ============================================================================================

struct FlameSpeed {
  double x;
  double y;
};

// The speed of a flame emitted toward its aim, distX and distY the aim less the flame's origin:
// |x| / 2 + |y| = 15, the horizontal part doubled (x = 2 x distX x 15 / (|distX| + |distY|)).
// A flame aimed at its own origin flies with no speed (0, 0) instead of dividing by 0.
FlameSpeed flameSpeed(double distX, double distY);

// A flame in flight: its place, look and speed.
struct FlameMotion {
  double x;
  double y;
  double rotation;
  double alpha;
  double scaleX;
  double scaleY;
  double speedX;
  double speedY;
};

// The vertical speed of a flame after one frame, three rules in order: falling faster than 0.5
// it slows by 3 %; from above -1 up to 0.5 it becomes -1 (it turns); from -1 on upward it rises
// 5 % faster each frame.
double flameRiseSpeed(double speedY);

// One frame of a burning flame: it fades by 0.02, grows (x by 0.1, y by 0.13), moves by its
// speed, leans against its horizontal speed (rotation = speedX x -2.5), slows sideways by 5 %
// and rises by flameRiseSpeed. It dies (the caller sends it to frame 1) once alpha <= 0.
FlameMotion flameStep(FlameMotion flame);

// A flame within this distance of the finger burns it (during the fight), of the beam's heat
// point heats it (stade 16).
inline constexpr double kFlameReach = 80;
// The finger's fire lasts at most this many frames; each flame that reaches it adds 5.
inline constexpr double kMaxBurning = 25;
inline constexpr double kBurnPerFlame = 5;

// ============================================================================================
// The fire sound
// ============================================================================================

// The flame sound of one running frame: effect 102 while `fireSndOnTimer` is above 0 (lowered by
// 1), else effect 104. Every flame sets the timer to 10, so 102 sounds in the frame of an
// emission and the nine after it.
double fireSoundEffect(double& fireSndOnTimer);
inline constexpr double kFireSoundFrames = 10;

// ============================================================================================
// The landing watch (stades 2, 9 and 14.2)
// ============================================================================================

struct LandingWatch {
  double detectSpeedY;  // the enemy's vertical speed in the previous frame
  double detectStade;   // 2 when that frame did not slow the enemy down
  double timer;         // the stade's countdown
  double shake;         // the hub's screen shake
};

// One frame of the watch over the enemy's speed (the hub's speedX, speedY): the first frame of a
// slowing-down shakes the screen by |speedY| x 3; an enemy moving by more than 2 in total sets
// the countdown to `stillTime`, a still one counts it down. True when the countdown is over
// (the enemy has lain still for the whole of it): the stade's exit.
bool watchLanding(LandingWatch& watch, double speedX, double speedY, double stillTime);
inline constexpr double kStillTime = 30;

// ============================================================================================
// The fight (stade 8)
// ============================================================================================

// What the fight's rules read and write: the level's attack and knock-down values, the hub's
// enemy state, and the enemy's y.
struct FightRound {
  // The level's allVars.
  double attackCooling;
  double attackCooling_st;
  double attackTimer;
  double attackTimer_st;
  double flameTimer;
  double flameTimer_st;
  double fromKnocked;
  double energyToKnocked;
  // The hub's.
  double act;
  double reloading;
  double emotion;
  double attackingTimer;
  double knocked;
  double knockedTimer;
  double enemyEnergy;
  double bagetteTaken;
  double shake;
  // The world's enemy.
  double enemyY;
};

// What the caller does after the rules, in this order: emit an attack flame at the finger (its
// shake and countdown are written), play effect 230 and go back to stade 6 (the pit) unless the
// enemy is beaten, go on to the finisher (stade 9).
struct FightOutcome {
  bool flame = false;
  bool pit = false;
  bool beaten = false;
};

// One frame of stade 8, in order:
//   1. the attack cycle: while cooling down (attackCooling > 0, lowered) the enemy reloads
//      (reloading 2, emotion 4); else it attacks (emotion 1, reloading 1, attackingTimer
//      1 000 000 to keep the fight's own attack away): a flame each time its countdown runs out
//      (shake raised to 6, countdown restarted) until the attack's time is out, then a new
//      cool-down and attack time;
//   2. the knock-down rule, while the enemy stands (knocked 1): one that got up from the rule's
//      knock-down regains 20; then an energy below the floor is raised to it and the enemy is
//      knocked down for 200 frames, attacks pausing for 300;
//   3. the pit rule: an enemy below y 500 that the chopsticks do not hold lowers the floor by 20
//      and goes back to the pit (stade 6), fromKnocked 1;
//   4. the end rule: act 2 (the fight beaten him) goes on to the finisher.
// A beaten enemy stays beaten: with act 2 a fall still plays its sound and lowers the floor, but
// the caller goes on to the finisher instead of back into the pit.
FightOutcome fightRules(FightRound& round);

// The floor drops by this much at each fall into the pit; y past kPitDepth is a fall.
inline constexpr double kFloorDrop = 20;
inline constexpr double kPitDepth = 500;
inline constexpr double kRecovery = 20;
inline constexpr double kKnockedFrames = 200;

// ============================================================================================
// The finisher
// ============================================================================================

// The weapon on the floor in stade 15, before its step: below y 400 it is put back on 400 and
// bounces while it falls faster than 4 (keeping 34 % of that speed upward, its horizontal speed
// and spin reversed); slower, it settles (rotation eased 30 % toward 0, all speeds 0).
GunFlight gunOnFloor(GunFlight gun);
inline constexpr double kGunFloor = 400;

// The weapon in the finger's hand (stades 16 and 17): 30 left of the finger and 20 below it,
// facing left (scaleX -1), tilted from -50 at the top of the stage to 50 at its bottom.
struct HeldGun {
  double x;
  double y;
  double rotation;
};
HeldGun heldGun(double fingerX, double fingerY);

// The beam's heat after one frame of stade 16: it cools by 1, never below 1.
double coolBeam(double burn);

// The frame of the beam's heat meter (poutre_2's boxx_4, frames 1 to 100) for a heat `burn`
// (1 to 300): burn x 100 / 300 rounded halves up, and at least the first frame (a heat below 1.5
// would round to 0, a frame no clip has).
double heatMeterFrame(double burn);

inline constexpr double kHeatPerFlame = 6;
inline constexpr double kBurntHeat = 300;

}  // namespace levels
