#pragma once

namespace levels::level1 {

// Level 1's rules over plain numbers: the wait for the beaten enemy and the ride past the
// scenery. The level clip (levels/sol_1.cpp) applies them to the hub and its props.

// ---- The markers ----

// The cake: a swipe down across (368, 327), at most 75 from the level's touch point, with the
// hub's fingerSpeedY at 20 or more.
inline constexpr double kCakeX = 368;
inline constexpr double kCakeY = 327;
inline constexpr double kCakeRadius = 75;
inline constexpr double kCakeSwipeSpeed = 20;
// The beaten enemy: the finger within 60 of the marker on it.
inline constexpr double kGrabRadius = 60;

// ---- The wait for the beaten enemy (stade 13) ----

enum class BeatenWait {
  fighting,  // act is not 2: timer back to 20
  inAir,     // the beaten enemy is in the air (falling 2): timer back to 20
  settling,  // timer counted down by 1
  lastLook,  // timer out, timer2 counted down by 1 (timer2 is never refilled)
  marker,    // both out: the marker phase runs this frame
};
// One frame of the wait, the first case that holds: writes timer or timer2 and answers the case.
BeatenWait beatenWait(double act, double falling, double& timer, double& timer2);

// ---- The ride (stades 14 to 16) ----

inline constexpr double kFullSpeed = 200;     // the ride's top speed, units per frame
inline constexpr double kAcceleration = 0.8;  // added each frame below full speed
inline constexpr double kStripRepeat = 928;   // the strip's picture repeats every 928 units
inline constexpr double kStripWrapFrom = -1866;
inline constexpr double kRumbleSpeed = 45;  // effect 70 when the speed rounds to it
inline constexpr double kCrashX = -340;     // the strip's x at the building
inline constexpr double kRestX = -962;      // where the strip springs back to

struct Ride {
  double speed;   // speed_aa
  double stripX;  // the strip `decor.boxx`'s x
};

// What one frame of the ride asks for besides its writes.
struct RideFrame {
  bool rumble = false;     // effect 70
  bool fullSpeed = false;  // stade 15 and effect 72
};

// One frame of stade 14 once the grab's countdown is out (the decor to frame 2 is the caller's):
// the rumble when the speed rounds to 45, the speed raised by 0.8 below 200, the strip moved by
// the speed; below full speed the strip wraps back one repeat from -1866 on, at full speed it
// does not and the ride goes on to the crash.
RideFrame rideStep(Ride& ride);

// One frame of stade 15: the strip moves by the speed; past -340 it is set there and the answer
// is true (the crash).
bool crashStep(Ride& ride);

// One frame of stade 16: the strip eases a fifth of the way back toward -962.
double springBack(double stripX);

}  // namespace levels::level1
