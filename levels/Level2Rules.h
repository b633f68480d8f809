#pragma once

namespace levels::level2 {

// Level 2's rules over plain numbers: the chandelier's swing, the waits for a resting enemy and
// the climb through the floors. The level clip (levels/sol_2.cpp) applies them to the hub, the
// lamp `lustre`, the floors and its own y.

// ---- The markers ----

// The chandelier: a swipe left across (378, 123), within 80, fingerSpeedX at -20 or less.
inline constexpr double kLampX = 378;
inline constexpr double kLampY = 123;
// The launch: a swipe up across (378, 58), within 80, fingerSpeedY at -20 or less.
inline constexpr double kLaunchX = 378;
inline constexpr double kLaunchY = 58;
inline constexpr double kSwipeRadius = 80;
inline constexpr double kSwipeSpeed = 20;
// The beaten enemy: the finger within 60 of the marker on it.
inline constexpr double kGrabRadius = 60;

// ---- The chandelier's swing (stades 1 to 4) ----

// Swing phase: 1 speeding up toward the vertical, 2 slowing down away from it.
inline constexpr double kSpeedingUp = 1;
inline constexpr double kSlowingDown = 2;

struct Swing {
  double speed = 30;            // lustre_speed: the rotation changes by a fifth of it a frame
  double stade = kSlowingDown;  // lustre_stade
  char side = 'R';              // lustre_side: 'R' restarts at +1, 'L' at -1
  double shake = 0;             // the level's copy of the hub's shake, decaying by 0.3
};

// One frame of the swing, its nine steps in order: a rise of the hub's shake above the copy
// kicks the speed by half of it toward the side's direction; the copy decays; the speed grows by
// 8 % (speeding up) or falls by 10 % (slowing down); the turning points (|speed| at most 1
// while slowing down, the vertical crossed while speeding up, read on the rotation left by the
// last frame); the rotation moves by speed / 5; beyond +-45 the speed turns round and the
// rotation moves once more.
void swingStep(Swing& swing, double hubShake, double& rotation);

// ---- The waits for a resting enemy ----

enum class Settle {
  notBeaten,  // act is not 2: timer 150
  moving,     // |speedX| + |speedY| above 5: timer 150
  counting,   // timer lowered by 1
  settled,    // timer out: the stade's marker step runs
};
// One frame of the settle wait of stades 4 and 6.
Settle settleWait(double act, double speedX, double speedY, double& timer);

// One frame of stade 9's rest test: moving (above 5) sets timer 50 and answers false; else the
// countdown; true once it is out (the level is won).
bool restedAfterThrow(double speedX, double speedY, double& timer);

// ---- The climb (stades 8 and 9) ----

inline constexpr double kFloorHeight = 480;  // the scroll jumps back by a floor
inline constexpr double kWrapAbove = 960;
inline constexpr double kFloors = 30;              // floors to cross (shots at the launch)
inline constexpr double kClimbSpeed = 50;          // speedUp at the launch and after the last floor
inline constexpr double kSlowDown = 0.96;          // speedUp's factor a frame in stade 9
inline constexpr double kTopY = 1580;              // the level clip's y at the end of the climb
inline constexpr double kGroundOutOfReach = 1000;  // hitt's y during the climb
inline constexpr double kGroundAtTop = -1556;      // hitt's y in stade 9

struct Climb {
  double y;        // the level clip's y
  double speedUp;  // scroll speed
  double shots;    // floors left
};

enum class Scroll {
  rising,     // no floor crossed this frame
  floor,      // a floor crossed, more to come (the floor crossing)
  lastFloor,  // the thirtieth: the wrap undone (the last floor)
};
// Stade 8's scroll: y grows by speedUp; above 960 it jumps back by 480 and a floor is counted;
// at the last floor the jump is undone (+480 again), as the last floor's step 3 does.
Scroll climbStep(Climb& climb);

// Stade 9's scroll: speedUp x 0.96, y grows by it and is held at 1580.
void topStep(Climb& climb);

// An object's new layout from three draws in [0, 1), in their order: x = r1 x 700 - 350; its
// facing flips when r2 x 100 is at most 50 (the sign of the current scaleX, never its size);
// it shows when r3 x 100 is at most 50.
struct Layout {
  double x;
  double scaleX;
  bool visible;
};
Layout newLayout(double scaleX, double r1, double r2, double r3);

// The debris of a floor crossing from its draw aa (random x 100): at most 25 one piece of kind
// 2 at scale 1, otherwise two pieces of kind 1 at scale 6.
struct FloorDebris {
  double count;
  double kind;
  double scale;
};
FloorDebris floorDebris(double aa);

}  // namespace levels::level2
