#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "fight/FightHub.h"
#include "fight/overlay/StatusDisplayRule.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/Screenshots.h"

namespace {

// The overlay's status bar and its children.
rt::MovieClip& statusBar(zt::GameHarness& game) {
  return *zt::overlay(game).statusBar;
}
rt::MovieClip& barFill(zt::GameHarness& game, const char* bar) {
  return *statusBar(game).child<rt::MovieClip>(bar)->child<rt::MovieClip>("boxx");
}
rt::MovieClip& gauge(zt::GameHarness& game) {
  return *statusBar(game).child<rt::MovieClip>("wptimer");
}

// A fight on level 2 frozen at once (no section but the display and the hints moves anything),
// with the free fight handed over: the display's own steps, whatever the other sections do.
shell::MainTimeline& frozenFight(zt::GameHarness& game) {
  auto& hub = zt::startFight(game, 2);
  game.script([&] {
    hub.act = 1;  // stands in for the level's hand-over
    hub.pausedd = 2;
  });
  return hub;
}

TEST(StatusDisplayRule, BarFramesAreTheEnergyInTenthsOnFrames1To10) {
  struct Case {
    double energy;
    std::optional<int> frame;
  };
  const std::vector<Case> cases = {
      {100, 10},
      {45, 5},
      {44, 4},
      {40, 4},
      {4, 1},  // below 5 the nearest frame, 1
      {-30, 1},
      {250, 10},                // out of the bar: the nearest frames
      {rt::NaN, std::nullopt},  // the bar keeps its frame
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    EXPECT_EQ(fight::energyBarFrame(c.energy), c.frame);
  }
}

TEST(StatusDisplayRule, TheGaugeFrameIsTheTimeLeftInPercent) {
  struct Case {
    double left, full;
    std::optional<int> frame;
  };
  const std::vector<Case> cases = {
      {375, 750, 50},
      {750, 750, 100},
      {3, 750, 1},
      {0, 750, 1},
      {5, 0, 100},           // no full time: the nearest frame
      {0, 0, std::nullopt},  // 0 of 0 is no number: the frame stays
      {rt::NaN, 750, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " of " << c.full);
    EXPECT_EQ(fight::itemGaugeFrame(c.left, c.full), c.frame);
  }
}

// The camera icon shows during the running introduction, the status bar during the running free
// fight; a frozen fight shows neither.
TEST(StatusDisplay, CameraIconAndStatusBarFollowThePhaseAndHideWhileFrozen) {
  struct Case {
    double act, pausedd;
    bool icon, bar;
  };
  const std::vector<Case> cases = {{0, 1, true, false},
                                   {1, 1, false, true},
                                   {1, 2, false, false},
                                   {0, 2, false, false},
                                   {2, 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "act " << c.act << ", pausedd " << c.pausedd);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 2);
    zt::holdFinger(game);
    game.script([&] {
      hub.act = c.act;
      hub.pausedd = c.pausedd;
    });
    game.step();
    EXPECT_EQ(zt::overlay(game).camicon->visible(), c.icon);
    EXPECT_EQ(statusBar(game).visible(), c.bar);
  }
}

// Scripted damage in running frames (the hub written as the enemy's and the finger's damage
// steps would): each bar's fill closes a tenth of its gap a frame and shows the energy's frame
// at once.
TEST(StatusDisplay, TheBarsEaseTowardTheEnergiesAndShowTheirFrames) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game);
  game.script([&] { hub.act = 1; });
  game.step();
  EXPECT_EQ(barFill(game, "energy_1").x(), 283);
  EXPECT_EQ(barFill(game, "energy_1").currentFrame(), 10);

  game.script([&] {
    hub.enemyEnergy = 40;
    hub.energy = 45;
  });
  game.step();
  EXPECT_NEAR(barFill(game, "energy_1").x(), 266.02, 1e-9);  // 283 + (113.2 - 283) x 0.1
  EXPECT_EQ(barFill(game, "energy_1").currentFrame(), 4);
  EXPECT_EQ(barFill(game, "energy_2").currentFrame(), 5);  // 45: 4.5 rounds up

  game.script([&] {
    hub.energy = 44;
    hub.pausedd = 2;  // the display runs on while frozen, the damage steps do not
  });
  game.step(150);
  EXPECT_NEAR(barFill(game, "energy_1").x(), 113.2, 1e-3);
  EXPECT_NEAR(barFill(game, "energy_2").x(), 124.52, 1e-3);
  EXPECT_EQ(barFill(game, "energy_2").currentFrame(), 4);
}

