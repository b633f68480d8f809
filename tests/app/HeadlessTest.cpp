#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunZindrel.h"
#include "tests/support/TestRuntime.h"

namespace {

zt::ZindrelRun zindrel(const std::string& args, const std::string& env = "") {
  return zt::runZindrel(args, env);
}

// Whether one of the lines of `text` is a date: YYYY/M/D, month and day of one or two digits.
// (Read by hand: GCC 12 warns falsely in std::regex's compiler under the sanitizers.)
bool hasDateLine(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::size_t> digits{0};
    bool date = true;
    for (char c : line) {
      if (c == '/') {
        digits.push_back(0);
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        ++digits.back();
      } else {
        date = false;
      }
    }
    if (date && digits.size() == 3 && digits[0] == 4 && digits[1] >= 1 && digits[1] <= 2 &&
        digits[2] >= 1 && digits[2] <= 2)
      return true;
  }
  return false;
}

TEST(Headless, RunsTheMainTimelineAndExitsZero) {
  zt::ZindrelRun r = zindrel("--headless --frames 60 --verbose");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("[debug] ran 60 frames"), std::string::npos) << r.output;
}

TEST(Headless, LogsTheAdvertisingLineWhenAdvertisingIsUnsupported) {
  const std::string line = "Ads won't work on this platform!";
  zt::ZindrelRun off = zindrel("--headless --frames 400 --verbose");  // unsupported by default
  EXPECT_EQ(off.status, 0) << off.output;
  EXPECT_NE(off.output.find(line), std::string::npos) << off.output;
  // The logo plays and lets the main timeline into the main menu.
  EXPECT_NE(off.output.find("main timeline at frame 20 of Scene 1"), std::string::npos)
      << off.output;
  zt::ZindrelRun on = zindrel("--headless --frames 5 --ads true");
  EXPECT_EQ(on.output.find(line), std::string::npos) << on.output;
}

TEST(Headless, AdvertisingUnitFromTheCommandLineOrTheEnvironment) {
  zt::ZindrelRun flag =
      zindrel("--headless --frames 2 --verbose --ads true --ad-unit unit-from-flag");
  EXPECT_NE(flag.output.find("initialised with unit unit-from-flag"), std::string::npos)
      << flag.output;
  zt::ZindrelRun env =
      zindrel("--headless --frames 2 --verbose --ads true", "ZINDREL_AD_UNIT=unit-from-env");
  EXPECT_NE(env.output.find("initialised with unit unit-from-env"), std::string::npos)
      << env.output;
}

TEST(Headless, RefusesABrokenMovieDescriptionNamingFileAndSymbol) {
  zt::ZindrelRun r = zindrel("--headless --frames 5 --movie " ZINDREL_TEST_DIR "/app/broken_movie");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("broken_movie/main.json: symbol MainTimeline: child \"cnt\" refers to "
                          "the unknown symbol \"Container_140\""),
            std::string::npos)
      << r.output;
}

// A hostile description: 40 000 symbols, each holding the next on its frame 1 (a stack overflow
// once). Refused with the file named, exit status 2.
TEST(Headless, RefusesSymbolsNestedTooDeeply) {
  std::filesystem::path dir = zt::makeTempDir();
  {
    std::ofstream out(dir / "deep.json");
    out << R"({"main": "S0", "symbols": [)";
    for (int i = 0; i < 40000; ++i)
      out << (i ? "," : "") << R"({"name": "S)" << i << R"(", "children": [{"symbol": "S)" << i + 1
          << R"("}]})";
    out << R"(, {"name": "S40000"}]})";
  }
  zt::ZindrelRun r = zindrel("--headless --frames 5 --movie " + dir.string());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(r.status, 2) << r.output.substr(0, 500);
  EXPECT_NE(r.output.find("deep.json: symbol S0: nests symbols deeper than 100 levels"),
            std::string::npos)
      << r.output.substr(0, 500);
}

