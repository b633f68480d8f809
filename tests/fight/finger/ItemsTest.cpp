#include <gtest/gtest.h>

#include <vector>

#include "fight/FightHub.h"
#include "shell/PlayerRecord.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

namespace key = shell::key;
using zt::ItemFight;
using zt::ItemInUse;

// Through the fight frame: each item acts in exactly as many frames as its full time, counting
// the take frame, and is dropped in the frame after; one is taken from the stock. The item clip
// shows the item from the frame after the take, and nothing once it is dropped.
TEST(Items, EachItemActsExactlyItsDurationAndCostsOneFromTheStock) {
  const std::vector<double> durations = {150, 150, 750, 750, 750, 750};
  for (double n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ItemFight items(n);
    // The weapons hurt the enemy: it must not fall (act 2 stops the countdown) before the end.
    items.fight.game.script([&] { items.hub.enemyEnergy = 1e9; });
    items.request(n);
    items.fight.game.step();
    EXPECT_EQ(items.hub.wp, n);
    EXPECT_EQ(items.hub.wpTimerAtStart, durations[n - 1]);
    EXPECT_EQ(items.weapons().currentFrame(), 10);  // the take frame still shows no item
    EXPECT_EQ(items.stock(n), 1);
    int framesInUse = 1;
    while (items.hub.wp == n && framesInUse < 1000) {
      items.fight.game.step();
      if (items.hub.wp == n) {
        ++framesInUse;
        ASSERT_EQ(items.weapons().currentFrame(), 10 + n);
      }
    }
    EXPECT_EQ(framesInUse, durations[n - 1]);
    EXPECT_EQ(items.hub.wp, 0);
    EXPECT_EQ(items.hub.pausedd, 1);  // the fight ran throughout
    items.fight.game.step();
    EXPECT_EQ(items.weapons().currentFrame(), 10);
    EXPECT_EQ(items.stock(n), 1);
  }
}

// Asking for the item in use changes nothing: no stock taken, the time left runs on. Another
// item replaces it with its own full time (the first one's stock stays spent).
TEST(Items, TheSameItemAgainTakesNoStockAndAnotherReplacesIt) {
  ItemFight items(3);
  items.hub.userVars->set(key::wp_n(4), 1);
  items.request(3);
  items.fight.game.step(100);
  EXPECT_EQ(items.hub.wpTimer, 650);
  items.request(3);
  items.fight.game.step();
  EXPECT_EQ(items.hub.wpTimer, 649);
  EXPECT_EQ(items.stock(3), 1);
  EXPECT_EQ(items.hub.wpNew, 0);

  items.request(4);
  items.fight.game.step();
  EXPECT_EQ(items.hub.wp, 4);
  EXPECT_EQ(items.hub.wpTimer, 749);
  EXPECT_EQ(items.stock(4), 0);
  EXPECT_EQ(items.stock(3), 1);
}

// Outside the free fight the item clip shows frame 1, the countdown stands still and a request
// waits: the stock is lowered only when the free fight takes it.
TEST(Items, OutsideTheFreeFightEverythingWaits) {
  ItemFight items(3);
  items.hub.userVars->set(key::wp_n(2), 2);
  items.request(3);
  items.fight.game.step(10);
  items.fight.game.script([&] {
    items.hub.act = 2;
    items.hub.wpNew = 2;
  });
  items.fight.game.step(20);
  EXPECT_EQ(items.weapons().currentFrame(), 1);
  EXPECT_EQ(items.hub.wp, 3);
  EXPECT_EQ(items.hub.wpTimer, 740);
  EXPECT_EQ(items.stock(2), 2);
  items.fight.freeFight();
  items.fight.game.step();
  EXPECT_EQ(items.hub.wp, 2);
  EXPECT_EQ(items.stock(2), 1);
}

