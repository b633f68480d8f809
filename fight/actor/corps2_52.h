#pragma once

#include "kit/Clip.h"

namespace fight {

// The body part that shows the enemy's expression: frame n is expression n (the hub's
// `emotion`: 1 normal, 3 knocked down, 4 held by the chopsticks; level scenes use 2, 5, 6). It
// takes the expression when it starts and keeps it, except two levels inside a character holder
// (`Symbol146_247`, its parent's parent), where it keeps frame 1.
class corps2_52 : public kit::Clip {
 public:
  corps2_52();

  void frame1();
};

}  // namespace fight
