#pragma once

#include "kit/Clip.h"

namespace fight {

// The overlay's `lieux`: a banner that plays by itself once when the fight place opens and rests
// on its last frame. The pause rule reads only its frame number: until it reaches frame 150 a
// touch does not shorten the first pause countdown.
class Lieux_Mc : public kit::Clip {
 public:
  Lieux_Mc();

  void frameLast() { stop(); }
};

}  // namespace fight
