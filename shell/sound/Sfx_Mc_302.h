#pragma once

#include "kit/Clip.h"

namespace shell {

// The effect clip: effect n is the sound of even frame n; playing from it stops on n + 1, except
// in the run 164..202, which plays through to 203.
class Sfx_Mc_302 : public kit::Clip {
 public:
  Sfx_Mc_302();
};

}  // namespace shell
