#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Hidden for the one frame it spends on frame 1 (which does not stop it), shown from frame 2 on,
// resting on frame 30; it hides again whenever its timeline passes frame 1.
class Symbol22_76 : public LineClip {
 public:
  Symbol22_76() : LineClip({{1, {LineAct::hide}}, {2, {LineAct::show}}, {30, {LineAct::stop}}}) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
