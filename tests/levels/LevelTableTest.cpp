#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/LevelTable.h"
#include "levels/sol_1.h"
#include "levels/sol_2.h"
#include "levels/sol_3.h"
#include "levels/sol_4.h"
#include "levels/sol_5.h"
#include "levels/sol_6.h"
#include "levels/sol_7.h"
#include "levels/sol_8.h"
#include "tests/support/game/FightSupport.h"

namespace {

// What the set-up of a level leaves, whatever its script: the clip of its class at the bottom
// of the world container at (0, 0), stopped on frame 1, stade 1 with the table's countdown, the
// table's props hidden and every placed instance of its class there.
struct Expected {
  double timer;
  std::vector<std::string> hidden;
  std::vector<std::string> shown;  // placed instances the set-up leaves alone
};

template <class Level>
void expectSetUp(int n, const Expected& expected) {
  SCOPED_TRACE(testing::Message() << "level " << n);
  zt::GameHarness game;
  auto& hub = zt::startFight(game, n);
  auto& world = *hub.cnt;
  auto level = std::dynamic_pointer_cast<Level>(world.sol[static_cast<std::size_t>(n) - 1]);
  ASSERT_TRUE(level) << "the level clip is not of its class";
  EXPECT_EQ(level->name(), "sol_" + std::to_string(n));
  EXPECT_EQ(world.getChildIndex(level.get()), 0);
  EXPECT_EQ(level->x(), 0);
  EXPECT_EQ(level->y(), 0);
  EXPECT_EQ(level->currentFrame(), 1);
  EXPECT_FALSE(level->isPlaying());
  ASSERT_TRUE(level->allVars);
  EXPECT_EQ(level->allVars->stade, 1);
  EXPECT_EQ(level->allVars->timer, expected.timer);
  EXPECT_EQ(levels::levelProfile(n).firstTimer, expected.timer);
  EXPECT_TRUE(level->hitt);
  for (const auto& name : expected.hidden) {
    auto prop = level->getChildByName(name);
    ASSERT_TRUE(prop) << name;
    EXPECT_FALSE(prop->visible()) << name;
  }
  for (const auto& name : expected.shown) {
    auto prop = level->getChildByName(name);
    ASSERT_TRUE(prop) << name;
    EXPECT_TRUE(prop->visible()) << name;
  }
  // Only level 3 writes its stade to the log in its running frames.
  game.log().clearCapture();
  zt::holdFinger(game);
  game.step(3);
  std::vector<std::string> traces = game.traceLines();
  std::vector<std::string> expectedTraces;
  if (n == 3) expectedTraces = {"1", "1", "1"};
  EXPECT_EQ(traces, expectedTraces);
  EXPECT_TRUE(game.warningLines().empty());
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

TEST(LevelTable, EveryLevelSetsUpAsItsRowSays) {
  expectSetUp<levels::sol_1>(1, {200, {"panier", "cake", "redCercle"}, {"decor", "nape", "hitt"}});
  expectSetUp<levels::sol_2>(2, {250, {"redCercle"}, {"floors", "lustre", "hitt"}});
  expectSetUp<levels::sol_3>(3, {200, {"redCercle"}, {"boxx_3", "hitt"}});
  // Level 4's rocket, level 5's balconies and level 7's flames hide themselves while idle
  // (their own frame 1).
  expectSetUp<levels::sol_4>(4, {200, {"redCercle", "rocket"}, {"jet", "hitt"}});
  expectSetUp<levels::sol_5>(5, {200, {"redCercle"}, {"shotgun", "wall_1", "wall_2", "hitt"}});
  std::vector<std::string> watchers = numbered("smith_", 1, 16);
  watchers.push_back("cracks");
  expectSetUp<levels::sol_6>(6, {400, {"redCercle"}, watchers});
  std::vector<std::string> level7 = numbered("poutre_", 1, 4);
  for (const auto& name : numbered("bloc_", 2, 4)) level7.push_back(name);
  for (const char* name : {"fire", "gun", "hitt"}) level7.push_back(name);
  std::vector<std::string> level7Hidden = numbered("f_", 1, 10);
  level7Hidden.insert(level7Hidden.begin(), {"redCercle", "greenArrow"});
  expectSetUp<levels::sol_7>(7, {200, level7Hidden, level7});
  expectSetUp<levels::sol_8>(8, {150, {}, {"boxx", "msgOver", "hitt"}});
}

}  // namespace
