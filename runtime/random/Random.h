#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace rt {

// The runtime's source of chance: uniform numbers in [0, 1). Real runs seed it from the device;
// a seed makes a run reproducible; tests script the exact values drawn next.
class Random {
 public:
  Random();

  void seed(std::uint64_t seed);
  // Values handed out, in order, before the generator is used again. Each must lie in [0, 1):
  // anything else is a fault of the caller and throws std::invalid_argument.
  void script(const std::vector<double>& values);
  std::size_t scriptedLeft() const { return scripted_.size(); }

  double next();

 private:
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

// The current runtime's Math.random().
double random();

}  // namespace rt
