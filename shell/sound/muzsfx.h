#pragma once

#include <memory>
#include <optional>

#include "runtime/sound/SoundTransform.h"
#include "runtime/timeline/MovieClip.h"

namespace shell {

// The music clip: track n (1..13) starts on frame 2n and rests on frame 2n + 1.
class Music_Mc_301 : public rt::MovieClip {
 public:
  static constexpr int kTracks = 13;
  Music_Mc_301();
};

// The effect clip: effect n is the sound of even frame n; playing from it stops on n + 1, except
// in the run 164..202, which plays through to 203.
class Sfx_Mc_302 : public rt::MovieClip {
 public:
  Sfx_Mc_302();
};

// The sound holder of a place: the music and effect clips with their sound transforms.
class muzsfx : public rt::MovieClip {
 public:
  muzsfx();

  std::shared_ptr<Music_Mc_301> music;
  std::shared_ptr<Sfx_Mc_302> sfx;
  std::optional<rt::SoundTransform> music_transform;
  std::optional<rt::SoundTransform> sfx_transform;

  void frame1();
};

}  // namespace shell
