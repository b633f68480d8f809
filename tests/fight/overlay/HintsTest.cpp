#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "fight/FightHub.h"
#include "fight/overlay/ArrowDirectionAction_269.h"
#include "fight/overlay/HintPanel.h"
#include "fight/overlay/HintRule.h"
#include "shell/PlayerRecord.h"
#include "tests/support/game/FightSupport.h"

namespace {

namespace key = shell::key;
using fight::HintFacts;

fight::Symbol176_281& hintClip(zt::GameHarness& game) {
  return *zt::overlay(game).tuto;
}

// The panel the hint clip shows (null on its frame 1).
std::shared_ptr<fight::HintPanel> shownPanel(zt::GameHarness& game) {
  return std::dynamic_pointer_cast<fight::HintPanel>(hintClip(game).getChildByName("boxx"));
}

// A fight on `lvl` with only the hints `seen` closed in the record, the finger held down and
// the free fight handed over (act 1 written as the level's hand-over would).
shell::MainTimeline& freeFight(zt::GameHarness& game, double lvl, std::initializer_list<int> seen) {
  auto& hub = zt::startFight(game, lvl);
  game.script([&] {
    for (int n = 1; n <= fight::kHints; ++n) hub.record().set(key::tuto_n(n), 1);
    for (int n : seen) hub.record().set(key::tuto_n(n), 2);
    hub.act = 1;
  });
  zt::holdFinger(game);
  return hub;
}

TEST(HintRule, EachHintOpensOnItsOwnCondition) {
  struct Case {
    const char* what;
    int n;
    HintFacts facts;
    bool opens;
  };
  auto facts = [](double lvl, double act, double clipped = 1, double knocked = 1,
                  bool items = false) {
    return HintFacts{lvl, act, clipped, knocked, items};
  };
  const std::vector<Case> cases = {
      {"any moment", 1, facts(3, 0), true},
      {"items in stock, level 2", 2, facts(2, 1, 1, 1, true), true},
      {"items in stock, level 4", 2, facts(4, 1, 1, 1, true), false},
      {"no items", 2, facts(2, 1), false},
      {"items, introduction", 2, facts(2, 0, 1, 1, true), false},
      {"free fight", 3, facts(6, 1), true},
      {"enemy beaten", 3, facts(6, 2), false},
      {"a grip in free fight", 4, facts(1, 1, 2), true},
      {"no grip", 4, facts(1, 1, 1), false},
      {"a grip after the win", 4, facts(1, 2, 2), false},
      {"knocked down on level 5", 5, facts(5, 1, 1, 2), true},
      {"knocked down on level 6", 5, facts(6, 1, 1, 2), false},
      {"level 5 standing", 5, facts(5, 1, 1, 1), false},
      {"no such hint", 6, facts(1, 1, 2, 2, true), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hint " << c.n << ", " << c.what);
    EXPECT_EQ(fight::hintOpens(c.n, c.facts), c.opens);
  }
}

TEST(HintRule, HintsCloseAfterTheirTimeOnATouchHint2ByItself) {
  struct Case {
    int n;
    double timer2, pressed;
    bool closes;
  };
  const std::vector<Case> cases = {{1, 0, 2, true},       {1, 0, 1, false}, {1, 1, 2, false},
                                   {2, 0, 1, true},       {2, 3, 2, false}, {4, -1, 2, true},
                                   {5, rt::NaN, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "hint " << c.n << ", timer " << c.timer2 << ", pressed " << c.pressed);
    EXPECT_EQ(fight::hintCloses(c.n, c.timer2, c.pressed), c.closes);
  }
}

// A new record's first free fight: hint 1 opens on the 150th frame and freezes the fight; the
// finger held from the start does not close it before its 150 frames; then it closes, is
// marked seen and the fight runs on.
TEST(Hints, TheFirstHintFreezesTheFightAndClosesOnATouchAfter150Frames) {
  zt::GameHarness game;
  auto& hub = freeFight(game, 1, {});
  game.step(149);
  EXPECT_EQ(hintClip(game).currentFrame(), 1);
  EXPECT_EQ(hub.tutoTimer, 1);
  game.step();
  EXPECT_EQ(hintClip(game).currentFrame(), 11);
  EXPECT_EQ(hub.pausedd, 2);
  game.step();  // the panel fills itself on its frame 2
  auto panel = shownPanel(game);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(panel->title1->vars().txx, hub.text(122));
  EXPECT_EQ(panel->title2->vars().txx, hub.text(103));
  EXPECT_EQ(panel->title2->vars().textSize, 11);

  game.step(148);
  EXPECT_EQ(hintClip(game).currentFrame(), 11);
  EXPECT_EQ(hub.record().number(key::tuto_n(1)), 1);
  game.step();
  EXPECT_EQ(hintClip(game).currentFrame(), 1);
  EXPECT_EQ(hub.pausedd, 1);
  EXPECT_EQ(hub.record().number(key::tuto_n(1)), 2);
  EXPECT_EQ(hub.tutoTimer, 150);  // a full count before the next hint
}

// Without a touch the hint stays after its 150 frames; the first touch closes it.
TEST(Hints, AHintWaitsForATouchOnceItsTimeHasRun) {
  zt::GameHarness game;
  auto& hub = freeFight(game, 3, {1});
  ASSERT_TRUE(game.stepUntil([&] { return hintClip(game).currentFrame() == 13; }, 200));
  zt::liftFinger(game);
  game.step(300);
  EXPECT_EQ(hintClip(game).currentFrame(), 13);
  EXPECT_EQ(hub.pausedd, 2);
  EXPECT_EQ(hub.pauseReleaseTimer, 10);  // no pause behind a hint
  zt::holdFinger(game);
  game.step();
  EXPECT_EQ(hintClip(game).currentFrame(), 1);
  EXPECT_EQ(hub.record().number(key::tuto_n(3)), 2);
}

// Hint 2 needs an item in stock, never shows on level 4, and closes by itself.
TEST(Hints, Hint2ClosesWithoutATouchAndNeverShowsOnLevel4) {
  {
    SCOPED_TRACE("level 2");
    zt::GameHarness game;
    auto& hub = freeFight(game, 2, {1});
    game.script([&] { hub.record().set(key::wp_n(5), 1); });
    game.step(150);
    EXPECT_EQ(hintClip(game).currentFrame(), 12);
    zt::liftFinger(game);
    game.step(150);
    EXPECT_EQ(hintClip(game).currentFrame(), 1);
    EXPECT_EQ(hub.record().number(key::tuto_n(2)), 2);
    EXPECT_EQ(hub.pausedd, 1);
  }
  {
    SCOPED_TRACE("level 4");
    zt::GameHarness game;
    auto& hub = freeFight(game, 4, {1, 3});
    game.script([&] { hub.record().set(key::wp_n(5), 1); });
    game.step(300);
    EXPECT_EQ(hintClip(game).currentFrame(), 1);
    EXPECT_EQ(hub.tutoTimer, 0);
    EXPECT_EQ(hub.record().number(key::tuto_n(2)), 1);
  }
}

// Once the free fight has run 150 frames, a hint whose condition comes later opens at once.
TEST(Hints, TheGripHintOpensTheMomentTheEnemyGrabs) {
  zt::GameHarness game;
  auto& hub = freeFight(game, 1, {1, 2, 3});
  game.step(200);
  EXPECT_EQ(hub.tutoTimer, 0);
  EXPECT_EQ(hintClip(game).currentFrame(), 1);
  game.script([&] { hub.clipped = 2; });  // as the enemy's grab writes it
  game.step();
  EXPECT_EQ(hintClip(game).currentFrame(), 14);
}

// The free-fight count waits in the introduction, after the win and while frozen.
TEST(Hints, TheCountRunsOnlyInRunningFreeFight) {
  struct Case {
    double act, pausedd;
    double left;
  };
  const std::vector<Case> cases = {{1, 1, 130}, {0, 1, 150}, {2, 1, 150}, {1, 2, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "act " << c.act << ", pausedd " << c.pausedd);
    zt::GameHarness game;
    auto& hub = freeFight(game, 2, {});
    game.script([&] {
      hub.act = c.act;
      hub.pausedd = c.pausedd;
    });
    game.step(20);
    EXPECT_EQ(hub.tutoTimer, c.left);
  }
}

// A panel page hides an open hint without closing it.
TEST(Hints, APanelPageHidesAnOpenHint) {
  zt::GameHarness game;
  freeFight(game, 2, {});
  auto& panel = *zt::overlay(game).panell;
  game.step(150);
  ASSERT_EQ(hintClip(game).currentFrame(), 11);
  zt::liftFinger(game);
  game.script([&] { panel.gotoAndStop(2); });
  game.step(200);
  EXPECT_FALSE(hintClip(game).visible());
  EXPECT_EQ(hintClip(game).currentFrame(), 11);
  game.script([&] { panel.gotoAndStop(1); });
  game.step();
  EXPECT_TRUE(hintClip(game).visible());
  EXPECT_EQ(hintClip(game).currentFrame(), 11);
}

// No hint opens behind a panel page: it would freeze the dead page's count unseen, or stay open
// over the fight that the pause box runs again. It opens once the page is gone.
TEST(Hints, NoHintOpensBehindAPanelPage) {
  {
    SCOPED_TRACE("the dead page");
    zt::GameHarness game;
    auto& hub = freeFight(game, 2, {});
    game.script([&] {
      hub.act = 3;  // the finger died
      hub.tutoTimer = 0;
      zt::overlay(game).panell->gotoAndStop(50);
    });
    game.step(20);
    EXPECT_EQ(hintClip(game).currentFrame(), 1);
    EXPECT_EQ(hub.pausedd, 1);
    EXPECT_EQ(hub.gameOverTimer, 130);  // the dead page counts on
  }
  {
    SCOPED_TRACE("the pause page");
    zt::GameHarness game;
    auto& hub = freeFight(game, 1, {1, 2, 3});
    game.step(150);
    ASSERT_EQ(hub.tutoTimer, 0);
    zt::liftFinger(game);
    ASSERT_TRUE(game.stepUntil([&] { return hub.pausedd == 2; }, 20));
    game.script([&] { hub.clipped = 2; });  // held by the enemy as the fight froze
    game.step(5);
    EXPECT_EQ(hintClip(game).currentFrame(), 1);
    ASSERT_TRUE(zt::resumeFromPause(game));
    game.step();
    EXPECT_EQ(hintClip(game).currentFrame(), 14);
    EXPECT_EQ(hub.pausedd, 2);
  }
}

// The panel is written in the language of the moment it shows.
TEST(Hints, ThePanelShowsTheLanguageOfTheMoment) {
  zt::GameHarness game;
  auto& hub = freeFight(game, 2, {1});
  game.script([&] { hub.langue = 4; });
  game.step(151);
  auto panel = shownPanel(game);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->title1->vars().txx, hub.txx(4, 107));
  EXPECT_EQ(panel->title2->vars().txx, hub.txx(4, 105));
}

// The arrow trail of the bash hint starts its copies five frames apart, fading along the row.
TEST(Hints, TheArrowTrailStartsItsCopiesFiveFramesApartAndFading) {
  zt::GameHarness game;
  zt::startFight(game, 2);
  game.script([&] { hintClip(game).gotoAndStop(13); });
  auto panel = shownPanel(game);
  ASSERT_TRUE(panel);
  auto& trail = *panel->child<fight::ArrowDirectionAction_269>("arrows");
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(trail.mc[k - 1]->currentFrame(), 5 * k);
    EXPECT_NEAR(trail.mc[k - 1]->alpha(), 1 - 0.12 * (k - 1), 1e-12);
    EXPECT_TRUE(trail.mc[k - 1]->isPlaying());
  }
}

}  // namespace