// Every refused argument or setting, whichever check refuses it, ends with the one status that
// --help documents, after one line that names the option, or the environment variable the value
// came from, and says what is wrong with the value.
TEST(Headless, RefusesWrongArgumentsInOneLineWithOneStatus) {
  struct Case {
    const char* args;  // after "--headless --frames 1"
    const char* env;
    std::string line;
  };
  // What a flag and a true-or-false setting take.
  const std::string kWords = "true/yes/on/1 or false/no/off/0 (any case)";
  const Case cases[] = {
      {"--frames -3", "", "--frames: \"-3\" is out of range: a whole number from 0 to 100000000"},
      {"--frames 99999999999999999999", "",
       "--frames: \"99999999999999999999\" is out of range: a whole number from 0 to 100000000"},
      {"--frames abc", "", "--frames: \"abc\" is not a whole number"},
      {"--frames 1.5", "", "--frames: \"1.5\" is not a whole number"},
      {"--scale nan", "", "--scale: \"nan\" is not a number"},
      {"--scale inf", "", "--scale: \"inf\" is out of range: a number from 0.25 to 4"},
      {"--scale 5", "", "--scale: \"5\" is out of range: a number from 0.25 to 4"},
      {"--seed -5", "",
       "--seed: \"-5\" is out of range: a whole number from 0 to 18446744073709551615"},
      {"--seed 18446744073709551616", "",
       "--seed: \"18446744073709551616\" is out of range: a whole number from 0 to "
       "18446744073709551615"},
      {"--no-such-flag", "", "unknown argument --no-such-flag (--help lists the options)"},
      {"--frames 1", "", "--frames is given 2 times: once is allowed"},
      {"--scale", "", "--scale needs a value"},
      // A flag may be repeated: the refusal names the option at fault, not the repeated flag.
      {"--mute --mute --scale", "", "--scale needs a value"},
      {"--headless --scale 1 --scale 2", "", "--scale is given 2 times: once is allowed"},
      {"--mute --ads true --mute --ads false", "", "--ads is given 2 times: once is allowed"},
      // A value option never takes another option, or an empty word ("$DIR" with DIR unset),
      // as its value, in either form.
      {"--data-dir --mute", "", "--data-dir needs a value: --mute is an option"},
      {"--screenshot --mute", "", "--screenshot needs a value: --mute is an option"},
      {"--input --seed=1", "", "--input needs a value: --seed=1 is an option"},
      {"--seed -h", "", "--seed needs a value: -h is an option"},
      {"--movie --help", "", "--movie needs a value: --help is an option"},
      {"--data-dir --mutee", "",
       "--data-dir needs a value: --mutee reads as an option (--data-dir=--mutee gives that "
       "value)"},
      {"--analytics-url --mute", "", "--analytics-url needs a value: --mute is an option"},
      {"--data-dir ''", "", "--data-dir needs a value: the one given is empty"},
      {"--data-dir= --mute", "", "--data-dir needs a value: the one given is empty"},
      {"--mute --input=", "", "--input needs a value: the one given is empty"},
      {"--screenshot ''", "", "--screenshot needs a value: the one given is empty"},
      {"--seed= --ads true", "", "--seed needs a value: the one given is empty"},
      {"--ads=", "", "--ads needs a value: the one given is empty"},
      {"--analytics-account ''", "", "--analytics-account needs a value: the one given is empty"},
      {"--store-url ''", "", "--store-url needs a value: the one given is empty"},
      {"--share-host=", "", "--share-host needs a value: the one given is empty"},
      {"--other-game-2-url ''", "", "--other-game-2-url needs a value: the one given is empty"},
      {"--movie /no/such/folder", "", "--movie: \"/no/such/folder\" does not exist"},
      // Only "--x=" is empty: the value is all after the first "=", "=" anywhere in it.
      {"--movie=/no/such=folder=", "", "--movie: \"/no/such=folder=\" does not exist"},
      {"--movie=/no/such/folder=", "", "--movie: \"/no/such/folder=\" does not exist"},
      {"--store-url=ftp://x/?a=b=", "",
       "--store-url: \"ftp://x/?a=b=\" is not an http:// or https:// address with a host (the "
       "scheme ftp is not http or https)"},
      {"--analytics-url=ftp://x/?src=", "",
       "--analytics-url: \"ftp://x/?src=\" is not an http:// or https:// address with a host (the "
       "scheme ftp is not http or https)"},
      {"--ads maybe", "", "--ads: \"maybe\" is not one of " + kWords},
      {"--mute=maybe", "", "--mute: \"maybe\" is not one of " + kWords},
      // A word that holds one of the words, or starts or ends with one, is none of them.
      {"--mute=truee", "", "--mute: \"truee\" is not one of " + kWords},
      {"--mute=yes1", "", "--mute: \"yes1\" is not one of " + kWords},
      {"--verbose=' no'", "", "--verbose: \" no\" is not one of " + kWords},
      // A flag given "=" and nothing ("--mute=$MUTE" with MUTE unset).
      {"--mute=", "", "--mute: \"\" is not one of " + kWords},
      {"--verbose=", "", "--verbose: \"\" is not one of " + kWords},
      {"--headless=", "", "--headless: \"\" is not one of " + kWords},
      {"--analytics-debug= --mute", "", "--analytics-debug: \"\" is not one of " + kWords},
      {"", "ZINDREL_ADS=maybe",
       "environment variable ZINDREL_ADS: \"maybe\" is not one of " + kWords},
      {"", "ZINDREL_SEED=abc", "environment variable ZINDREL_SEED: \"abc\" is not a whole number"},
      {"", "ZINDREL_ANALYTICS_DEBUG=2",
       "environment variable ZINDREL_ANALYTICS_DEBUG: \"2\" is not one of " + kWords},
      {"", "ZINDREL_STUDIO_URL=ftp://x",
       "environment variable ZINDREL_STUDIO_URL: \"ftp://x\" is not an http:// or https:// "
       "address with a host (the scheme ftp is not http or https)"},
  };
  // Run in a folder of their own: a refused start makes no file or folder.
  const std::filesystem::path cwd = zt::makeTempDir();
  const std::string inCwd = "cd '" + cwd.string() + "' && ";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + c.env);
    zt::ZindrelRun r = zt::runCommand(
        inCwd + zt::zindrelCommand(std::string("--headless --frames 1 ") + c.args, c.env, 20));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, "zindrel: " + c.line + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(cwd));
  // A value that starts with "--" is given in the "=" form; an empty address is none where
  // --help says so, and the environment's is not read then.
  EXPECT_EQ(zt::runCommand(inCwd + zt::zindrelCommand("--headless --frames 1 --data-dir=--mutee "
                                                      "--analytics-url '' --promo-url=",
                                                      "ZINDREL_ANALYTICS_URL=ftp://x "
                                                      "ZINDREL_PROMO_URL=ftp://x"))
                .status,
            0);
  EXPECT_TRUE(std::filesystem::exists(cwd / "--mutee" / "sharedobjects" / "analytics.json"));
  // A value holding "=", inside or at its end, is taken as given.
  for (const std::string folder : {"d=", "a=b", "=c", "="}) {
    SCOPED_TRACE(folder);
    const std::string args =
        "--headless --frames 1 --store-url='http://example.com/?id=' "
        "--data-dir=" +
        folder;
    EXPECT_EQ(zt::runCommand(inCwd + zt::zindrelCommand(args)).status, 0);
    EXPECT_TRUE(std::filesystem::exists(cwd / folder / "sharedobjects" / "analytics.json"));
  }
  // A flag given "=" and a value is taken; --help given "=" and nothing still helps.
  const std::string flags =
      "--headless=true --frames 1 --mute=true --verbose=false --analytics-debug=false --data-dir=f";
  EXPECT_EQ(zt::runCommand(inCwd + zt::zindrelCommand(flags)).status, 0);
  EXPECT_TRUE(std::filesystem::exists(cwd / "f" / "sharedobjects" / "analytics.json"));
  // Each word a flag takes, in any case.
  const std::pair<const char*, bool> words[] = {{"TRUE", true}, {"Yes", true},    {"on", true},
                                                {"1", true},    {"False", false}, {"NO", false},
                                                {"oFf", false}, {"0", false}};
  for (const auto& [word, set] : words) {
    SCOPED_TRACE(word);
    const zt::ZindrelRun run = zindrel(std::string("--headless --frames 1 --verbose=") + word);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[debug] ran 1 frames") != std::string::npos, set) << run.output;
  }
  const zt::ZindrelRun helped = zt::runCommand(inCwd + zt::zindrelCommand("--help="));
  EXPECT_EQ(helped.status, 0);
  EXPECT_NE(helped.output.find("Usage:"), std::string::npos) << helped.output;
  std::filesystem::remove_all(cwd);
  // An empty variable is none: the default folder holds the data.
  std::filesystem::path home = zt::makeTempDir();
  EXPECT_EQ(
      zindrel("--headless --frames 1", "ZINDREL_DATA_DIR= XDG_DATA_HOME=" + home.string()).status,
      0);
  EXPECT_TRUE(std::filesystem::exists(home / "zindrel" / "sharedobjects" / "analytics.json"));
  std::filesystem::remove_all(home);
  // The command line's value stands; the environment's is not read then.
  EXPECT_EQ(zindrel("--headless --frames 1 --ads false", "ZINDREL_ADS=maybe").status, 0);
  // Numbers are decimal, whatever their leading zeros.
  zt::ZindrelRun decimal = zindrel("--headless --frames 010 --verbose");
  EXPECT_NE(decimal.output.find("[debug] ran 10 frames"), std::string::npos) << decimal.output;

  // --help whatever the environment holds, with each setting's variable.
  zt::ZindrelRun help = zt::runZindrel("--help", "ZINDREL_ADS=maybe");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--ads BOOLEAN=false (Env:ZINDREL_ADS)"), std::string::npos)
      << help.output;
  EXPECT_NE(help.output.find("Exit status: 0 after a session; 1 when the screenshot cannot be"),
            std::string::npos)
      << help.output;
  EXPECT_NE(help.output.find("2 when the start is refused"), std::string::npos) << help.output;
  // The words of a flag and of a true-or-false setting.
  EXPECT_NE(help.output.find("set alone, or by =WORD:\n" + kWords), std::string::npos)
      << help.output;
  EXPECT_NE(help.output.find("Whether vibration is supported: " + kWords), std::string::npos)
      << help.output;
}

