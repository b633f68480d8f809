#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// The shattering burst that holds shard pieces (GlacageRevol_9_167): it plays once and rests on
// its frame 80.
class GlacageRevol_1_162 : public LineClip {
 public:
  GlacageRevol_1_162() : LineClip({{80, {LineAct::stop}}}) {}
};

}  // namespace fight
