#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/support/TestRuntime.h"

namespace {

zt::ZindrelRun zindrel(const std::string& args, const std::string& env = "") {
  return zt::runZindrel(args, env);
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
// --help documents, after one line naming the option and one pointing at --help.
TEST(Headless, RefusesWrongArgumentsWithOneStatus) {
  struct Case {
    const char* args;
    const char* env;
    const char* message;
  };
  for (const Case& c :
       {Case{"--frames -3", "", "--frames"}, Case{"--frames 99999999999999999999", "", "--frames"},
        Case{"--frames x", "", "--frames"},
        Case{"--scale nan", "", "--scale: must be a number from 0.25 to 4"},
        Case{"--scale inf", "", "--scale"}, Case{"--seed -5", "", "--seed: must be a whole"},
        Case{"--seed 18446744073709551616", "", "--seed"},
        Case{"--no-such-flag", "", "no-such-flag"},
        Case{"--frames 1", "", "--frames"},  // given twice
        Case{"--movie /no/such/folder", "", "--movie"}, Case{"--ads maybe", "", "--ads"},
        Case{"", "ZINDREL_SEED=abc", "--seed: must be a whole"},
        Case{"", "ZINDREL_STUDIO_URL=ftp://x", "--studio-url: must be"}}) {
    SCOPED_TRACE(std::string(c.args) + c.env);
    zt::ZindrelRun r = zt::runZindrel(std::string("--headless --frames 1 ") + c.args, c.env, 20);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 2) << r.output;
  }
  zt::ZindrelRun help = zt::runZindrel("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Exit status: 0 after a session; 1 when the screenshot cannot be"),
            std::string::npos)
      << help.output;
  EXPECT_NE(help.output.find("2 when the start is refused"), std::string::npos) << help.output;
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
  EXPECT_TRUE(std::regex_search(verbose.output, std::regex("\n[0-9]{4}/[0-9]{1,2}/[0-9]{1,2}\n")))
      << verbose.output;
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
