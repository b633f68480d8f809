#pragma once

#include "fight/PoolItem.h"

namespace fight {

// Hidden idle, two states: frame 1 hidden and still, frame 2 shown and still. The movie's trail
// steps (`shadow_` of the world container), whose visibility the trail step sets every frame.
class Symbol133_387 : public PoolItem {
 public:
  Symbol133_387() : PoolItem(lines::hiddenTwoStates) {}
};

}  // namespace fight
