/*
 * Renders a test's sound into left and right float sample vectors, one tick's worth of frames at a
 * time, through the same bank and mixer the live backend uses. It then measures peak, offset,
 * level and stereo width over any stretch of frames.
 */
#include "tests/support/OfflineMix.h"

#include <algorithm>
#include <cmath>

#include "runtime/time/Clock.h"

namespace zt {

// Rounds the running frame total, not each tick's share, so the frames never drift. With a rate of
// 1000 per 3 ticks, the totals 0, 333, 667 and 1000 give 333, 334 and 333 frames.
void OfflineMix::tick() {
  // Whole frames per tick on average, as the device would ask for them.
  long before = std::lround(ticks_ * rate() / rt::Clock::kFramesPerSecond);
  ++ticks_;
  mix(std::lround(ticks_ * rate() / rt::Clock::kFramesPerSecond) - before);
}

void OfflineMix::mix(long frames) {
  std::vector<float> out(2 * frames);
  mixer_.mix(out.data(), static_cast<int>(frames));
  for (long i = 0; i < frames; ++i) {
    left_.push_back(out[2 * i]);
    right_.push_back(out[2 * i + 1]);
  }
}

OfflineMix::Figures OfflineMix::figures(std::size_t from, std::size_t to) const {
  Figures f;
  double sumLeft = 0, sumRight = 0, energy = 0, sideEnergy = 0, midEnergy = 0;
  to = std::min(to, left_.size());
  std::size_t n = to > from ? to - from : 0;
  for (std::size_t i = from; i < to; ++i) {
    double l = left_[i], r = right_[i];
    f.peak = std::max({f.peak, std::abs(l), std::abs(r)});
    sumLeft += l;
    sumRight += r;
    energy += l * l + r * r;
    sideEnergy += (l - r) * (l - r);
    midEnergy += (l + r) * (l + r);
  }
  // A range that is empty, inverted or past the end returns all zeros.
  if (n == 0) return f;
  f.dcLeft = sumLeft / n;
  f.dcRight = sumRight / n;
  f.rms = std::sqrt(energy / (2 * n));
  // A mono signal gives 0 and fully opposite channels have a zero mid energy, which also gives 0.
  f.side = midEnergy > 0 ? std::sqrt(sideEnergy / midEnergy) : 0;
  return f;
}

double dbfs(double level) {
  return 20 * std::log10(level);
}

}  // namespace zt
