/*
 * Its frame-1 script sends cube i (0-based) to frame 45 + 5i and plays it, so the cubes start at
 * 45, 50, 55, 60 and 65.
 */
#include "shell/LoadingCubes_2_130.h"

namespace shell {

LoadingCubes_2_130::LoadingCubes_2_130() {
  frameScript(1, &LoadingCubes_2_130::frame1);
}

void LoadingCubes_2_130::frame1() {
  for (std::size_t i = 0; i < mc.size(); ++i) mc[i]->gotoAndPlay(45 + 5 * static_cast<double>(i));
}

}  // namespace shell
