/*
 * Turns a percentage into a clip frame by rounding, then clamping to the clip's frame range.
 */
#include "fight/overlay/StatusDisplayRule.h"

#include "runtime/core/Number.h"

namespace fight {

std::optional<int> energyBarFrame(double energy) {
  // Energy 73 gives 7.3, which rounds to frame 7.
  return rt::clampToInt(rt::round(energy * 10 / 100), 1, 10);
}

std::optional<int> itemGaugeFrame(double wpTimer, double wpTimerAtStart) {
  return rt::clampToInt(rt::round(wpTimer * 100 / wpTimerAtStart), 1, 100);
}

}  // namespace fight
