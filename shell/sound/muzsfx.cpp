/*
 * Hides the sound holder on frame 1, gives both transforms volume 1 and pan 0, and stops there.
 */
#include "shell/sound/muzsfx.h"

namespace shell {

muzsfx::muzsfx() {
  frameScript(1, &muzsfx::frame1);
}

void muzsfx::frame1() {
  setVisible(false);
  music_transform = rt::SoundTransform{1, 0};
  sfx_transform = rt::SoundTransform{1, 0};
  stop();
}

}  // namespace shell
