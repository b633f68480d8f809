#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/movie/Movie.h"
#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class DisplayObject;
class MovieClip;

// The sounds of one runtime (docs/ARCHITECTURE.md 2.6): frame sounds started on frame entry by
// their sync mode, played for their library length (or until stopped when they loop), at the
// global volume times their clip's sound transform, mixed live at the end of every tick.
// Reach it as Runtime::current().service<SoundSystem>().
class SoundSystem {
 public:
  SoundSystem();

  void setBackend(std::shared_ptr<SoundBackend> backend);
  SoundBackend& backend() { return *backend_; }

  // A timeline entered a frame with this sound (no library entry: nothing happens).
  void frameSound(MovieClip& clip, const FrameSoundDesc& sound, const Movie& movie, long tick);
  // SoundMixer.stopAll: every playing sound stops now.
  void stopAll(long tick);
  const SoundTransform& globalTransform() const { return global_; }
  void setGlobalTransform(const SoundTransform& t) { global_ = t; }

  // End of a tick: sounds that reached their length end; volumes follow the transforms.
  void mix(long tick);
  std::size_t playingCount() const { return playing_.size(); }

 private:
  struct Playing {
    SoundInstance sound;
    std::weak_ptr<DisplayObject> clip;
    const DisplayObject* clipAddress = nullptr;
    std::shared_ptr<const SoundTransform> clipTransform;  // kept once the clip is gone
    long endTick = -1;                                    // -1: loops until stopped
  };
  void refresh(Playing& p) const;

  std::shared_ptr<SoundBackend> backend_;
  SoundTransform global_;
  std::vector<Playing> playing_;
  std::uint64_t nextSerial_ = 1;
};

// The original's SoundMixer, on the current runtime.
struct SoundMixer {
  static void stopAll();
  static SoundTransform soundTransform();
  static void setSoundTransform(const SoundTransform& t);
};

}  // namespace rt
