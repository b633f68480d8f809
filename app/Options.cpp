#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/InputScript.h"
#include "app/StandardOutput.h"
#include "app/StopSignals.h"
#include "runtime/core/Printable.h"
#include "runtime/net/UrlTarget.h"
#include "runtime/storage/StorageSettings.h"
#include "shell/GameSettings.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// A value as a refusal shows it.
std::string inQuotes(const std::string& given) {
  return "\"" + given + "\"";
}

// A whole number from 0 to `max` in decimal digits (a sign allowed). The value becomes its plain
// decimal form, as CLI11 reads numbers in C's bases (010 would be 8).
CLI::Validator wholeNumber(std::uint64_t max) {
  const std::string range = "from 0 to " + std::to_string(max);
  return CLI::Validator(
      [max, range](std::string& given) -> std::string {
        std::string_view digits = given;
        bool negative = false;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
          negative = digits[0] == '-';
          digits.remove_prefix(1);
        }
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
              return std::isdigit(static_cast<unsigned char>(c));
            }))
          return inQuotes(given) + " is not a whole number";
        std::uint64_t value = 0;
        auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || value > max || (negative && value != 0))
          return inQuotes(given) + " is out of range: a whole number " + range;
        given = std::to_string(value);
        return "";
      },
      range);
}

// A finite number in [low, high] (NaN and infinities are no such number).
CLI::Validator numberIn(double low, double high) {
  auto text = [](double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  const std::string range = "from " + text(low) + " to " + text(high);
  return CLI::Validator(
      [low, high, range](const std::string& given) -> std::string {
        std::string_view number = given;
        if (!number.empty() && number[0] == '+') number.remove_prefix(1);
        double value = 0;
        const char* end = number.data() + number.size();
        auto [stop, error] = std::from_chars(number.data(), end, value);
        if (error == std::errc::invalid_argument || stop != end || std::isnan(value))
          return inQuotes(given) + " is not a number";
        if (error != std::errc() || value < low || value > high)
          return inQuotes(given) + " is out of range: a number " + range;
        return "";
      },
      "FLOAT " + range);
}

// The words a flag or a true-or-false setting takes, in any case, as refusals and --help name
// them.
const std::string kTrueOrFalseWords = "true/yes/on/1 or false/no/off/0 (any case)";

// A true-or-false value that is not one of its words.
std::string notTrueOrFalse(const std::string& given) {
  return inQuotes(given) + " is not one of " + kTrueOrFalseWords;
}

// true or false (yes/no, on/off, 1/0 too, in any case); the value becomes "true" or "false".
CLI::Validator trueOrFalse() {
  return CLI::Validator(
      [](std::string& given) -> std::string {
        std::string word = given;
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (word == "true" || word == "yes" || word == "on" || word == "1") {
          given = "true";
        } else if (word == "false" || word == "no" || word == "off" || word == "0") {
          given = "false";
        } else {
          return notTrueOrFalse(given);
        }
        return "";
      },
      "");
}

CLI::Validator existingFolder() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        std::error_code error;
        fs::file_status status = fs::status(given, error);
        if (!fs::exists(status)) return inQuotes(given) + " does not exist";
        if (!fs::is_directory(status)) return inQuotes(given) + " is not a folder";
        return "";
      },
      "DIR");
}

// A web address read by curl's URL parser: http or https, a host (see rt::net::readWebAddress).
// The value becomes the address with its scheme in lower case.
CLI::Validator webAddress() {
  return CLI::Validator(
      [](std::string& given) -> std::string {
        if (given.empty()) return "";  // none
        rt::net::WebAddress address = rt::net::readWebAddress(given);
        if (!address.problem.empty())
          return inQuotes(given) + " is not an http:// or https:// address with a host (" +
                 address.problem + ")";
        given = address.url;
        return "";
      },
      "http(s)://HOST...");
}

// A host name, with a port if need be (see rt::net::isHostName).
CLI::Validator hostName() {
  return CLI::Validator(
      [](const std::string& given) -> std::string {
        std::string reason;
        if (rt::net::isHostName(given, &reason)) return "";
        return inQuotes(given) + " is not a host name" +
               (reason.empty() ? "" : " (" + reason + ")");
      },
      "HOST");
}

// A start refused: why, in one line.
struct Refused {
  std::string why;
};

