#pragma once

namespace rt {

// Volume (1 is full) and pan (-1 left .. 1 right), stored as written.
struct SoundTransform {
  double volume = 1;
  double pan = 0;
};

}  // namespace rt
