#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "tests/runtime/render/Picture.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

int runGame(const std::string& env, const std::string& args) {
  std::string command = env + " " + std::string(ZINDREL_BINARY) + " " + args + " >/dev/null 2>&1";
  int s = std::system(command.c_str());
  return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

// Pixels of a box that are near a colour.
int near(const zt::Picture& p, int x, int y, int w, int h, zt::Rgb colour) {
  return w * h - p.countDifferent(x, y, w, h, colour, 24);
}

// The developer's setting shows the analytics debug panel over the game: its white title in
// the top-left corner and the yellow notice of the tracker's build at the top; without it the
// game shows alone.
TEST(AnalyticsDebug, TheSettingShowsThePanelOverTheGame) {
  fs::path dir = zt::makeTempDir();
  struct Case {
    const char* env;
    const char* flag;
    bool panel;
  };
  for (const Case& c : {Case{"", "--analytics-debug", true},
                        Case{"ZINDREL_ANALYTICS_DEBUG=true", "", true}, Case{"", "", false}}) {
    SCOPED_TRACE(std::string(c.env) + c.flag);
    fs::path shot = dir / "shot.png";
    fs::remove(shot);
    std::string args = std::string("--headless --frames 20 --data-dir ") + (dir / "data").string() +
                       " --screenshot " + shot.string() + " " + c.flag;
    ASSERT_EQ(runGame(c.env, args), 0);
    zt::Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    int title = near(pic, 20, 2, 140, 14, {255, 255, 255});
    int notice = near(pic, 300, 2, 200, 30, {255, 255, 153});
    if (c.panel) {
      EXPECT_GT(title, 140 * 14 / 2);
      EXPECT_GT(notice, 200 * 30 / 2);
    } else {
      EXPECT_LT(title, 100);
      EXPECT_LT(notice, 100);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
