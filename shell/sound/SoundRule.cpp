#include "shell/sound/SoundRule.h"

#include "runtime/core/ScriptAbort.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"
#include "shell/sound/muzsfx.h"

namespace shell {

namespace {

muzsfx& holder(MainTimeline& hub) {
  if (!hub.muzsfx) throw rt::ScriptAbort("the hub has no sound holder muzsfx");
  return *hub.muzsfx;
}

template <class T>
T& part(const std::shared_ptr<T>& member, const char* name) {
  if (!member) throw rt::ScriptAbort(std::string("the sound holder has no ") + name);
  return *member;
}

}  // namespace

void keepTrack(MainTimeline& hub) {
  Music_Mc_301& music = part(holder(hub).music, "music");
  double first = 2 * hub.music;
  double frame = music.currentFrame();
  if (frame < first || frame > first + 1) {
    rt::SoundMixer::stopAll();
    music.gotoAndPlay(first);
  }
}

void setVolumes(MainTimeline& hub, double globalVolume) {
  rt::SoundMixer::setSoundTransform({globalVolume, 0});
  muzsfx& sounds = holder(hub);
  Music_Mc_301& music = part(sounds.music, "music");
  if (!sounds.music_transform) throw rt::ScriptAbort("music_transform is null");
  sounds.music_transform->volume = (hub.noMuz == 2 || hub.mobileAppOn == 1) ? 0 : 0.5;
  music.setSoundTransform(*sounds.music_transform);
  Sfx_Mc_302& sfx = part(sounds.sfx, "sfx");
  if (!sounds.sfx_transform) throw rt::ScriptAbort("sfx_transform is null");
  sounds.sfx_transform->volume = (hub.noSfx == 2 || hub.mobileAppOn == 1) ? 0 : 1;
  sfx.setSoundTransform(*sounds.sfx_transform);
}

void soundRule(MainTimeline& hub) {
  keepTrack(hub);
  setVolumes(hub, hub.st_volum / 100);
}

void playEffect(MainTimeline& hub, double n) {
  part(holder(hub).sfx, "sfx").gotoAndPlay(n);
}

}  // namespace shell
