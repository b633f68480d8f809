/*
 * Keeps the place's music track playing and sets the global, music and effect volumes from the
 * hub's settings. soundRule does both in that order.
 */
#include "shell/sound/SoundRule.h"

#include "runtime/core/Checked.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/ShellHub.h"
#include "shell/sound/muzsfx.h"

namespace shell {

void keepTrack(ShellHub& hub) {
  Music_Mc_301& music = *hub.sounds().music;
  double first = 2 * hub.music;
  double frame = music.currentFrame();
  // Example: music 3 means frames 6 and 7. A clip on frame 5 or 8 stops all sounds and plays from
  // frame 6.
  if (frame < first || frame > first + 1) {
    rt::SoundMixer::stopAll();
    music.gotoAndPlay(first);
  }
}

void setVolumes(ShellHub& hub, double globalVolume) {
  rt::SoundMixer::setSoundTransform({globalVolume, 0});
  muzsfx& sounds = hub.sounds();
  Music_Mc_301& music = *sounds.music;
  rt::SoundTransform& musicTransform = rt::checked(sounds.music_transform, "music_transform");
  // noMuz 2 silences the music; noSfx 2 below does the same for effects.
  musicTransform.volume = (hub.noMuz == 2 || hub.mobileAppOn == 1) ? 0 : 0.5;
  music.setSoundTransform(musicTransform);
  Sfx_Mc_302& sfx = *sounds.sfx;
  rt::SoundTransform& sfxTransform = rt::checked(sounds.sfx_transform, "sfx_transform");
  sfxTransform.volume = (hub.noSfx == 2 || hub.mobileAppOn == 1) ? 0 : 1;
  sfx.setSoundTransform(sfxTransform);
}

void soundRule(ShellHub& hub) {
  keepTrack(hub);
  // Example: st_volum 80 gives a global volume of 0.8.
  setVolumes(hub, hub.st_volum / 100);
}

void playEffect(ShellHub& hub, double n) {
  hub.sounds().sfx->gotoAndPlay(n);
}

}  // namespace shell
