#pragma once

#include <limits>
#include <string>
#include <vector>

#include "runtime/es/Value.h"

namespace zt {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// The keys of a keyed object, in order.
inline std::vector<std::string> keysOf(const rt::Object& data) {
  std::vector<std::string> out;
  for (const auto& [key, value] : data.entries()) out.push_back(key);
  return out;
}

}  // namespace zt
