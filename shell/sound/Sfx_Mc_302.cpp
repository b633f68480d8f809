/*
 * Stops are put on odd frames 1 to 163 and 203 to 267. Frames 165 to 201 get none, so playing from
 * 164 runs through to 203.
 */
#include "shell/sound/Sfx_Mc_302.h"

namespace shell {

Sfx_Mc_302::Sfx_Mc_302() {
  for (int frame = 1; frame <= 163; frame += 2) frameScript(frame, &Sfx_Mc_302::stop);
  for (int frame = 203; frame <= 267; frame += 2) frameScript(frame, &Sfx_Mc_302::stop);
}

}  // namespace shell
