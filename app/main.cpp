#include <iostream>

#include "app/Headless.h"
#include "app/Options.h"
#include "app/Window.h"
#include "runtime/app/ServiceSettings.h"
#include "runtime/core/Runtime.h"
#include "runtime/movie/Movie.h"
#include "runtime/player/Player.h"
#include "runtime/storage/StorageSettings.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/GameSettings.h"
#include "shell/RegisterClasses.h"
#include "shell/text/TextTable.h"

namespace {

// Log lines go to the console: trace and debug to stdout, warnings and errors to stderr; each
// line as it comes, so a pipe reading them sees the game's progress.
void consoleSink(const rt::LogLine& line) {
  switch (line.level) {
    case rt::LogLevel::debug:
      std::cout << "[debug] " << line.text << std::endl;
      break;
    case rt::LogLevel::trace:
      std::cout << line.text << std::endl;
      break;
    case rt::LogLevel::warning:
      std::cerr << "[warning] " << line.text << '\n';
      break;
    case rt::LogLevel::error:
      std::cerr << "[error] " << line.text << '\n';
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  options.movieDir = ZINDREL_MOVIE_DIR;
  if (auto exitCode = app::parseOptions(argc, argv, options)) return *exitCode;

  rt::Runtime runtime;
  runtime.log().setSink(consoleSink);
  runtime.log().setSinkLevel(options.verbose ? rt::LogLevel::debug : rt::LogLevel::trace);

  std::shared_ptr<const rt::Movie> movie;
  try {
    movie = rt::loadMovieDirectory(options.movieDir);
  } catch (const rt::MovieError& e) {
    std::cerr << "zindrel: broken movie description: " << e.what() << '\n';
    return 2;
  }

  auto texts = shell::TextTable::load();
  if (!texts.table) {
    std::cerr << "zindrel: broken text table: " << texts.error << '\n';
    return 2;
  }

  rt::ServiceSettings services;
  services.advertisingSupported = options.advertising;
  services.vibrationSupported = options.vibration;
  services.randomSeed = options.seed;
  rt::applyServiceSettings(runtime, services);
  if (!options.dataDir.empty()) rt::storageSettings().dataDirectory = options.dataDir;
  shell::GameSettings& game = shell::gameSettings();
  if (!options.analyticsAccount.empty()) game.analyticsAccount = options.analyticsAccount;
  game.analyticsVisualDebug = options.analyticsDebug;
  if (!options.advertisingUnit.empty()) game.advertisingUnit = options.advertisingUnit;
  auto setIfGiven = [](std::string& setting, const std::string& given) {
    if (!given.empty()) setting = given;
  };
  setIfGiven(game.storeGamesUrl, options.storeGamesUrl);
  setIfGiven(game.otherGame1Title, options.otherGame1Title);
  setIfGiven(game.otherGame1Url, options.otherGame1Url);
  setIfGiven(game.otherGame2Title, options.otherGame2Title);
  setIfGiven(game.otherGame2Url, options.otherGame2Url);

  rt::Player player(movie);
  shell::registerClasses(player.classes());
  auto mainTimeline = player.start();
  rt::debugLog("started " + rt::describe(*mainTimeline) + " from " + options.movieDir);
  int status =
      options.headless ? app::runHeadless(player, options) : app::runWindow(player, options);
  rt::debugLog("ran " + std::to_string(player.tickCount()) + " frames; main timeline at frame " +
               std::to_string(mainTimeline->currentFrame()) + " of " +
               mainTimeline->currentScene());
  runtime.runExitHooks();
  std::cout << std::flush;
  return status;
}