// The real damage steps: a hit on the finger and the finger's blows on the enemy lower the
// energies, and the bars show the frames of what the steps left.
TEST(StatusDisplay, TheBarsFollowTheFightsOwnDamageSteps) {
  zt::GameHarness game;
  zt::withoutLevelScripts(game);
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game);
  game.script([&] { hub.act = 1; });  // stands in for the level's hand-over
  game.step();
  const double fingerBefore = hub.energy;
  const double enemyBefore = hub.enemyEnergy;
  game.script([&] { hub.hited = 20; });
  game.step(2);
  ASSERT_LT(hub.energy, fingerBefore);
  EXPECT_EQ(barFill(game, "energy_2").currentFrame(), *fight::energyBarFrame(hub.energy));

  // Grabbed on touching the enemy, the finger shakes itself free with swipes, which costs the
  // enemy energy.
  auto& world = zt::world(game);
  const double x = world.x() + world.enemy->x();
  const double y = world.y() + world.enemy->y() - 40;
  for (int frame = 0; frame < 60 && hub.enemyEnergy == enemyBefore; ++frame) {
    zt::holdFinger(game, frame % 2 == 1 ? x + 30 : x, y);
    game.step();
  }
  ASSERT_LT(hub.enemyEnergy, enemyBefore);
  game.step();
  EXPECT_EQ(barFill(game, "energy_1").currentFrame(), *fight::energyBarFrame(hub.enemyEnergy));
}

TEST(StatusDisplay, EnergiesOutsideTheBarShowItsNearestFrames) {
  zt::GameHarness game;
  auto& hub = frozenFight(game);
  game.script([&] {
    hub.enemyEnergy = -20;  // a blow past the last energy
    hub.energy = 150;
  });
  game.step();
  EXPECT_EQ(barFill(game, "energy_1").currentFrame(), 1);
  EXPECT_EQ(barFill(game, "energy_2").currentFrame(), 10);
  game.script([&] { hub.enemyEnergy = rt::NaN; });
  game.step();
  EXPECT_EQ(barFill(game, "energy_1").currentFrame(), 1);  // kept
  EXPECT_TRUE(std::isfinite(barFill(game, "energy_1").x()));
}

// Items 3 to 6: the gauge at the bar's end counts the item's time without its needle; no item or
// items 1 and 2: the full gauge with its needle rides on the finger's bar; no item hides it.
TEST(StatusDisplay, TheItemGaugeCountsAnItemsTimeOrRidesOnTheFingersBar) {
  zt::GameHarness game;
  auto& hub = frozenFight(game);
  rt::MovieClip& timer = gauge(game);
  game.script([&] {
    hub.wp = 4;  // the Machine Gun, as the finger's item step leaves it
    hub.wpTimerAtStart = 750;
    hub.wpTimer = 375;
  });
  game.step();
  EXPECT_TRUE(timer.visible());
  EXPECT_EQ(timer.currentFrame(), 50);
  EXPECT_EQ(timer.x(), 755);
  EXPECT_EQ(timer.y(), 118);
  EXPECT_FALSE(timer.child("pointe")->visible());

  game.script([&] {
    hub.wp = 2;  // the Red Pill
    hub.energy = 50;
  });
  game.step();
  EXPECT_DOUBLE_EQ(timer.x(), 755 + (715 - 139.5 - 755) * 0.1);
  EXPECT_EQ(timer.currentFrame(), 100);
  EXPECT_TRUE(timer.child("pointe")->visible());
  game.step(150);
  EXPECT_NEAR(timer.x(), 575.5, 1e-3);  // 715 - 50 x 2.79

  game.script([&] { hub.wp = 0; });
  game.step();
  EXPECT_FALSE(timer.visible());
}

