#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string output;
};

Outcome zindrel(const std::string& args, const std::string& env = "") {
  std::string command = env + " " + std::string(ZINDREL_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  std::array<char, 4096> buf;
  while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Headless, RunsTheMainTimelineAndExitsZero) {
  Outcome r = zindrel("--headless --frames 60 --verbose");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("[debug] ran 60 frames"), std::string::npos) << r.output;
}

TEST(Headless, LogsTheAdvertisingLineWhenAdvertisingIsUnsupported) {
  const std::string line = "Ads won't work on this platform!";
  Outcome off = zindrel("--headless --frames 400 --ads false --verbose");
  EXPECT_EQ(off.status, 0) << off.output;
  EXPECT_NE(off.output.find(line), std::string::npos) << off.output;
  // The logo plays and lets the main timeline into the main menu.
  EXPECT_NE(off.output.find("main timeline at frame 20 of Scene 1"), std::string::npos)
      << off.output;
  Outcome on = zindrel("--headless --frames 5 --ads true");
  EXPECT_EQ(on.output.find(line), std::string::npos) << on.output;
}

TEST(Headless, AdvertisingUnitFromTheCommandLineOrTheEnvironment) {
  Outcome flag = zindrel("--headless --frames 2 --verbose --ad-unit unit-from-flag");
  EXPECT_NE(flag.output.find("initialised with unit unit-from-flag"), std::string::npos)
      << flag.output;
  Outcome env = zindrel("--headless --frames 2 --verbose", "ZINDREL_AD_UNIT=unit-from-env");
  EXPECT_NE(env.output.find("initialised with unit unit-from-env"), std::string::npos)
      << env.output;
}

TEST(Headless, RefusesABrokenMovieDescriptionNamingFileAndSymbol) {
  Outcome r = zindrel("--headless --frames 5 --movie " ZINDREL_TEST_DIR "/app/broken_movie");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("broken_movie/main.json: symbol MainTimeline: child \"cnt\" refers to "
                          "the unknown symbol \"Container_140\""),
            std::string::npos)
      << r.output;
}

TEST(Headless, RefusesWrongArguments) {
  EXPECT_NE(zindrel("--frames -3").status, 0);
  EXPECT_NE(zindrel("--no-such-flag").status, 0);
}

}  // namespace
