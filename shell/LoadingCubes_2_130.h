#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The loading animation: five cubes mc_1..mc_5 started out of step.
class LoadingCubes_2_130 : public kit::Clip {
 public:
  LoadingCubes_2_130();

  rt::Children<rt::MovieClip, 5> mc{this, "mc_"};  // mc_1..mc_5

  void frame1();
};

}  // namespace shell