// The settings an environment variable gives when the command line does not. They are read here,
// after the command line, so that a refusal names the variable the value came from; --help shows
// each one's variable as CLI11 would.
class EnvironmentSettings : public CLI::Formatter {
 public:
  void add(CLI::Option* option, std::string variable) {
    variables_.emplace_back(option, std::move(variable));
  }

  // Gives every option the command line left out its variable's value, through the option's own
  // checks; an empty variable is none.
  void apply() const {
    for (const auto& [option, variable] : variables_) {
      const char* value = std::getenv(variable.c_str());
      if (option->count() > 0 || !value || !*value) continue;
      try {
        option->add_result(value);
        option->run_callback();
      } catch (const CLI::ParseError& e) {
        // The option's checks say "--name: what is wrong"; here the variable stands for it.
        std::string problem = e.what();
        const std::string named = option->get_name() + ": ";
        if (problem.rfind(named, 0) == 0) problem.erase(0, named.size());
        throw Refused{"environment variable " + variable + ": " + problem};
      }
    }
  }

  std::string make_option_opts(const CLI::Option* option) const override {
    std::string text = CLI::Formatter::make_option_opts(option);
    for (const auto& [withVariable, variable] : variables_)
      if (withVariable == option) text += " (" + get_label("Env") + ":" + variable + ")";
    return text;
  }

 private:
  std::vector<std::pair<CLI::Option*, std::string>> variables_;
};

int refuse(const std::string& why) {
  std::cerr << "zindrel: " << rt::printable(why) << '\n';
  return kRefusedStatus;
}

// Why CLI11 refused the command line, said with what the user typed.
std::string commandLineProblem(const CLI::App& cli, const CLI::ParseError& e) {
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    std::vector<std::string> unknown = cli.remaining();
    std::string text = unknown.size() == 1 ? "unknown argument" : "unknown arguments";
    for (const std::string& argument : unknown) text += " " + argument;
    return text + " (--help lists the options)";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // CLI11 names the option at fault first: "--scale: 1 required FLOAT missing" (no value),
    // "--frames: At Most 1 required but received 2" (given again). A flag may be repeated.
    const std::string what = e.what();
    for (const CLI::Option* option : cli.get_options()) {
      const std::string name = option->get_name();
      if (what.rfind(name + ": ", 0) != 0) continue;
      if (what.compare(name.size() + 2, 8, "At Most ") == 0)
        return name + " is given " + std::to_string(option->count()) + " times: once is allowed";
      return name + " needs a value";
    }
  }
  return e.what();  // the checks' own: "--frames: \"abc\" is not a whole number"
}

// The option of `cli` that `word` names (--name or --name=value, -h), if any.
const CLI::Option* namedOption(const CLI::App& cli, std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return nullptr;
  if (word[1] != '-')
    return word.size() == 2 ? cli.get_option_no_throw(std::string(word)) : nullptr;
  return cli.get_option_no_throw(std::string(word.substr(0, word.find('='))));
}

