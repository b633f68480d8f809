#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "app/InputScript.h"
#include "runtime/core/Printable.h"
#include "runtime/net/UrlTarget.h"
#include "runtime/storage/StorageSettings.h"
#include "shell/GameSettings.h"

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

// A web address read by curl's URL parser: http or https, a host (see rt::net::readWebAddress).
// The value becomes the address with its scheme in lower case.
CLI::Validator webAddress() {
  return CLI::Validator(
      [](std::string& given) -> std::string {
        if (given.empty()) return "";  // none
        rt::net::WebAddress address = rt::net::readWebAddress(given);
        if (!address.problem.empty())
          return "must be an http:// or https:// address with a host, not " + given + " (" +
                 address.problem + ")";
        given = address.url;
        return "";
      },
      "http(s)://HOST...");
}

// A host name, with a port if need be: what may stand between "https://" and the first "/".
CLI::Validator hostName() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        bool bare = given.find_first_of("/?#@\\") == std::string::npos;
        rt::net::WebAddress address = rt::net::readWebAddress("https://" + given + "/");
        if (!bare || !address.problem.empty())
          return "must be a host name, not " + given +
                 (address.problem.empty() ? "" : " (" + address.problem + ")");
        return "";
      },
      "HOST");
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
  const shell::GameSettings game;  // the game's own values, shown as the defaults
  CLI::App cli{"Zindrel: a touch-screen fighting game"};
  // A refusal quotes what was given: shown on one line, control characters escaped.
  cli.failure_message([](const CLI::App*, const CLI::Error& e) {
    return rt::printable(e.what()) + "\nRun with --help for more information.\n";
  });
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
  cli.add_option("--frames", options.frames, "Number of frames (ticks) of a headless run")
      ->check(CLI::Range(0L, Options::kMaxFrames))
      ->capture_default_str();
  cli.add_option("--movie", options.movieDir, "Directory of the movie description")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  cli.add_option("--input", options.inputFile,
                 "Input script of a headless run: lines of FRAME down|move|up X Y or FRAME key "
                 "CODE. A file, or a pipe or FIFO (/dev/stdin, <(...)) read to its end: its "
                 "writer must close it within " +
                     std::to_string(kInputScriptWait.count()) +
                     " s. A script that cannot be read ends the program (status " +
                     std::to_string(kRefusedStatus) + ")");
  cli.add_option("--screenshot", options.screenshotFile,
                 "Write the last frame as a PNG file (drawn without a display)");
  cli.add_option("--scale", options.scale,
                 "Size of the window and screenshot: the stage's 800 x 480 times this")
      ->check(finiteRange(0.25, 4.0))
      ->capture_default_str();
  cli.add_flag("--mute", options.mute, "No sound");
  cli.add_flag("--verbose", options.verbose,
               "Print the game's trace lines and the runtime's debug lines too");
  cli.add_option("--ads", options.advertising,
                 "Whether advertising is supported (true/false; this platform has none)")
      ->default_str(options.advertising ? "true" : "false")
      ->envname("ZINDREL_ADS");
  cli.add_option("--vibration", options.vibration, "Whether vibration is supported (true/false)")
      ->default_str(options.vibration ? "true" : "false")
      ->envname("ZINDREL_VIBRATION");
  cli.add_option("--seed", options.seed,
                 "Seed of the random source (a whole number from 0), for a reproducible run; "
                 "by default a new one each run")
      ->check(wholeNumber())
      ->envname("ZINDREL_SEED");
  cli.add_option("--data-dir", options.dataDir, "Directory of the saved data")
      ->default_str(rt::defaultDataDirectory().string())
      ->envname("ZINDREL_DATA_DIR");
  cli.add_option("--analytics-account", options.analyticsAccount, "Analytics account identifier")
      ->default_str(game.analyticsAccount)
      ->envname("ZINDREL_ANALYTICS_ACCOUNT");
  cli.add_flag("--analytics-debug", options.analyticsDebug,
               "Show the analytics debug panel (space shows or hides it, backspace ends it)")
      ->envname("ZINDREL_ANALYTICS_DEBUG");
  cli.add_option("--analytics-url", options.analyticsUrl,
                 "Collection address of the analytics hits (http://host:port/__utm.gif); "
                 "none by default: no hit is sent")
      ->transform(webAddress())
      ->envname("ZINDREL_ANALYTICS_URL");
  cli.add_option("--ad-unit", options.advertisingUnit, "Advertising unit identifier")
      ->default_str(game.advertisingUnit)
      ->envname("ZINDREL_AD_UNIT");
  cli.add_option("--store-url", options.storeGamesUrl,
                 "Web page of the studio's games in the store (main menu)")
      ->transform(webAddress())
      ->default_str(game.storeGamesUrl)
      ->envname("ZINDREL_STORE_URL");
  cli.add_option("--walkthrough-url", options.walkthroughUrl,
                 "Web page of the walkthrough (level box)")
      ->transform(webAddress())
      ->default_str(game.walkthroughUrl)
      ->envname("ZINDREL_WALKTHROUGH_URL");
  cli.add_option("--studio-url", options.studioServer,
                 "Address of the studio's web server (social pages of the home page)")
      ->transform(webAddress())
      ->default_str(game.studioServer)
      ->envname("ZINDREL_STUDIO_URL");
  cli.add_option("--share-host", options.shareDialogHost,
                 "Host of the social network's feed dialog (sharing an achievement)")
      ->check(hostName())
      ->default_str(game.shareDialogHost)
      ->envname("ZINDREL_SHARE_HOST");
  cli.add_option("--share-app-id", options.shareAppId,
                 "Application identifier the feed dialog is opened with")
      ->default_str(game.shareAppId)
      ->envname("ZINDREL_SHARE_APP_ID");
  cli.add_option("--share-home", options.shareHomePage,
                 "The social network's home page, where the feed dialog returns")
      ->transform(webAddress())
      ->default_str(game.shareHomePage)
      ->envname("ZINDREL_SHARE_HOME");
  cli.add_option("--share-pictures", options.sharePictures,
                 "Address of the folder of the achievements' post pictures (achievement_N.png)")
      ->transform(webAddress())
      ->default_str(game.sharePictures)
      ->envname("ZINDREL_SHARE_PICTURES");
  cli.add_option("--promo-url", options.promotionServer,
                 "Address of the promotion server (its files are under /prod/appPromotion/); "
                 "none by default: no promotion is fetched")
      ->transform(webAddress())
      ->envname("ZINDREL_PROMO_URL");
  cli.add_option("--promo-account", options.promotionAccount,
                 "Analytics account of the house promotion's page views")
      ->default_str(game.promotionAccount)
      ->envname("ZINDREL_PROMO_ACCOUNT");
  cli.add_option("--other-game-1-title", options.otherGame1Title,
                 "Title of the first game of the other-games box")
      ->default_str(game.otherGame1Title)
      ->envname("ZINDREL_OTHER_GAME_1_TITLE");
  cli.add_option("--other-game-1-url", options.otherGame1Url, "Web page of the first other game")
      ->transform(webAddress())
      ->default_str(game.otherGame1Url)
      ->envname("ZINDREL_OTHER_GAME_1_URL");
  cli.add_option("--other-game-2-title", options.otherGame2Title,
                 "Title of the second game of the other-games box")
      ->default_str(game.otherGame2Title)
      ->envname("ZINDREL_OTHER_GAME_2_TITLE");
  cli.add_option("--other-game-2-url", options.otherGame2Url, "Web page of the second other game")
      ->transform(webAddress())
      ->default_str(game.otherGame2Url)
      ->envname("ZINDREL_OTHER_GAME_2_URL");
  cli.footer(
      "Exit status: 0 after a session; 1 when the screenshot cannot be written or the window\n"
      "cannot be drawn in; " +
      std::to_string(kRefusedStatus) +
      " when the start is refused, with one line saying why: a wrong argument or\n"
      "setting (on the command line or in the environment), an input script that cannot be\n"
      "read, a broken movie description or text table.");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 ends each kind of refusal with a status of its own; they all end with one.
    return cli.exit(e) == 0 ? 0 : kRefusedStatus;
  }
  return std::nullopt;
}

}  // namespace app
