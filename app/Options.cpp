#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
  CLI::App cli{"Zindrel: a touch-screen fighting game"};
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
  cli.add_option("--frames", options.frames, "Number of frames (ticks) of a headless run")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--movie", options.movieDir, "Directory of the movie description")
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--verbose", options.verbose, "Print the runtime's debug lines too");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
