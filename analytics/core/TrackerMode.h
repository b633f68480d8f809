#pragma once

namespace wa::core {

// The tracking modes of a facade: its own engine, or the hosting page's tracker.
struct TrackerMode {
  static constexpr const char* AS3 = "AS3";
  static constexpr const char* BRIDGE = "Bridge";
};

}  // namespace wa::core
