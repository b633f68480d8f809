#pragma once

#include "kit/Clip.h"

namespace fight {

// A leg picture of the character; rests on its frame 1.
class jambe1_45 : public kit::Clip {
 public:
  jambe1_45() { frameScript(1, &rt::MovieClip::stop); }
};

}  // namespace fight
