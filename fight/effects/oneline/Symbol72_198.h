#pragma once

#include "fight/PoolItem.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again. As the movie's spent shells (`d_` of the
// world container), it is taken by the pool rule and so stays on frame 2 until sent back.
class Symbol72_198 : public PoolItem {
 public:
  Symbol72_198() : PoolItem(lines::hiddenOnePass) {}
};

}  // namespace fight
