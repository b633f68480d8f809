#pragma once

#include "fight/PoolItem.h"

namespace fight {

// Hidden idle, two states: frame 1 hidden and still, frame 2 shown and still. The movie's enemy
// and turret bullets (`b_`, `tb_` of the world container); its `boxx` is the streak.
class Symbol73_199 : public PoolItem {
 public:
  Symbol73_199() : PoolItem(lines::hiddenTwoStates) {}
};

}  // namespace fight
