#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace app {

namespace {

// A number in [low, high]; NaN and infinities are refused (CLI::Range lets NaN through).
CLI::Validator finiteRange(double low, double high) {
  auto text = [](double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  std::string range = text(low) + " to " + text(high);
  return CLI::Validator(
      [low, high, range](const std::string& given) -> std::string {
        double value = 0;
        if (!CLI::detail::lexical_cast(given, value) || !std::isfinite(value) || value < low ||
            value > high)
          return "must be a number from " + range + ", not " + given;
        return "";
      },
      "FLOAT from " + range);
}

// A whole number from 0 (digits only: no sign, which would wrap around in an unsigned value).
CLI::Validator wholeNumber() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        std::uint64_t value = 0;
        const char* end = given.data() + given.size();
        auto [stop, error] = std::from_chars(given.data(), end, value);
        bool whole = !given.empty() && std::isdigit(static_cast<unsigned char>(given[0])) &&
                     error == std::errc() && stop == end;
        return whole ? "" : "must be a whole number from 0 to 18446744073709551615, not " + given;
      },
      "from 0 to 18446744073709551615");
}

// A web address with a host: http:// or https://, then the host (a port, a path may follow).
CLI::Validator webAddress() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        if (given.empty()) return "";  // none
        std::string lower;
        for (char c : given)
          lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t start = lower.rfind("http://", 0) == 0    ? 7
                            : lower.rfind("https://", 0) == 0 ? 8
                                                              : std::string::npos;
        if (start == std::string::npos)
          return "must be an http:// or https:// address, not " + given;
        std::string authority = given.substr(start, given.find_first_of("/?#", start) - start);
        std::string host = authority.substr(authority.rfind('@') + 1);
        if (host.empty() || host[0] == ':') return "must name a host, not " + given;
        return "";
      },
      "http(s)://HOST...");
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
  CLI::App cli{"Zindrel: a touch-screen fighting game"};
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
  cli.add_option("--frames", options.frames, "Number of frames (ticks) of a headless run")
      ->check(CLI::Range(0L, Options::kMaxFrames));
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
      ->check(finiteRange(0.25, 4.0));
  cli.add_flag("--mute", options.mute, "No sound");
  cli.add_flag("--verbose", options.verbose,
               "Print the game's trace lines and the runtime's debug lines too");
  cli.add_option("--ads", options.advertising,
                 "Whether advertising is supported (true/false; this platform has none: false)")
      ->envname("ZINDREL_ADS");
  cli.add_option("--vibration", options.vibration, "Whether vibration is supported (true/false)")
      ->envname("ZINDREL_VIBRATION");
  cli.add_option("--seed", options.seed,
                 "Seed of the random source (a whole number from 0), for a reproducible run")
      ->check(wholeNumber())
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
      ->check(webAddress())
      ->envname("ZINDREL_ANALYTICS_URL");
  cli.add_option("--ad-unit", options.advertisingUnit, "Advertising unit identifier")
      ->envname("ZINDREL_AD_UNIT");
  cli.add_option("--store-url", options.storeGamesUrl,
                 "Web page of the studio's games in the store (main menu)")
      ->check(webAddress())
      ->envname("ZINDREL_STORE_URL");
  cli.add_option("--walkthrough-url", options.walkthroughUrl,
                 "Web page of the walkthrough (level box)")
      ->check(webAddress())
      ->envname("ZINDREL_WALKTHROUGH_URL");
  cli.add_option("--studio-url", options.studioServer,
                 "Address of the studio's web server (social pages of the home page)")
      ->check(webAddress())
      ->envname("ZINDREL_STUDIO_URL");
  cli.add_option("--share-host", options.shareDialogHost,
                 "Host of the social network's feed dialog (sharing an achievement)")
      ->envname("ZINDREL_SHARE_HOST");
  cli.add_option("--share-app-id", options.shareAppId,
                 "Application identifier the feed dialog is opened with")
      ->envname("ZINDREL_SHARE_APP_ID");
  cli.add_option("--share-home", options.shareHomePage,
                 "The social network's home page, where the feed dialog returns")
      ->check(webAddress())
      ->envname("ZINDREL_SHARE_HOME");
  cli.add_option("--share-pictures", options.sharePictures,
                 "Address of the folder of the achievements' post pictures (achievement_N.png)")
      ->check(webAddress())
      ->envname("ZINDREL_SHARE_PICTURES");
  cli.add_option("--promo-url", options.promotionServer,
                 "Address of the promotion server (its files are under /prod/appPromotion/)")
      ->check(webAddress())
      ->envname("ZINDREL_PROMO_URL");
  cli.add_option("--promo-account", options.promotionAccount,
                 "Analytics account of the house promotion's page views")
      ->envname("ZINDREL_PROMO_ACCOUNT");
  cli.add_option("--other-game-1-title", options.otherGame1Title,
                 "Title of the first game of the other-games box")
      ->envname("ZINDREL_OTHER_GAME_1_TITLE");
  cli.add_option("--other-game-1-url", options.otherGame1Url, "Web page of the first other game")
      ->check(webAddress())
      ->envname("ZINDREL_OTHER_GAME_1_URL");
  cli.add_option("--other-game-2-title", options.otherGame2Title,
                 "Title of the second game of the other-games box")
      ->envname("ZINDREL_OTHER_GAME_2_TITLE");
  cli.add_option("--other-game-2-url", options.otherGame2Url, "Web page of the second other game")
      ->check(webAddress())
      ->envname("ZINDREL_OTHER_GAME_2_URL");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
