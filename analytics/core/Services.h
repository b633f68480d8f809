#pragma once

#include <functional>

namespace wa {

// Milliseconds read from one of the runtime's clocks: the wall clock (since 1970) or the run-time
// clock (since start-up). Handed to the classes that read time, so tests can script it.
using Clock = std::function<double()>;

// Uniform numbers in [0, 1) from the runtime's random source.
using RandomSource = std::function<double()>;

}  // namespace wa