// Standard output that cannot be written (a full disk: a link to /dev/full in a folder of the
// test's own; or closed) is one line on standard error and status 1, --help's text as the log's
// lines; the saves are written all the same. A plain run writes nothing there and is not hurt.
TEST(Headless, StandardOutputThatCannotBeWrittenIsOneLineAndStatusOne) {
  const std::filesystem::path dir = zt::makeTempDir();
  std::filesystem::create_symlink("/dev/full", dir / "full");
  struct Case {
    const char* args;
    std::string output;  // where standard output goes
    int status;
    const char* errors;
  };
  const std::string full = " > " + (dir / "full").string();
  const std::string noRoom = "zindrel: cannot write the standard output: No space left on device\n";
  const std::string closed = "zindrel: cannot write the standard output: Bad file descriptor\n";
  const Case cases[] = {
      {"--help", full, 1, noRoom.c_str()},
      {"--headless --frames 60 --verbose", full, 1, noRoom.c_str()},
      {"--headless --frames 60", full, 0, ""},
      {"--help", " >&-", 1, closed.c_str()},
      {"--headless --frames 60 --verbose", " >&-", 1, closed.c_str()},
      {"--headless --frames 60", " >&-", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args + c.output);
    const std::filesystem::path data = dir / "data";
    zt::ZindrelRun r = zt::runCommand(
        "{ " + zt::zindrelCommand(std::string(c.args) + " --data-dir " + data.string()) + c.output +
        "; }");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.output, c.errors);
    if (std::string(c.args) != "--help") {
      const std::string saved = zt::readFile(data / "sharedobjects" / "analytics.json");
      EXPECT_TRUE(saved.starts_with("{")) << saved;
      EXPECT_EQ(saved.find("[debug]"), std::string::npos) << saved;
    }
    std::filesystem::remove_all(data);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "full"));
  std::filesystem::remove_all(dir);
}

