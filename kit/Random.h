#pragma once

#include "runtime/core/Number.h"
#include "runtime/random/Random.h"

namespace kit {

// A whole number from 1 to k + 1, drawn as random x k + 1 rounded halves up (rt::round): the
// ends come half as often as the numbers between them. roll(2) gives 1, 2, 3 with chances 1/4,
// 1/2, 1/4; roll(3) gives 1..4 with 1/6, 1/3, 1/3, 1/6. A random sound variant of a group is
// base + 2 x roll(k) (effects 48, 50 or 52 are 46 + 2 x roll(2)). Draws one random number.
inline double roll(double k) {
  return rt::round(rt::random() * k + 1);
}

}  // namespace kit
