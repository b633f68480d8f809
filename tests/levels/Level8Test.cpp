#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/sol_8.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/SubMenu_33.h"
#include "tests/levels/ClosingScene.h"
#include "tests/support/game/FightSupport.h"

namespace {

using shell::key::dif_n;

// The closing sequence as level 7's chain starts it: the fight place sent to level 8 (here
// entered directly, as the test keys' fight would), with the finger held down.
struct ClosingRun {
  zt::GameHarness game;
  shell::MainTimeline& hub;
  std::shared_ptr<levels::sol_8> level;

  explicit ClosingRun(double dif = 2) : hub(zt::startFight(game, 8, dif)) {
    level = std::dynamic_pointer_cast<levels::sol_8>(hub.cnt->sol[7]);
    zt::holdFinger(game, 400, 240);
  }
  shell::PlayerRecord record() { return hub.record(); }
  int page() { return level->msgOver->currentFrame(); }
};

// Set up: the chosen difficulty is finished at once, the music is track 1, the record's level
// is left alone until the end.
TEST(Level8, TheDifficultyIsFinishedBeforeAnyPageShows) {
  ClosingRun run(2);
  ASSERT_TRUE(run.level && run.level->allVars);
  EXPECT_EQ(run.record().number(dif_n(2)), 2);
  EXPECT_EQ(run.record().number(dif_n(1)), 1);
  EXPECT_EQ(run.record().number(dif_n(3)), 1);
  EXPECT_EQ(run.hub.music, 1);
  EXPECT_EQ(run.level->allVars->stade, 1);
  EXPECT_EQ(run.level->allVars->timer, 150);
  EXPECT_EQ(run.level->allVars->force, 30);
  EXPECT_EQ(run.record().number(shell::key::lvl), 8);
}

// Entered by the fight set-up (a test key, a record on level 8), the sequence shows what it
// shows after level 7: no enemy over the messages, no empty name plate over the first 148
// frames, and its scenery standing on the ground while the bunny hops.
TEST(Level8, OpenedByTheFightSetUpTheSceneShowsNoEnemyAndItsPropsOnTheGround) {
  ClosingRun run;
  for (int frame = 1; frame <= 600; ++frame) {
    run.game.step();
    zt::expectClosingScene(run.hub, "frame " + std::to_string(frame));
    if (HasFailure()) break;
  }
}

// Pages 1 to 5 for 151, 251, 401, 251 and 151 running frames; page 6 never shows; the record's
// level back to 1 and the sub menu once, in the frame stade 6 begins; then the results page.
TEST(Level8, TheFivePagesShowTheirTimesAndTheSequenceEndsOnce) {
  ClosingRun run;
  std::vector<std::pair<int, long>> pages;
  long frames = 0;
  while (run.hub.gotoPlace == 4 && frames < 2000) {
    run.game.step();
    ++frames;
    if (run.hub.gotoPlace != 4) break;
    EXPECT_EQ(run.record().number(shell::key::lvl), 8);
    int page = run.page();
    if (pages.empty() || pages.back().first != page)
      pages.emplace_back(page, 1);
    else
      ++pages.back().second;
  }
  // The last frame showed page 5 before the sub menu took over: 150 frames seen here + 1.
  const std::vector<std::pair<int, long>> expected = {
      {1, 151}, {2, 251}, {3, 401}, {4, 251}, {5, 150}};
  EXPECT_EQ(pages, expected);
  EXPECT_EQ(frames, 1205);
  EXPECT_EQ(run.hub.gotoPlace, 2);
  EXPECT_EQ(run.record().number(shell::key::lvl), 1);
  EXPECT_EQ(run.hub.submenuu->currentFrame(), 10);  // the results
  EXPECT_EQ(run.hub.fromWin, 1);                    // taken by the sub menu
  // The level left the stage; its guard dropped its variables once.
  run.game.step(2);
  EXPECT_FALSE(run.level->allVars);
  EXPECT_EQ(run.hub.gotoPlace, 2);
}

// The panel drifts against the pointer by 30 over the stage on each axis.
TEST(Level8, TheMessagesDriftAgainstThePointer) {
  struct Case {
    double x, y, panelX, panelY;
  };
  const std::vector<Case> cases = {{0, 0, 435, 305}, {800, 480, 405, 275}, {400, 240, 420, 290}};
  ClosingRun run;
  for (const Case& c : cases) {
    zt::holdFinger(run.game, c.x, c.y);
    run.game.step(2);
    EXPECT_DOUBLE_EQ(run.level->msgOver->x(), c.panelX) << c.x;
    EXPECT_DOUBLE_EQ(run.level->msgOver->y(), c.panelY) << c.y;
  }
}

}  // namespace