// What a newcomer sees: a plain run prints the advertising line and the date line, nothing
// else (no promotion or analytics address is set, so nothing is fetched or sent).
// The game's trace lines (the advertising line, the date, two levels' per-frame values) are debug
// output: a plain run prints nothing, --verbose shows them.
TEST(Headless, TraceLinesShowOnlyWhenVerbose) {
  std::filesystem::path home = zt::makeTempDir();
  const std::string env =
      "-u ZINDREL_ADS -u ZINDREL_ANALYTICS_URL -u ZINDREL_PROMO_URL "
      "XDG_DATA_HOME=" +
      home.string();
  zt::ZindrelRun plain = zt::runZindrel("--headless --frames 400", env);
  zt::ZindrelRun verbose = zt::runZindrel("--headless --frames 400 --verbose", env);
  std::filesystem::remove_all(home);
  EXPECT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(plain.output, "");
  EXPECT_NE(verbose.output.find("\nAds won't work on this platform!\n"), std::string::npos)
      << verbose.output;
  EXPECT_TRUE(hasDateLine(verbose.output)) << verbose.output;
}

// Without a screen (no X or Wayland, or SDL's offscreen driver) the window session says why
// and runs headless to its end instead of running invisibly until killed.
TEST(Headless, WithoutADisplayTheWindowSessionRunsHeadless) {
  for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                          "-u WAYLAND_DISPLAY DISPLAY=:77 SDL_VIDEODRIVER=offscreen"}) {
    SCOPED_TRACE(env);
    zt::ZindrelRun r = zt::runZindrel("--frames 30 --mute --verbose", env, 30);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("cannot open a window: no X or Wayland display"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("[debug] ran 30 frames"), std::string::npos) << r.output;
  }
}

// A display that cannot be opened (no X server at that number) is named in the session's one
// line, and the session runs headless to its end: no line of a library, no blame on a driver
// that draws nowhere.
TEST(Headless, ADisplayThatCannotBeOpenedIsNamedInOneLine) {
  int number = 99;  // the first display number no X server of this machine listens on
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  // Appended: GCC 12 at -O3 warns falsely (-Wstringop-overflow) on ":" + std::to_string(number).
  const std::string display = std::string(":").append(std::to_string(number));
  std::filesystem::path data = zt::makeTempDir();
  zt::ZindrelRun r = zt::runZindrel(
      "--frames 30 --mute --data-dir " + data.string(),
      "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=" + display, 30);
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "[warning] cannot open a window: the display " + display +
                          " cannot be opened; running headless\n");
}

}  // namespace
