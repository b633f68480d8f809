#pragma once

#include "kit/Clip.h"

namespace fight {

// A sky picture: the sky clip's frame 1 makes one, and the sky's level-8 art `boxx_8` is one.
// No scripts.
class sky_1 : public kit::Clip {
 public:
  sky_1() = default;
};

}  // namespace fight