// A full flash fades by a tenth a frame, frozen or not, and stops at nothing.
TEST(StatusDisplay, TheBloodLayerFadesByATenthAlsoWhileFrozen) {
  zt::GameHarness game;
  auto& hub = frozenFight(game);
  rt::MovieClip& blood = *zt::overlay(game).blood;
  game.script([&] { blood.setAlpha(1); });
  game.step();
  EXPECT_NEAR(blood.alpha(), 0.9, 1e-9);
  game.step(4);
  EXPECT_NEAR(blood.alpha(), 0.5, 1e-9);
  EXPECT_EQ(hub.pausedd, 2);
  game.step(6);
  EXPECT_LE(blood.alpha(), 1e-9);
  double faded = blood.alpha();
  game.step(5);
  EXPECT_EQ(blood.alpha(), faded);
}

// The blood layer reads as a soft red vignette: drawn at full strength it tints the stage's
// edges and barely the centre, with no hard band between. The tint's strength at a pixel is
// measured against the same frame drawn without it.
TEST(StatusDisplay, TheBloodLayerIsASoftRedVignette) {
  zt::GameHarness game;
  frozenFight(game);
  rt::MovieClip& blood = *zt::overlay(game).blood;
  game.script([&] { blood.setAlpha(0); });
  auto clear = zt::shootStage(game);
  game.script([&] { blood.setAlpha(1); });
  auto tinted = zt::shootStage(game);

  // The layer's opacity at (x, 240), from the channel that red changes most; none where the
  // stage is too close to red to tell.
  const zt::Rgb red{176, 16, 26};
  auto opacity = [&](int x) -> std::optional<double> {
    zt::Rgb before = clear->at(x, 240), after = tinted->at(x, 240);
    int channels[3][3] = {
        {before.r, after.r, red.r}, {before.g, after.g, red.g}, {before.b, after.b, red.b}};
    int* best = channels[0];
    for (auto& c : channels)
      if (std::abs(c[2] - c[0]) > std::abs(best[2] - best[0])) best = c;
    if (std::abs(best[2] - best[0]) < 60) return std::nullopt;
    return double(best[1] - best[0]) / (best[2] - best[0]);
  };
  std::optional<double> edge = opacity(2), centre = opacity(398);
  ASSERT_TRUE(edge && centre);
  EXPECT_GE(*edge, 0.3);
  EXPECT_LE(*centre, 0.12);
  std::optional<double> last;
  for (int x = 0; x < 400; ++x) {
    std::optional<double> here = opacity(x);
    if (here && last) {
      EXPECT_LE(std::abs(*here - *last), 0.15) << "a hard step at x " << x;
    }
    last = here;
  }
}

// The enemy speaks from 45 units above its stage position; the bubble closes a fifth of its gap
// a frame and turns its tail once past the middle; without a message it is parked and hidden.
TEST(StatusDisplay, TheSpeechBubbleFollowsItsSpeakerAndTurnsPastTheMiddle) {
  zt::GameHarness game;
  auto& hub = frozenFight(game);
  rt::MovieClip& bubble = *zt::overlay(game).bulle;
  game.script([&] {
    hub.bulleMsg = 3;  // written by a level script
    hub.bulleWho = 2;
    hub.cnt->setX(-20);
    hub.cnt->setY(10);
    hub.cnt->enemy->setX(500);
    hub.cnt->enemy->setY(300);
  });
  game.step();
  EXPECT_EQ(hub.bulleSx, 480);
  EXPECT_EQ(hub.bulleSy, 265);
  EXPECT_DOUBLE_EQ(bubble.x(), 416);
  EXPECT_DOUBLE_EQ(bubble.y(), 245);
  EXPECT_EQ(bubble.currentFrame(), 2);
  EXPECT_EQ(bubble.child<rt::MovieClip>("boxx")->currentFrame(), 3);
  EXPECT_FALSE(bubble.visible());  // frozen

  zt::holdFinger(game, 200, 300);
  game.script([&] {
    hub.pausedd = 1;
    hub.bulleWho = 1;  // the finger speaks from its last touch
    hub.lastPosiX = 100;
    hub.lastPosiY = 200;
  });
  game.step();
  EXPECT_TRUE(bubble.visible());
  game.step(60);
  EXPECT_NEAR(bubble.x(), hub.lastPosiX, 1e-3);
  EXPECT_EQ(bubble.currentFrame(), 1);

  game.script([&] { hub.bulleMsg = 0; });
  game.step();
  EXPECT_FALSE(bubble.visible());
  EXPECT_EQ(bubble.x(), 400);
  EXPECT_EQ(bubble.y(), 240);
}

}  // namespace