// Checks the words of the command line after the program's name and answers them as CLI11 reads
// them, in reverse, each value option with its value. Refused: a value option left without one,
// that is nothing after it, an empty value in either form (--x '', --x=: nothing after the first
// "="), or a word where its value should be that reads as an option (CLI11 would take any next
// word as the value, "--mute" or "", also after --x=); a flag given "=" and nothing (--mute=, as
// --mute="$MUTE" gives with MUTE unset). A value that starts with "--" is given as --x=VALUE; a
// value may hold "=" anywhere (--x=a=b=). The options in `emptyIsNone` take an empty value as none.
std::vector<std::string> checkedReversedWords(const CLI::App& cli, int argc, char** argv,
                                              const std::vector<const CLI::Option*>& emptyIsNone) {
  std::vector<std::string> words(argv + 1, argv + argc);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") break;  // the rest is no option (CLI11 refuses it as extra arguments)
    if (!word.starts_with("--")) continue;
    const CLI::Option* option = namedOption(cli, word);
    if (!option) continue;  // unknown: CLI11 refuses it
    const std::string name = option->get_name();
    const std::size_t equals = word.find('=');
    const bool emptyAfterEquals = equals != std::string::npos && equals + 1 == word.size();
    if (option->get_items_expected_max() == 0) {  // a flag: alone, or --x=true or false
      if (emptyAfterEquals && option != cli.get_help_ptr())
        throw Refused{name + ": " + notTrueOrFalse("")};
      continue;
    }
    const bool emptyAllowed =
        std::find(emptyIsNone.begin(), emptyIsNone.end(), option) != emptyIsNone.end();
    const Refused empty{name + " needs a value: the one given is empty"};
    if (equals != std::string::npos) {
      if (!emptyAfterEquals) continue;  // the value is all after the first "="
      if (!emptyAllowed) throw empty;
      words[i] = name;  // CLI11 reads "--x=" as "--x" and takes the next word
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(++i), "");
      continue;
    }
    if (i + 1 == words.size()) throw Refused{name + " needs a value"};
    const std::string& next = words[++i];
    if (next.empty() && !emptyAllowed) throw empty;
    if (namedOption(cli, next)) throw Refused{name + " needs a value: " + next + " is an option"};
    if (next.starts_with("--"))
      throw Refused{name + " needs a value: " + next + " reads as an option (" + name + "=" + next +
                    " gives that value)"};
  }
  std::reverse(words.begin(), words.end());
  return words;
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& options, StandardOutput& out) {
  const shell::GameSettings game;  // the game's own values, shown as the defaults
  CLI::App cli{"Zindrel: a touch-screen fighting game"};
  auto environment = std::make_shared<EnvironmentSettings>();
  cli.formatter(environment);
  cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible")
      ->transform(trueOrFalse());
  cli.add_option("--frames", options.frames, "Number of frames (ticks) of a headless run")
      ->transform(wholeNumber(Options::kMaxFrames))
      ->capture_default_str();
  cli.add_option("--movie", options.movieDir, "Directory of the movie description")
      ->check(existingFolder())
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
      ->check(numberIn(0.25, 4.0))
      ->capture_default_str();
  cli.add_flag("--mute", options.mute, "No sound")->transform(trueOrFalse());
  cli.add_flag("--verbose", options.verbose,
               "Print the game's trace lines and the runtime's debug lines too")
      ->transform(trueOrFalse());
  environment->add(cli.add_option("--ads", options.advertising,
                                  "Whether advertising is supported: " + kTrueOrFalseWords +
                                      "; this platform has none")
                       ->transform(trueOrFalse())
                       ->default_str(options.advertising ? "true" : "false"),
                   "ZINDREL_ADS");
  environment->add(cli.add_option("--vibration", options.vibration,
                                  "Whether vibration is supported: " + kTrueOrFalseWords)
                       ->transform(trueOrFalse())
                       ->default_str(options.vibration ? "true" : "false"),
                   "ZINDREL_VIBRATION");
  environment->add(
      cli.add_option("--seed", options.seed,
                     "Seed of the random source (a whole number from 0), for a reproducible run; "
                     "by default a new one each run")
          ->transform(wholeNumber(std::numeric_limits<std::uint64_t>::max())),
      "ZINDREL_SEED");
  environment->add(cli.add_option("--data-dir", options.dataDir, "Directory of the saved data")
                       ->default_str(rt::defaultDataDirectory().string()),
                   "ZINDREL_DATA_DIR");
  environment->add(cli.add_option("--analytics-account", options.analyticsAccount,
                                  "Analytics account identifier")
                       ->default_str(game.analyticsAccount),
                   "ZINDREL_ANALYTICS_ACCOUNT");
  environment->add(
      cli.add_flag("--analytics-debug", options.analyticsDebug,
                   "Show the analytics debug panel (space shows or hides it, backspace ends it)")
          ->transform(trueOrFalse()),
      "ZINDREL_ANALYTICS_DEBUG");
  environment->add(
      cli.add_option("--analytics-url", options.analyticsUrl,
                     "Collection address of the analytics hits (http://host:port/__utm.gif); "
                     "none by default or when empty: no hit is sent")
          ->transform(webAddress()),
      "ZINDREL_ANALYTICS_URL");
  environment->add(
      cli.add_option("--ad-unit", options.advertisingUnit, "Advertising unit identifier")
          ->default_str(game.advertisingUnit),
      "ZINDREL_AD_UNIT");
  environment->add(cli.add_option("--store-url", options.storeGamesUrl,
                                  "Web page of the studio's games in the store (main menu)")
                       ->transform(webAddress())
                       ->default_str(game.storeGamesUrl),
                   "ZINDREL_STORE_URL");
  environment->add(cli.add_option("--walkthrough-url", options.walkthroughUrl,
                                  "Web page of the walkthrough (level box)")
                       ->transform(webAddress())
                       ->default_str(game.walkthroughUrl),
                   "ZINDREL_WALKTHROUGH_URL");
  environment->add(
      cli.add_option("--studio-url", options.studioServer,
                     "Address of the studio's web server (social pages of the home page)")
          ->transform(webAddress())
          ->default_str(game.studioServer),
      "ZINDREL_STUDIO_URL");
  environment->add(
      cli.add_option("--share-host", options.shareDialogHost,
                     "Host of the social network's feed dialog (sharing an achievement)")
          ->check(hostName())
          ->default_str(game.shareDialogHost),
      "ZINDREL_SHARE_HOST");
  environment->add(cli.add_option("--share-app-id", options.shareAppId,
                                  "Application identifier the feed dialog is opened with")
                       ->default_str(game.shareAppId),
                   "ZINDREL_SHARE_APP_ID");
  environment->add(cli.add_option("--share-home", options.shareHomePage,
                                  "The social network's home page, where the feed dialog returns")
                       ->transform(webAddress())
                       ->default_str(game.shareHomePage),
                   "ZINDREL_SHARE_HOME");
  environment->add(
      cli.add_option("--share-pictures", options.sharePictures,
                     "Address of the folder of the achievements' post pictures (achievement_N.png)")
          ->transform(webAddress())
          ->default_str(game.sharePictures),
      "ZINDREL_SHARE_PICTURES");
  environment->add(
      cli.add_option("--promo-url", options.promotionServer,
                     "Address of the promotion server (its files are under /prod/appPromotion/); "
                     "none by default or when empty: no promotion is fetched")
          ->transform(webAddress()),
      "ZINDREL_PROMO_URL");
  environment->add(cli.add_option("--promo-account", options.promotionAccount,
                                  "Analytics account of the house promotion's page views")
                       ->default_str(game.promotionAccount),
                   "ZINDREL_PROMO_ACCOUNT");
  environment->add(cli.add_option("--other-game-1-title", options.otherGame1Title,
                                  "Title of the first game of the other-games box")
                       ->default_str(game.otherGame1Title),
                   "ZINDREL_OTHER_GAME_1_TITLE");
  environment->add(cli.add_option("--other-game-1-url", options.otherGame1Url,
                                  "Web page of the first other game")
                       ->transform(webAddress())
                       ->default_str(game.otherGame1Url),
                   "ZINDREL_OTHER_GAME_1_URL");
  environment->add(cli.add_option("--other-game-2-title", options.otherGame2Title,
                                  "Title of the second game of the other-games box")
                       ->default_str(game.otherGame2Title),
                   "ZINDREL_OTHER_GAME_2_TITLE");
  environment->add(cli.add_option("--other-game-2-url", options.otherGame2Url,
                                  "Web page of the second other game")
                       ->transform(webAddress())
                       ->default_str(game.otherGame2Url),
                   "ZINDREL_OTHER_GAME_2_URL");
  cli.footer(
      "Exit status: 0 after a session; 1 when the screenshot cannot be written, the window\n"
      "cannot be drawn in, or the standard output cannot be written (a full disk);\n" +
      std::to_string(kRefusedStatus) +
      " when the start is refused, with one line saying why: a wrong argument or\n"
      "setting (on the command line or in the environment), an input script that cannot be\n"
      "read, a broken movie description or text table.\n"
      "A flag (--headless, --mute, --verbose, --analytics-debug) is set alone, or by =WORD:\n" +
      kTrueOrFalseWords +
      ".\n"
      "SIGINT, SIGTERM or SIGHUP ends a session in order at its next frame, as closing the\n"
      "window does (status 0), also one that is still starting. Those that come within " +
      std::to_string(kSameStop.count()) +
      " ms\n"
      "of the first are the same stop (a closing terminal, timeout and a service manager\n"
      "signal twice); one that comes later, or a second Ctrl-C typed at the terminal, ends the\n"
      "program at once. SIGQUIT keeps its default.");
  const std::vector<const CLI::Option*> emptyIsNone{cli.get_option("--analytics-url"),
                                                    cli.get_option("--promo-url")};
  try {
    std::vector<std::string> words = checkedReversedWords(cli, argc, argv, emptyIsNone);
    if (argc > 0) cli.name(argv[0]);  // as --help's usage line shows it
    cli.parse(words);
    environment->apply();
  } catch (const CLI::Success& e) {
    std::ostringstream help;
    const int status = cli.exit(e, help);  // --help
    out.write(help.str());
    return status;
  } catch (const CLI::ParseError& e) {
    return refuse(commandLineProblem(cli, e));
  } catch (const Refused& refused) {
    return refuse(refused.why);
  }
  return std::nullopt;
}

}  // namespace app
