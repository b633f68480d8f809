#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace rt {

// Numbers of the game are doubles; an unset one holds NaN and compares false with everything.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline bool isNaN(double x) {
  return std::isnan(x);
}

// Math.round of the original: floor(x + 0.5), so halves go up (-2.5 -> -2). NaN stays NaN,
// infinities stay infinite.
inline double round(double x) {
  return std::floor(x + 0.5);
}

// A whole number in [lo, hi] from a double: truncated toward zero, then clamped (infinities clamp
// too). NaN gives nothing: callers ignore the write. Never converts NaN or infinity to an integer.
inline std::optional<int> clampToInt(double x, int lo, int hi) {
  if (std::isnan(x)) return std::nullopt;
  double t = std::trunc(x);
  if (t < lo) return lo;
  if (t > hi) return hi;
  return static_cast<int>(t);
}

}  // namespace rt
