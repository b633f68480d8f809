#pragma once

#include <optional>

namespace fight {

// The numbers of the status display (fight/overlay/StatusDisplaySection.cpp), as pure functions
// of the hub's values. The display only shows: nothing here changes a fight value.

// One easing step: `value` closes `factor` of its gap to `target` (0.1 for the bars and the
// gauge, 0.2 for the speech bubble).
inline double eased(double value, double target, double factor) {
  return value + (target - value) * factor;
}

// The speech bubble closes this share of its gap to its target each frame.
constexpr double kBubbleEase = 0.2;

// Where an energy bar's inner clip rests: 283 units at full energy (100), 0 at none. Energies
// outside 0..100 give positions outside the bar, as the fill slides under the bar's frame.
inline double energyBarTarget(double energy) {
  return energy * 283 / 100;
}

// The frame of an energy bar's inner clip: the energy in tenths, halves up (45 gives 5, 44
// gives 4), on the clip's frames 1..10; below 5 (and below 0) it shows frame 1, above 100 frame
// 10, the nearest frames. NaN gives none: the bar keeps its frame.
std::optional<int> energyBarFrame(double energy);

// Where the item gauge rides on the finger's bar for no item or items 1 and 2: the bar's end at
// the finger's energy (715 empty, 436 full).
inline double itemGaugeRideX(double energy) {
  return 715 - energy * 279 / 100;
}

// The item gauge's frame for items 3 to 6: the time left in percent (375 of 750 gives 50), on
// the gauge's frames 1..100 (the item's last frames show 1). A full time of 0 or a NaN gives
// none: the gauge keeps its frame.
std::optional<int> itemGaugeFrame(double wpTimer, double wpTimerAtStart);

}  // namespace fight
