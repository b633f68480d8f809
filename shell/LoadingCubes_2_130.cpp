#include "shell/LoadingCubes_2_130.h"

#include <string>

#include "runtime/core/ScriptAbort.h"

namespace shell {

LoadingCubes_2_130::LoadingCubes_2_130() {
  for (std::size_t i = 0; i < mc.size(); ++i) bindChild("mc_" + std::to_string(i + 1), mc[i]);
  addFrameScript(0, &LoadingCubes_2_130::frame1);
}

void LoadingCubes_2_130::frame1() {
  for (std::size_t i = 0; i < mc.size(); ++i) {
    if (!mc[i]) throw rt::ScriptAbort("the loading animation has no mc_" + std::to_string(i + 1));
    mc[i]->gotoAndPlay(45 + 5 * static_cast<double>(i));
  }
}

}  // namespace shell
