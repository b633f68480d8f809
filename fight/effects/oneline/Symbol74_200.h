#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Plays once and rests on frame 20.
class Symbol74_200 : public LineClip {
 public:
  Symbol74_200() : LineClip({{20, {LineAct::stop}}}) {}
};

}  // namespace fight
