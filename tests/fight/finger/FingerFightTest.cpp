#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "fight/FightHub.h"
#include "shell/PlayerRecord.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

// Whole fight frames on level 1 against the enemy itself (its grab, its damage, its poses); the
// enemy holds its fire and its grenades so that nothing but the finger hurts it or moves it.
struct Duel {
  zt::FingerFight fight;
  shell::MainTimeline& hub = fight.hub;
  zt::GameHarness& game = fight.game;
  fight::Enemy_Mc& enemy = fight.enemy();

  Duel() {
    game.script([&] {
      hub.attackingTimer = 1e9;
      hub.grenadeTimer = 1e9;
    });
    fight.freeFight();
    game.step();  // a first free frame: the enemy's sound flags are set from it on
  }
  // Item n in the record (one of it) and asked for, as the pause panel's item list asks.
  void give(double n) {
    hub.userVars->set(shell::key::wp_n(n), 1);
    game.script([&] { hub.wpNew = n; });
  }
  int blows() {
    return fight.effectsPlayed(48) + fight.effectsPlayed(50) + fight.effectsPlayed(52);
  }
  // The energy the enemy has left after hits of these strengths.
  double enemyEnergyAfter(double strengths) { return 100 - strengths * hub.enemyDegat; }
};

// The finger touches the enemy and is grabbed, shakes itself free in 40 frames of swipes (which
// knocks the enemy down, dazed under its stars), bashes the knocked enemy with a swipe into it,
// then dies of scripted hits into the dead page.
TEST(FingerFight, IsGrabbedShakesFreeBashesAndDies) {
  Duel duel;
  auto& hub = duel.hub;
  auto& game = duel.game;
  duel.fight.touchWorld(duel.enemy.x(), duel.enemy.y() - 40);
  game.step();
  ASSERT_EQ(hub.clipped, 2);
  EXPECT_EQ(duel.fight.effectsPlayed(90), 1);

  // Swipes of 30 a frame: the hold gives in the 40th; a shake-off sound every 16 frames.
  double x = hub.lastPosiX;
  double y = hub.lastPosiY;
  for (int frame = 1; frame <= 40; ++frame) {
    EXPECT_EQ(hub.clipped, 2) << frame;
    zt::holdFinger(game, frame % 2 == 1 ? x + 30 : x, y);
    game.step();
    if (hub.clipped == 2) {
      EXPECT_EQ(duel.enemy.x(), duel.fight.finger().x()) << frame;
    }
  }
  EXPECT_EQ(hub.clipped, 1);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, duel.enemyEnergyAfter(15));
  EXPECT_EQ(duel.fight.effectsPlayed(22) + duel.fight.effectsPlayed(24) +
                duel.fight.effectsPlayed(26) + duel.fight.effectsPlayed(28),
            2);
  EXPECT_EQ(duel.fight.world().stars->currentFrame(), 2);

  // Thrown at twice the swipe, it slides along the ground. The finger waits out of reach till
  // the wait after the last contact is over, then swipes into it by 65.
  ASSERT_TRUE(game.stepUntil([&] { return std::abs(hub.speedX) < 5; }, 100));
  auto enemyOnStage = [&] {
    return std::pair{duel.fight.world().x() + duel.enemy.x(),
                     duel.fight.world().y() + duel.enemy.y()};
  };
  auto [ex, ey] = enemyOnStage();
  for (int i = 0; i < 11; ++i) {
    std::tie(ex, ey) = enemyOnStage();
    zt::holdFinger(game, ex - 130, ey - 20);
    game.step();
  }
  ASSERT_EQ(hub.knocked, 2);
  ASSERT_EQ(hub.bashTimer, 0);
  EXPECT_EQ(duel.blows(), 0);
  std::tie(ex, ey) = enemyOnStage();
  zt::holdFinger(game, ex - 65, ey - 20);
  game.step();
  std::tie(ex, ey) = enemyOnStage();
  zt::holdFinger(game, ex, ey - 20);
  game.step();
  EXPECT_EQ(duel.blows(), 1);
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, duel.enemyEnergyAfter(15 + 5));
  EXPECT_EQ(duel.fight.world().blast->currentFrame(), 2);
  EXPECT_EQ(hub.bashTimer, 10);

  // Scripted hits of 20 (22 of energy each on level 1, Normal) until the finger dies.
  for (int i = 0; i < 10 && hub.act != 3; ++i) {
    game.script([&] { hub.hited = 20; });
    game.step();
  }
  EXPECT_EQ(hub.act, 3);
  EXPECT_LE(hub.energy, 0);
  game.step(152);
  EXPECT_EQ(hub.gotoPlace, 2);  // the sub menu's "You're dead"
}

