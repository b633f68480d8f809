#pragma once

#include "kit/Clip.h"

namespace shell {

// The music clip: track n (1..13) starts on frame 2n and rests on frame 2n + 1.
class Music_Mc_301 : public kit::Clip {
 public:
  static constexpr int kTracks = 13;
  Music_Mc_301();
};

}  // namespace shell
