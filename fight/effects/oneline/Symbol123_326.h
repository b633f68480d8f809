#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rests on frame 1; played, it runs to frame 45 and rests there.
class Symbol123_326 : public LineClip {
 public:
  Symbol123_326() : LineClip({{1, {LineAct::stop}}, {45, {LineAct::stop}}}) {}

  rt::Child<rt::MovieClip> boxx_47{this, "boxx_47"};
};

}  // namespace fight
