#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest. In our movie the look holder of a debris piece, the `boxx` of `p_1`..`p_10`: frame
// 10 + kind holds the kind's look child "boxx_" + that frame, whose frame is the variant.
class Symbol88_142 : public LineClip {
 public:
  Symbol88_142() : LineClip(lines::rest) {}
};

}  // namespace fight
