#pragma once

#include <limits>
#include <optional>

namespace fight {

// The pure rules of the world's moving objects (debris, grenades) and of the effect clips that
// move themselves, over plain numbers. Speeds are units per frame, y grows downward; each rule
// is one frame's change. NaN stays NaN (every comparison with it is false).

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Falling: a speed rising faster than 0.5 (below -0.5) slows by 10 % x gravity; from -0.5 up to
// (not including) 1 it becomes 1; from 1 on it grows by 10 % x gravity and is held at `limit`.
// Each test sees the value the one before left, so -0.4 becomes 1 and then 1 + 0.1 x gravity.
// Debris and grenades fall with limit 15; shard and burst pieces without one.
double fallSpeed(double speed, double gravity, double limit = kNoLimit);

// Rising (the mirror of falling, without gravity): a speed above 0.5 slows by 10 %; from above
// -1 up to 0.5 it becomes -1; from -1 down it grows by 10 % and is held at -`limit`. Debris on
// level 5 rises (speedY) and on level 4 is blown left (speedX) without a limit; a fire spark
// rises with limit 14.
double riseSpeed(double speed, double limit = kNoLimit);

// The motion of a debris piece on a level: one frame's change of its speeds, after it moved by
// them. Levels 1, 2, 3, 4, 6, 7 fall (speedX loses 5 % x gravity); level 4 then blows left
// (speedX rises, speedY loses 5 %); level 5 rises (speedX loses 5 %, speedY rises); on any other
// level (8) the speeds stay.
struct Speeds {
  double x;
  double y;
};
Speeds debrisMotion(double lvl, Speeds speeds, double gravity);

// The number of looks of a debris kind (the frames of its look child): 7, 5, 3, 7 for kinds 1
// to 4; none for any other kind (a request of it is refused).
std::optional<double> debrisVariants(double kind);

// Whether the finger may kick debris on a level: every level but 4 and 5.
bool fingerKicksDebris(double lvl);

// Whether grenades fly on a level: 2 and 6 only.
bool grenadesFly(double lvl);

// Whether an explosion at the given distance from the finger hurts it: within 200, the edge
// included.
bool explosionReaches(double distance);

}  // namespace fight
