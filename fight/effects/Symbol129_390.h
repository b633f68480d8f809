#pragma once

#include "kit/Clip.h"

namespace fight {

// A one-shot clip with a sound: it rests on frame 1; played, it sounds effect 120 on entering
// frame 3 and rests again on frame 78.
class Symbol129_390 : public kit::Clip {
 public:
  Symbol129_390();

  void frame3();
};

}  // namespace fight