// The chopsticks pick the enemy up by its middle: it shows its pinched pose, whose clip follows
// the hold's progress; thrown in the 50th frame it loses 25 x its factor and lies knocked down,
// and its section marks the hold's start and end (effects 148 and 150).
TEST(FingerFight, TheChopsticksPinchAndThrowTheEnemy) {
  Duel duel;
  auto& hub = duel.hub;
  auto& game = duel.game;
  // The tips (100 to the finger's left) on the enemy's middle (45 above its origin).
  duel.fight.touchWorld(duel.enemy.x() + 100, duel.enemy.y() - 45);
  duel.give(6);
  game.step();  // the take, and the pick-up
  ASSERT_EQ(hub.wp, 6);
  ASSERT_EQ(hub.bagetteTaken, 2);
  EXPECT_EQ(duel.fight.effectsPlayed(148), 1);
  rt::MovieClip& anims = *duel.enemy.anims;
  for (int frame = 1; frame <= 49; ++frame) {
    game.step();
    ASSERT_EQ(anims.currentFrame(), 53) << frame;
    EXPECT_EQ(anims.child<rt::MovieClip>("boxx_53")->currentFrame(), 1 + 2 * frame);
    EXPECT_EQ(hub.knocked, 1);
  }
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, 100);
  game.step();  // the 50th: the throw
  EXPECT_EQ(duel.fight.effectsPlayed(146), 1);
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, duel.enemyEnergyAfter(25));
  EXPECT_EQ(hub.knocked, 2);
  game.step(4);
  EXPECT_EQ(duel.fight.effectsPlayed(150), 0);
  game.step();  // the 55th: the chopsticks let go
  EXPECT_EQ(hub.bagetteTaken, 1);
  EXPECT_EQ(duel.fight.effectsPlayed(150), 1);
  EXPECT_EQ(anims.currentFrame(), 8);  // knocked down
  EXPECT_EQ(duel.fight.world().stars->currentFrame(), 2);
}

// The Electricity against the enemy's own drain of the charge: held still within 80, the enemy
// loses 0.9 x its factor every contact frame, the charge's start sounds once, and the first
// shock throws it in the 30th frame.
TEST(FingerFight, TheElectricityShocksTheEnemyInThe30thFrame) {
  Duel duel;
  auto& hub = duel.hub;
  auto& game = duel.game;
  duel.fight.touchWorld(duel.enemy.x(), duel.enemy.y() - 70);
  duel.give(5);
  game.step();  // the take, and the first contact
  ASSERT_EQ(hub.wp, 5);
  for (int frame = 2; frame <= 29; ++frame) {
    game.step();
    ASSERT_EQ(duel.fight.effectsPlayed(36), 0) << frame;
  }
  EXPECT_EQ(hub.clipped, 1);  // no grab while charged
  EXPECT_EQ(duel.fight.effectsPlayed(142), 1);
  EXPECT_NEAR(hub.enemyEnergy, duel.enemyEnergyAfter(29 * 0.9), 1e-9);
  game.step();
  EXPECT_EQ(duel.fight.effectsPlayed(36), 1);
  EXPECT_NEAR(hub.enemyEnergy, duel.enemyEnergyAfter(30 * 0.9), 1e-9);
  EXPECT_GE(std::abs(hub.speedX), 40);
}

}  // namespace
