#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/timeline/Child.h"
#include "shell/sound/Music_Mc_301.h"
#include "shell/sound/Sfx_Mc_302.h"

namespace shell {

// The sound holder of a place: the music and effect clips with their sound transforms.
class muzsfx : public kit::Clip {
 public:
  muzsfx();

  rt::Child<Music_Mc_301> music{this, "music"};
  rt::Child<Sfx_Mc_302> sfx{this, "sfx"};
  std::optional<rt::SoundTransform> music_transform;
  std::optional<rt::SoundTransform> sfx_transform;

  void frame1();
};

}  // namespace shell
