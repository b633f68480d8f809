/*
 * Puts a stop on each odd frame from 1 through 27, where every track rests.
 */
#include "shell/sound/Music_Mc_301.h"

namespace shell {

Music_Mc_301::Music_Mc_301() {
  for (int frame = 1; frame <= 2 * kTracks + 1; frame += 2) frameScript(frame, &Music_Mc_301::stop);
}

}  // namespace shell
