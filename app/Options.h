#pragma once

#include <optional>
#include <string>

namespace app {

// The command line of zindrel.
struct Options {
  bool headless = false;
  long frames = 600;  // ticks of a headless run
  std::string movieDir;
  bool verbose = false;  // debug lines in the log too
};

// Parses argv; on --help or a wrong argument prints to the console and returns the exit code.
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace app
