#pragma once

#include <array>
#include <memory>

#include "runtime/timeline/MovieClip.h"

namespace shell {

// The loading animation: five cubes mc_1..mc_5 started out of step.
class LoadingCubes_2_130 : public rt::MovieClip {
 public:
  LoadingCubes_2_130();

  std::array<std::shared_ptr<rt::MovieClip>, 5> mc;  // mc_1..mc_5

  void frame1();
};

}  // namespace shell
