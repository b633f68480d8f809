#pragma once

#include "kit/Clip.h"
#include "runtime/core/Number.h"

namespace fight {

// The character holder: a character shown outside the fight (the home page's preview). Its
// member `gameplayPart` marks it: a `corps2_52` placed two levels inside it keeps frame 1
// instead of the enemy's expression.
class Symbol146_247 : public kit::Clip {
 public:
  Symbol146_247() { frameScript(1, &Symbol146_247::frame1); }

  double gameplayPart = rt::NaN;

  void frame1() { gameplayPart = 2; }
};

}  // namespace fight
