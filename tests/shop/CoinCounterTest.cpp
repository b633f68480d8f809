#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shop/Symbol2_60.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using shop::Symbol2_60;
namespace key = shell::key;

// Closing steps of a count from `from` to `to`, until the snap.
int closingSteps(double from, double to) {
  double display = from;
  int steps = 0;
  while (Symbol2_60::countStep(display, to) && steps < 1000) ++steps;
  EXPECT_EQ(display, to);
  return steps;
}

TEST(CoinCounterRule, ClosesFivePercentOfTheGapUntilWithinFiveThenSnaps) {
  struct Case {
    double from, to;
    int steps;
  };
  const std::vector<Case> cases = {
      {0, 250, 77},  {0, 1000, 104}, {0, 100000, 194}, {1000, 0, 104},  // a loss alike
      {100, 103, 0}, {100, 95, 0},   {0, 6, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(closingSteps(c.from, c.to), c.steps) << c.from << " to " << c.to;

  // A display that is not a number takes the balance; a balance that is not one is not counted to.
  double display = rt::NaN;
  EXPECT_FALSE(Symbol2_60::countStep(display, 40));
  EXPECT_EQ(display, 40);
  EXPECT_FALSE(Symbol2_60::countStep(display, rt::NaN));
  EXPECT_EQ(display, 40);
}

TEST(CoinCounterRule, HidesOnThePagesWithoutUseForIt) {
  for (int page = 1; page <= 21; ++page) {
    bool hides = page == 3 || page == 4 || page == 5 || (page >= 7 && page <= 13) || page == 18;
    EXPECT_EQ(Symbol2_60::hidesOn(page), hides) << "page " << page;
  }
}

// Leaves the sub menu and enters it again (a fight quit), so that the counter starts afresh.
std::shared_ptr<Symbol2_60> reenterSubMenu(zt::GameHarness& game) {
  auto& hub = game.hub();
  game.script([&] { hub.gotoLoadingGameplay(); });
  game.step();
  game.script([&] { hub.gotoSubMenu(); });
  game.stepUntil([&] { return hub.submenuu && zt::pageOf(hub) == 2; }, 10);
  auto box = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  return box ? hub.submenuu->coins.shared() : nullptr;
}

class CoinCounter : public ::testing::Test {
 protected:
  // The home page with `coins`, the counter entered with that balance.
  void open(double coins) {
    ASSERT_TRUE(
        zt::openHomePage(game, [&](MainTimeline& hub) { hub.record().set(key::coins, coins); }));
    hub = &game.hub();
    counter = reenterSubMenu(game);
    ASSERT_TRUE(counter);
    ticksBefore = zt::soundsNamed(game, "sfx_110");
  }
  // Ticks since the sub menu was entered again.
  int ticks() { return zt::soundsNamed(game, "sfx_110") - ticksBefore; }
  void setCoins(double coins) {
    game.script([&] { hub->record().set(key::coins, coins); });
  }

  zt::GameHarness game;
  MainTimeline* hub = nullptr;
  std::shared_ptr<Symbol2_60> counter;
  int ticksBefore = 0;
};

TEST_F(CoinCounter, EnteringTheSubMenuShowsTheBalanceAtOnceAndSlidesIn) {
  open(1234);
  EXPECT_TRUE(counter->visible());
  EXPECT_EQ(zt::counterText(*hub), "1234");
  EXPECT_LT(counter->y(), -300);  // it starts 500 up
  game.step(60);
  EXPECT_EQ(ticks(), 0);
  EXPECT_EQ(zt::counterText(*hub), "1234");
  EXPECT_NEAR(counter->y(), 0, 0.01);
}

// A gain right after entry: a tick on the first counting frame and every fourth after, the coin
// bumping, the number rising fast then slowly; the exact balance after the 105th frame.
TEST_F(CoinCounter, AGainCountsUpWithATickEveryFourthFrameAndABump) {
  open(0);
  game.step(60);
  setCoins(1000);
  std::vector<int> tickFrames;
  double last = 0;
  for (int frame = 1; frame <= 110; ++frame) {
    int before = ticks();
    game.step();
    if (ticks() > before) tickFrames.push_back(frame);
    double shown = counter->allVars->coins;
    EXPECT_GE(shown, last);
    last = shown;
    if (frame == 1) {
      EXPECT_EQ(hub->submenuu->coins->coins->currentFrame(), 2);
    }
    if (frame == 104) {
      EXPECT_LT(shown, 1000);
    }
    if (frame == 105) {
      EXPECT_EQ(shown, 1000);
    }
  }
  ASSERT_EQ(tickFrames.size(), 26u);
  for (std::size_t i = 0; i < tickFrames.size(); ++i) EXPECT_EQ(tickFrames[i], 1 + 4 * int(i));
  EXPECT_EQ(zt::counterText(*hub), "1000");

  // A loss counts down the same way; a change of 3 snaps at once, silently.
  setCoins(0);
  game.step();
  EXPECT_LT(counter->allVars->coins, 1000);
  EXPECT_GT(counter->allVars->coins, 900);
  ASSERT_TRUE(game.stepUntil([&] { return counter->allVars->coins == 0; }, 200));
  int before = ticks();
  setCoins(3);
  game.step();
  EXPECT_EQ(counter->allVars->coins, 3);
  EXPECT_EQ(ticks(), before);
}

// On a page without use for it (18, the purchase confirmation) the counter slides up out of view
// and does not count; back on a page that shows it (16, the item list) it slides down and counts
// from its second frame there.
TEST_F(CoinCounter, SlidesOutOnPagesWithoutUseAndCountsOnceBack) {
  open(5000);
  game.step(60);
  game.script([&] { hub->submenuu->gotoAndStop(18); });
  game.step();  // shown last frame: this one still counts
  setCoins(3000);
  game.step(50);  // within the confirmation's 62 frames on page 18
  EXPECT_NEAR(counter->y(), -200, 0.01);
  EXPECT_EQ(counter->allVars->coins, 5000);
  EXPECT_EQ(ticks(), 0);

  game.script([&] { hub->submenuu->gotoAndStop(16); });
  game.step();
  EXPECT_NEAR(counter->y(), -160, 0.01);  // a fifth of the way down
  EXPECT_EQ(counter->allVars->coins, 5000);
  game.step();
  EXPECT_LT(counter->allVars->coins, 5000);
  EXPECT_EQ(ticks(), 1);
  ASSERT_TRUE(game.stepUntil([&] { return zt::counterText(*hub) == "3000"; }, 200));
}

}  // namespace
