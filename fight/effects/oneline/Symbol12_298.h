#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Plays its first four frames once, then hides and stops on frame 5; nothing shows it again.
class Symbol12_298 : public LineClip {
 public:
  Symbol12_298() : LineClip({{5, {LineAct::hide, LineAct::stop}}}) {}
};

}  // namespace fight
