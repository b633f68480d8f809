#pragma once

#include "fight/PoolItem.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again. As the movie's grenades (`grenade_` of the
// world container); its `boxx` is the phase, it is taken by the pool rule and so stays on frame 2
// until sent back.
class Symbol83_218 : public PoolItem {
 public:
  Symbol83_218() : PoolItem(lines::hiddenOnePass) {}
};

}  // namespace fight