// Only an item in stock is taken, and the stock never goes below 0: a record without the count,
// or with less than 1, drops the request with a warning. A count stored as text is a number.
TEST(Items, OnlyAnItemInStockIsTaken) {
  struct Case {
    rt::Value stock;
    bool taken;
    double after;  // the record's count afterwards, NaN: still missing
  };
  const std::vector<Case> cases = {
      {rt::Value(1), true, 0},       {rt::Value("3"), true, 2},
      {rt::Value(0), false, 0},      {rt::Value(0.5), false, 0.5},
      {rt::Value(-2), false, -2},    {rt::Value("lots"), false, rt::NaN},
      {rt::Value(), false, rt::NaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock.toString());
    ItemFight items(5, c.stock);
    if (c.stock.isUndefined()) items.hub.userVars->remove(key::wp_n(5));
    items.request(5);
    items.fight.game.step();
    EXPECT_EQ(items.hub.wp, c.taken ? 5 : 0);
    EXPECT_EQ(items.hub.wpNew, c.taken ? 5 : 0);  // a taken request clears the next frame
    if (std::isnan(c.after)) {
      EXPECT_TRUE(std::isnan(items.stock(5)));
    } else {
      EXPECT_EQ(items.stock(5), c.after);
    }
    EXPECT_EQ(items.fight.game.warningLines().size(), c.taken ? 0u : 1u);
  }
}

// The Red Pill and the Plaster put the item gauge onto the finger's energy bar at once.
TEST(Items, APillPutsTheGaugeOnTheEnergyBar) {
  ItemFight items(2);
  items.fight.game.script([&] { items.hub.energy = 50; });
  items.request(2);
  items.fight.game.step();
  auto& gauge = *zt::overlay(items.fight.game).statusBar->child<rt::MovieClip>("wptimer");
  EXPECT_DOUBLE_EQ(gauge.x(), 715 - 50 * 2.79);
  EXPECT_EQ(items.hub.energy, 100);  // the pill at once
}

// The Red Pill holds the energy at 100 before the frame's hit is taken, which lowers it until
// the next frame.
TEST(Items, TheRedPillRestoresTheEnergyEveryFrame) {
  ItemInUse pill(2);
  pill.fight.game.script([&] { pill.hub.hited = 10; });
  pill.fight.game.script([&] { pill.hub.fingerSection(); });
  EXPECT_NEAR(pill.hub.energy, 100 - 11, 1e-9);
  pill.fight.game.script([&] { pill.hub.fingerSection(); });
  EXPECT_EQ(pill.hub.energy, 100);
}

// The Riot Shield frees a held finger, turns toward the enemy from the frame after the take (no
// frame is lost to the shield's absence in the take frame) and turns a hit into a spark and a
// shake, without damage, blood or vibration.
TEST(Items, TheRiotShieldFacesTheEnemyAndAbsorbsHits) {
  ItemInUse shield(3);
  auto& hub = shield.hub;
  EXPECT_EQ(hub.wp, 3);
  EXPECT_FALSE(shield.fight.game.log().contains("has no child \"boxx_3\""));

  shield.fight.game.script([&] { hub.clipped = 2; });
  shield.fight.fingerFrame();
  EXPECT_EQ(hub.clipped, 1);
  rt::MovieClip& plate = *shield.weapons().boxx_3;
  EXPECT_DOUBLE_EQ(plate.rotation(), 180);  // the enemy 100 to the left
  shield.fight.placeEnemy(500, 400);
  shield.fight.fingerFrame();
  EXPECT_DOUBLE_EQ(plate.rotation(), 45);
  shield.fight.placeEnemy(400, 300);  // on the finger: no angle, the shield stays
  shield.fight.fingerFrame();
  EXPECT_DOUBLE_EQ(plate.rotation(), 45);

  shield.fight.game.script([&] { hub.hited = 20; });
  shield.fight.fingerFrame();
  fight::PoolItem& spark = *shield.fight.world().spark[0];
  EXPECT_EQ(spark.currentFrame(), 2);
  EXPECT_EQ(spark.x(), 400);
  EXPECT_EQ(spark.y(), 300);
  EXPECT_EQ(hub.spark_nb, 2);
  EXPECT_EQ(hub.shake, 60);
  EXPECT_EQ(hub.hited, 0);
  EXPECT_EQ(hub.energy, 100);
  EXPECT_EQ(hub.blood_nb, 1);
  EXPECT_TRUE(shield.fight.vibrations().empty());
}

}  // namespace
