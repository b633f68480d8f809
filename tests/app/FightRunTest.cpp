#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Pixels of a box near a colour.
int countNear(const zt::Picture& pic, int x, int y, int w, int h, zt::Rgb colour) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += pic.at(i, j).near(colour, 12);
  return n;
}

// The README's example input (examples/touches.txt): a new game by touches (play, Normal), the
// loading place, then a fight with the finger held at (520, 300): the screenshot shows level 1's
// ground, the enemy walking in (its introduction), the finger and, as the introduction has not
// handed over, the camera icon without the status bar.
TEST(FightRun, TheFightIsDrawn) {
  fs::path dir = zt::makeTempDir();
  fs::path shot = dir / "fight.png";
  zt::ZindrelRun run = zt::runZindrel(
      "--headless --frames 820 --data-dir " + (dir / "data").string() +
      " --input " ZINDREL_TEST_DIR "/../examples/touches.txt --screenshot " + shot.string());
  EXPECT_EQ(run.status, 0) << run.output;
  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << run.output;
  EXPECT_GT(countNear(pic, 0, 440, 800, 40, {0x7a, 0x5a, 0x36}), 20000) << "level 1's ground";
  EXPECT_GT(countNear(pic, 150, 190, 120, 150, {0xe8, 0xe8, 0xe8}), 500) << "the enemy's body";
  EXPECT_GT(countNear(pic, 150, 190, 120, 150, {0xf1, 0xc2, 0x7d}), 300) << "the enemy's head";
  EXPECT_GT(countNear(pic, 10, 410, 70, 60, {0xd0, 0xd0, 0xd0}), 500) << "the camera icon";
  EXPECT_EQ(countNear(pic, 0, 0, 800, 60, {0xf2, 0xc5, 0x31}), 0) << "the status bar's rims";
  zt::Rgb sky = pic.at(700, 180);
  EXPECT_GT(pic.countDifferent(500, 280, 40, 40, sky, 24), 600) << "the finger";
  fs::remove_all(dir);
}

// The screenshot of a frame whose picture the fight holds while its set-up runs (the set-up's
// frame 462 and the first running frame 463 of the same input) is the picture the screen shows
// then: the loading place's last one. The frame after shows the fight.
TEST(FightRun, TheFightIsShownOnceItsSetUpHasRun) {
  fs::path dir = zt::makeTempDir();
  auto shoot = [&](int frames) {
    fs::path shot = dir / ("at-" + std::to_string(frames) + ".png");
    zt::ZindrelRun run = zt::runZindrel(
        "--headless --frames " + std::to_string(frames) + " --data-dir " +
        (dir / ("data-" + std::to_string(frames))).string() +
        " --input " ZINDREL_TEST_DIR "/../examples/touches.txt --screenshot " + shot.string());
    EXPECT_EQ(run.status, 0) << run.output;
    return shot;
  };
  zt::Picture loading(shoot(461)), held(shoot(463)), fight(shoot(464));
  ASSERT_TRUE(loading.ok() && held.ok() && fight.ok());
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) differing += !held.at(x, y).near(loading.at(x, y), 0);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(countNear(loading, 0, 440, 800, 40, {0x7a, 0x5a, 0x36}), 0) << "no fight yet";
  EXPECT_GT(countNear(fight, 0, 440, 800, 40, {0x7a, 0x5a, 0x36}), 20000) << "level 1's ground";
  fs::remove_all(dir);
}

}  // namespace
