#pragma once

namespace levels::level4 {

// Level 4's rules over plain numbers: the homing rocket, the bash on the jet and the ending's
// pose. The level clip (levels/sol_4.cpp) applies them to its jet, its rocket and the hub.

// ---- Easing ----

// `value` eased toward `target` by `factor`: value + (target - value) x factor.
inline double ease(double value, double target, double factor) {
  return value + (target - value) * factor;
}

// ---- The rocket ----

inline constexpr double kRocketSpeed = 33;      // the wanted speed, |x| + |y| units per frame
inline constexpr double kRocketHandling = 0.6;  // velocity change per frame and axis
inline constexpr double kHitRadius = 100;       // the rocket hits what it comes within 100 of
inline constexpr double kCanHitJetAfter = 50;   // frames away from the jet before it can hit it

// One frame of steering, from the finger minus the rocket (distX, distY).
struct RocketSteering {
  double distTot;  // |distX| + |distY|
  double wantedX;  // the velocity steered toward, |x| + |y| = speed; kept when distTot is 0
  double wantedY;
  double speedX;  // the new velocity
  double speedY;
  double rotation;  // the nose, pointing at the finger; kept when distTot is 0
};

// The rocket's velocity moves toward the wanted one by `handling` on each axis (the raise and
// the lowering tested one after the other, so near the wanted value both fire and cancel); the
// nose turns to atan(distY / distX) in degrees, less 180 unless distX is above 0. A rocket right
// on the finger (distX and distY 0) has no direction: velocity, wanted velocity and rotation
// stay as they were (`wantedX`, `wantedY`, `rotation` are the last ones).
RocketSteering steerRocket(double distX, double distY, double speed, double handling, double speedX,
                           double speedY, double wantedX, double wantedY, double rotation);

// The nose's rotation for the finger at (distX, distY) from the rocket: the branch for distX not
// above 0 less 180 (distX 0 and distY 1 gives 90 - 180).
double rocketRotation(double distX, double distY);

// The jet-hit countdown after the frame's jet test: counts the frames the rocket spends more
// than 100 from the jet, down to 0.
double canHitJetAfter(double canHitJet, double jetDistance);

// ---- The bash ----

inline constexpr double kBashSpeed = 40;   // |fingerSpeedX| + |fingerSpeedY| at least this
inline constexpr double kBashCost = 0.5;   // energy a bash takes from the jet
inline constexpr double kRocketCost = 10;  // energy its own rocket takes

// Whether the finger's last move bashes the jet: fast enough and within 100 of it.
bool bashes(double fingerSpeedX, double fingerSpeedY, double jetDistance);

// ---- The ending ----

// The frame of the falling enemy's pose (its animation 44's `boxx_44`) for the clouds' speed:
// round(cloudSpeed x 10), kept within 1..100 (a speed that is not a number gives 1).
double endingFrame(double cloudSpeed);

}  // namespace levels::level4
