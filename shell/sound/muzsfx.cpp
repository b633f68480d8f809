#include "shell/sound/muzsfx.h"

namespace shell {

namespace {

// Registers a stop script on each of the given 1-based frames.
void stopOnFrames(rt::MovieClip& clip, int first, int last) {
  for (int frame = first; frame <= last; frame += 2)
    clip.addFrameScript(frame - 1, [&clip] { clip.stop(); });
}

}  // namespace

Music_Mc_301::Music_Mc_301() {
  stopOnFrames(*this, 1, 2 * kTracks + 1);
}

Sfx_Mc_302::Sfx_Mc_302() {
  stopOnFrames(*this, 1, 163);
  stopOnFrames(*this, 203, 267);
}

muzsfx::muzsfx() {
  bindChild("music", music);
  bindChild("sfx", sfx);
  addFrameScript(0, &muzsfx::frame1);
}

void muzsfx::frame1() {
  setVisible(false);
  music_transform = rt::SoundTransform{1, 0};
  sfx_transform = rt::SoundTransform{1, 0};
  stop();
}

}  // namespace shell
