/*
 * Tracks the sounds playing in one runtime and forwards each change to a backend: started on frame
 * entry, volumeChanged when the transforms move, stopped when a sound ends or is stopped. Each
 * playing entry holds a serial, a weak reference and the address of its clip, and the clip's
 * shared sound transform, so it can keep being mixed after the clip is gone. mix() runs once a
 * tick to end sounds that have reached their end tick and to push volume changes.
 */
#include "runtime/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/player/Player.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

SoundSystem::SoundSystem() : backend_(std::make_shared<SilentSoundBackend>()) {}

void SoundSystem::setBackend(std::shared_ptr<SoundBackend> backend) {
  // Passing null restores the silent backend, so backend_ is never null and callers never check
  // it.
  backend_ = backend ? std::move(backend) : std::make_shared<SilentSoundBackend>();
}

void SoundSystem::refresh(Playing& p) const {
  // The effective volume is the global volume times the clip's volume, for example 0.5 × 0.8 =
  // 0.4. Pan comes from the clip alone; the global pan is not applied.
  p.sound.volume = global_.volume * p.clipTransform->volume;
  p.sound.pan = p.clipTransform->pan;
}

void SoundSystem::frameSound(MovieClip& clip, const FrameSoundDesc& sound, const Movie& movie,
                             long tick) {
  const SoundAssetDesc* asset = movie.sound(sound.id);
  if (!asset) return;
  if (sound.sync != FrameSoundDesc::Sync::event) {
    // start and stream: not again while the same sound of the same clip plays.
    bool already = std::any_of(playing_.begin(), playing_.end(), [&](const Playing& p) {
      // The address alone could match a new clip that reuses a dead clip's memory; the expired()
      // check rules that out.
      return p.clipAddress == &clip && p.sound.id == sound.id && !p.clip.expired();
    });
    if (already) return;
  }
  Playing p;
  p.sound.serial = nextSerial_++;
  p.sound.id = sound.id;
  p.sound.clip = describe(clip);
  p.sound.sync = sound.sync;
  p.sound.startTick = tick;
  p.sound.length = asset->length;
  p.sound.loop = asset->loop;
  p.sound.synth = asset->synth;
  p.clip = std::static_pointer_cast<DisplayObject>(clip.weak_from_this().lock());
  p.clipAddress = &clip;
  p.clipTransform = clip.soundTransformState();
  // With tick 100 and a length of 30, the sound ends at tick 130; a looping sound gets -1 and
  // plays until stopped.
  p.endTick = asset->loop ? -1 : tick + asset->length;
  refresh(p);
  playing_.push_back(p);
  backend_->started(p.sound);
}

void SoundSystem::stopAll(long tick) {
  auto stopping = std::move(playing_);
  // A moved-from vector is valid but its contents are unspecified, so it is cleared before
  // anything is started again.
  playing_.clear();
  for (auto& p : stopping) backend_->stopped(p.sound, tick, false);
}

void SoundSystem::mix(long tick) {
  // The sounds still playing close up in place, in their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    Playing& p = playing_[i];
    if (p.endTick >= 0 && tick >= p.endTick) {
      // The end is reported at endTick, not at the current tick, so a late mix still records the
      // exact end, and `ended` is true.
      backend_->stopped(p.sound, p.endTick, true);
      continue;
    }
    double volume = p.sound.volume, pan = p.sound.pan;
    refresh(p);
    // NaN never equals itself, so without the isnan checks a NaN volume or pan would report a
    // change on every tick.
    bool sameVolume =
        volume == p.sound.volume || (std::isnan(volume) && std::isnan(p.sound.volume));
    bool same = sameVolume && (pan == p.sound.pan || (std::isnan(pan) && std::isnan(p.sound.pan)));
    if (!same) backend_->volumeChanged(p.sound);
    // Kept entries shift down over the ended ones; the erase below removes the leftover tail.
    if (kept != i) playing_[kept] = std::move(p);
    ++kept;
  }
  playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(kept), playing_.end());
}

void SoundMixer::stopAll() {
  // These static helpers act on whichever runtime is current at the time they are called.
  Runtime::current().service<SoundSystem>().stopAll(Player::currentTick());
}

SoundTransform SoundMixer::soundTransform() {
  return Runtime::current().service<SoundSystem>().globalTransform();
}

void SoundMixer::setSoundTransform(const SoundTransform& t) {
  Runtime::current().service<SoundSystem>().setGlobalTransform(t);
}

}  // namespace rt
