#pragma once

#include <cmath>

namespace fight {

// The finger's rules over plain values (flags 1 no, 2 yes), used by the finger section and the
// trail step and tested as tables.

// The items by number, the hub's `wp` (record key wp_n, full time wpTimer_n, `weapons` frame
// 10 + n); 0 is none.
namespace item {
inline constexpr double plaster = 1;  // nothing in the fight (the shop sells it as a life)
inline constexpr double redPill = 2;
inline constexpr double riotShield = 3;
inline constexpr double machineGun = 4;
inline constexpr double electricity = 5;
inline constexpr double chopsticks = 6;
}  // namespace item

// ---- Bash ----

// Whether the enemy can be bashed: knocked down, reloading, blocking, on level 7, or while the
// Riot Shield (item 3) is in use.
inline bool bashable(double knocked, double reloading, double blocking, double lvl, double wp) {
  return knocked == 2 || reloading == 2 || blocking == 2 || lvl == 7 || wp == item::riotShield;
}
inline constexpr double kBashReach = 60;  // finger-enemy distance of a contact
inline constexpr double kBashWait = 10;   // frames after a contact before the next counts
// A contact is a blow (damage, sound, vibration, blast) at a swipe speed sum of 15 or more.
inline bool isBlow(double fingerSpeedX, double fingerSpeedY) {
  return std::abs(fingerSpeedX) + std::abs(fingerSpeedY) >= 15;
}

// ---- Shake-off ----

// The shake of a held finger: a fifth of its speed sum; 5 or more weakens the hold (by 2.5 a
// frame), less lets it recover (by 5 a frame, up to 100).
inline double shakeOf(double fingerSpeedX, double fingerSpeedY) {
  return (std::abs(fingerSpeedX) + std::abs(fingerSpeedY)) * 0.2;
}
inline bool isShaking(double shake) {
  return shake >= 5;
}

// ---- Hits on the finger ----

// Vibration length (ms) of a hit of strength `hited`: 1500 above 5, else 1.
inline double hitVibration(double hited) {
  return hited > 5 ? 1500 : 1;
}
// Opacity of the overlay's blood layer after a hit: full from strength 2, else 0.45.
inline double hitBloodAlpha(double hited) {
  return hited >= 2 ? 1 : 0.45;
}
// Scale of the blood splash of a hit.
inline double hitSplashScale(double hited) {
  return 1 + hited * 3 / 100;
}

// ---- Trail ----

// Trail step i (1..5): its easing factor (0.35 down to 0.15) and opacity (0.17 down to 0.05).
inline double trailEase(int i) {
  return 0.4 - 0.05 * i;
}
inline double trailAlpha(int i) {
  return (20 - 3.0 * i) / 100;
}

}  // namespace fight
