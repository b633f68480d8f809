// Input scripts given to the program: a pipe or a FIFO is played as a file is, and a script that
// cannot be read ends the run before the game starts, with its reason and status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

class InputScripts : public ::testing::Test {
 protected:
  InputScripts() {
    // A new game by touches (play, then Normal), then the fight's scene; and a line that is
    // warned about, so the output shows which path the script was read from.
    std::ofstream(script) << "300 down 400 240\n301 up 400 240\n310 down 215 295\n"
                             "311 up 215 295\nnot a line\n";
  }
  ~InputScripts() override { fs::remove_all(dir); }

  // A headless run of 480 frames on a data directory of its own, reading `input`.
  std::string zindrel(const std::string& input, const std::string& data) const {
    return zt::zindrelCommand("--headless --verbose --frames 480 --data-dir " +
                              (dir / data).string() + " --input " + input);
  }
  static bool playedTheScript(const zt::ZindrelRun& r, const std::string& input) {
    return r.status == 0 &&
           r.output.find(input + ":5: the frame must be a whole number") != std::string::npos &&
           r.output.find("main timeline at frame 1 of Scene 2") != std::string::npos;
  }

  fs::path dir = zt::makeTempDir();
  fs::path script = dir / "touches.txt";
};

TEST_F(InputScripts, APipeOrAFIFOIsPlayedAsAFileIs) {
  zt::ZindrelRun piped =
      zt::runCommand("cat " + script.string() + " | " + zindrel("/dev/stdin", "piped"));
  EXPECT_TRUE(playedTheScript(piped, "/dev/stdin")) << piped.output;

  // A FIFO that another process writes once the game has opened it.
  fs::path fifo = dir / "fifo";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  zt::ZindrelRun fed =
      zt::runCommand("timeout 60 sh -c 'cat " + script.string() + " > " + fifo.string() +
                     "' >/dev/null 2>&1 & " + zindrel(fifo.string(), "fifo"));
  EXPECT_TRUE(playedTheScript(fed, fifo.string())) << fed.output;
}

TEST_F(InputScripts, AScriptThatCannotBeReadEndsTheRunBeforeItStarts) {
  const struct {
    std::string input, reason;
  } cases[] = {
      {dir.string(), "a folder, not a regular file"},
      {(dir / "none.txt").string(), "no such file"},
      {"/dev/null", "a device, not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    zt::ZindrelRun r = zt::runCommand(zindrel(c.input, "unread"));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("zindrel: cannot read the input script " + c.input + ": " + c.reason),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("[debug] started "), std::string::npos) << r.output;
  }
}

}  // namespace
