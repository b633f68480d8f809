/*
 * Draws uniform doubles in [0, 1) from a 64-bit Mersenne Twister, serving any scripted values
 * first in the order they were queued; random() reaches the current runtime's instance.
 */
#include "runtime/random/Random.h"

#include <stdexcept>
#include <string>

#include "runtime/core/Runtime.h"

namespace rt {

Random::Random() {
  std::random_device device;
  // Two 32-bit draws from the device fill the 64-bit seed.
  engine_.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

void Random::seed(std::uint64_t seed) {
  engine_.seed(seed);
}

void Random::script(const std::vector<double>& values) {
  // Every value is checked before any is queued, so a rejected list leaves the queue unchanged;
  // NaN fails the test too.
  for (double v : values)
    if (!(v >= 0 && v < 1))
      throw std::invalid_argument("scripted random value " + std::to_string(v) +
                                  " is not in [0, 1)");
  scripted_.insert(scripted_.end(), values.begin(), values.end());
}

double Random::next() {
  if (!scripted_.empty()) {
    const double v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // The top 53 bits as a fraction: exactly representable, never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double random() {
  return Runtime::current().random().next();
}

}  // namespace rt
