#pragma once

#include "kit/Clip.h"

namespace fight {

// A gun picture; rests on its frame 1.
class uzi_38 : public kit::Clip {
 public:
  uzi_38() { frameScript(1, &rt::MovieClip::stop); }
};

}  // namespace fight
