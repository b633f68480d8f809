#pragma once

namespace wa::utils {

// Record lifetimes, in seconds.
struct Timespan {
  static constexpr double twoyears = 63072000;   // 730 days
  static constexpr double sixmonths = 15768000;  // 182.5 days
  static constexpr double thirtyminutes = 1800;
};

}  // namespace wa::utils
