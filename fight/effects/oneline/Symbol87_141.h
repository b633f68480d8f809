#pragma once

#include "fight/PoolItem.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again. As the movie's debris parts (`p_` of the
// world container); its `boxx` is the look holder, it is taken by the pool rule and so stays on
// frame 2 until sent back.
class Symbol87_141 : public PoolItem {
 public:
  Symbol87_141() : PoolItem(lines::hiddenOnePass) {}
};

}  // namespace fight
