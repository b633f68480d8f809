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
  cli.add_option(
         "--input", options.inputFile,
         "Input script of a headless run: lines of FRAME down|move|up X Y or FRAME key CODE")
      ->check(CLI::ExistingFile);
  cli.add_option("--screenshot", options.screenshotFile,
                 "Write the last frame as a PNG file (drawn without a display)");
  cli.add_option("--scale", options.scale,
                 "Size of the window and screenshot: the stage's 800 x 480 times this")
      ->check(CLI::Range(0.25, 4.0));
  cli.add_flag("--mute", options.mute, "No sound");
  cli.add_flag("--verbose", options.verbose, "Print the runtime's debug lines too");
  cli.add_option("--ads", options.advertising, "Whether advertising is supported (true/false)")
      ->envname("ZINDREL_ADS");
  cli.add_option("--vibration", options.vibration, "Whether vibration is supported (true/false)")
      ->envname("ZINDREL_VIBRATION");
  cli.add_option("--seed", options.seed, "Seed of the random source, for a reproducible run")
      ->envname("ZINDREL_SEED");
  cli.add_option("--data-dir", options.dataDir, "Directory of the saved data")
      ->envname("ZINDREL_DATA_DIR");
  cli.add_option("--analytics-account", options.analyticsAccount, "Analytics account identifier")
      ->envname("ZINDREL_ANALYTICS_ACCOUNT");
  cli.add_flag("--analytics-debug", options.analyticsDebug,
               "Show the analytics debug panel (space shows or hides it, backspace ends it)")
      ->envname("ZINDREL_ANALYTICS_DEBUG");
  cli.add_option("--analytics-url", options.analyticsUrl,
                 "Collection address of the analytics hits (http://host:port/__utm.gif)")
      ->envname("ZINDREL_ANALYTICS_URL");
  cli.add_option("--ad-unit", options.advertisingUnit, "Advertising unit identifier")
      ->envname("ZINDREL_AD_UNIT");
  cli.add_option("--store-url", options.storeGamesUrl,
                 "Web page of the studio's games in the store (main menu)")
      ->envname("ZINDREL_STORE_URL");
  cli.add_option("--walkthrough-url", options.walkthroughUrl,
                 "Web page of the walkthrough (level box)")
      ->envname("ZINDREL_WALKTHROUGH_URL");
  cli.add_option("--promo-url", options.promotionServer,
                 "Address of the promotion server (its files are under /prod/appPromotion/)")
      ->envname("ZINDREL_PROMO_URL");
  cli.add_option("--promo-account", options.promotionAccount,
                 "Analytics account of the house promotion's page views")
      ->envname("ZINDREL_PROMO_ACCOUNT");
  cli.add_option("--other-game-1-title", options.otherGame1Title,
                 "Title of the first game of the other-games box")
      ->envname("ZINDREL_OTHER_GAME_1_TITLE");
  cli.add_option("--other-game-1-url", options.otherGame1Url, "Web page of the first other game")
      ->envname("ZINDREL_OTHER_GAME_1_URL");
  cli.add_option("--other-game-2-title", options.otherGame2Title,
                 "Title of the second game of the other-games box")
      ->envname("ZINDREL_OTHER_GAME_2_TITLE");
  cli.add_option("--other-game-2-url", options.otherGame2Url, "Web page of the second other game")
      ->envname("ZINDREL_OTHER_GAME_2_URL");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
