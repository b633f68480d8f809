#include <gtest/gtest.h>

#include <cmath>

#include "fight/objects/ObjectSteps.h"
#include "shell/PlayerRecord.h"
#include "tests/fight/objects/ObjectTestSupport.h"

namespace {

using fight::PoolItem;

// The road of one grenade in a level-2 fight with the finger held: thrown (as the enemy throws),
// it flies up, falls, bounces on the ground, burns its 150-frame fuse and explodes on the 151st
// running frame; the explosion hurts the finger within 200 and shakes the screen; the grenade
// drops onto the floor, leaves its mark and throws up five pieces of kind 1, which fall and
// settle on the ground.
TEST(Grenades, OnLevel2AGrenadeBouncesExplodesHurtsTheFingerAndLeavesAMarkAndDebris) {
  zt::GameHarness game;
  zt::withoutLevelScripts(game);  // level 2's opening pins debris pieces to the enemy
  auto& hub = zt::startFight(game, 2);
  auto& world = zt::world(game);
  zt::holdFinger(game, 400, 330);
  game.step();
  // About 150 from where the grenade comes down (near x 540 on the ground); the finger section
  // (when there is one) keeps the finger at the pointer, about as near.
  game.script([&] {
    world.finger->setX(400);
    world.finger->setY(330);
  });
  double brokenBefore = hub.record().number(shell::key::objectsBroken);

  PoolItem& grenade = zt::throwGrenade(game, 300, 300, 12, -20);
  EXPECT_EQ(hub.grenade_nb, 2);
  bool bounced = false;
  double lastSpeedY = grenade.speedY;
  for (int frame = 1; frame <= 150; ++frame) {
    game.step();
    ASSERT_EQ(zt::phaseOf(grenade), 1) << "frame " << frame;
    bounced = bounced || (lastSpeedY > 5 && grenade.speedY < 0);
    lastSpeedY = grenade.speedY;
  }
  EXPECT_TRUE(bounced);
  EXPECT_EQ(grenade.timer, 0);
  EXPECT_EQ(world.explosion[0]->currentFrame(), 1);

  game.step();  // the 151st: the fuse is out
  ASSERT_EQ(zt::phaseOf(grenade), 2);
  PoolItem& explosion = *world.explosion[0];
  EXPECT_EQ(explosion.currentFrame(), 2);
  EXPECT_TRUE(explosion.visible());
  EXPECT_EQ(explosion.x(), grenade.x());
  EXPECT_EQ(explosion.y(), grenade.y());
  EXPECT_EQ(explosion.scaleX(), 2);
  EXPECT_EQ(grenade.rotation(), 0);
  EXPECT_EQ(hub.explosion_nb, 2);
  EXPECT_EQ(hub.hited, 20);  // taken by the finger's damage step next frame
  EXPECT_EQ(hub.shake, 44);  // 45, less the shake of this frame

  // The floor lies within one drop: the mark, and a request of five pieces from there.
  ASSERT_TRUE(game.stepUntil([&] { return zt::phaseOf(grenade) == 3; }, 4));
  EXPECT_EQ(grenade.currentFrame(), 2);
  EXPECT_TRUE(world.ground(2).hitTestPoint(grenade.p1x, grenade.p1y, true));
  EXPECT_EQ(hub.partsGo, 5);
  EXPECT_EQ(hub.partsGoTypee, 1);
  EXPECT_EQ(hub.partsGoPosiX, grenade.x());
  EXPECT_EQ(hub.partsGoPosiY, grenade.y());
  EXPECT_EQ(hub.partsGoSpeedY, -20);
  EXPECT_EQ(hub.partsGoScale, 4);
  game.step();
  EXPECT_EQ(zt::activeDebris(world), 3);
  game.step();
  EXPECT_EQ(zt::activeDebris(world), 5);
  EXPECT_EQ(hub.record().number(shell::key::objectsBroken), brokenBefore + 5);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(world.p[i]->boxx->currentFrame(), 11);
    EXPECT_NEAR(world.p[i]->scaleX(), 4, 0.25);
  }

  // They fall and settle on the ground (a grenade lying on the ground has sunk into it, so
  // the pieces that start deep in it land at once); the mark stays.
  game.step(300);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    PoolItem& piece = *world.p[i];
    EXPECT_EQ(piece.currentFrame(), 2);
    EXPECT_EQ(piece.speedY, 0);
    EXPECT_TRUE(world.ground(2).hitTestPoint(piece.p1x, piece.p1y, true));
  }
  EXPECT_EQ(zt::phaseOf(grenade), 3);
}

// An explosion hurts the finger within 200 of it, the edge included, unless a stronger hit is
// already asked for; every explosion sets the shake to 45.
TEST(Grenades, TheExplosionReachesTheFingerWithin200) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  auto& world = zt::world(game);
  struct Case {
    double distance;
    double hitedBefore;
    double hitedAfter;
  };
  for (Case c : {Case{199, 0, 20}, Case{200, 0, 20}, Case{200.5, 0, 0}, Case{201, 0, 0},
                 Case{150, 25, 25}, Case{150, 0.2, 20}}) {
    SCOPED_TRACE(c.distance);
    PoolItem& grenade = zt::throwGrenade(game, 400, 200, 0, 0);
    game.script([&] {
      grenade.timer = 0;
      world.finger->setX(400 + c.distance);
      world.finger->setY(200);
      hub.hited = c.hitedBefore;
      hub.shake = 80;
      fight::grenadeStep(hub, grenade);
    });
    EXPECT_EQ(zt::phaseOf(grenade), 2);
    EXPECT_EQ(hub.hited, c.hitedAfter);
    EXPECT_EQ(hub.shake, 45);
  }
  // Six explosions from a pool of three: the cursor went round twice.
  EXPECT_EQ(hub.explosion_nb, 1);
}

// In the ground only a fall faster than 5 bounces (lifted by 1.5 times its speed, thrown back at
// three tenths of it); a slower grenade sinks on, a tenth faster each frame.
TEST(Grenades, InTheGroundOnlyAFastFallBouncesASlowGrenadeSinksOn) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  auto& world = zt::world(game);
  struct Case {
    double speedY;
    double dy;  // the grenade's move in one step
    double speedYAfter;
  };
  // Speeds after the fall rule: 6 becomes 6.6 (bounces), 3 becomes 3.3 (sinks).
  for (Case c : {Case{6, 6 - 6.6 * 1.5, 6.6 * -0.3}, Case{3, 3, 3.3}}) {
    SCOPED_TRACE(c.speedY);
    PoolItem& grenade = zt::throwGrenade(game, 400, 450, 0, c.speedY);
    game.script([&] {
      world.setX(0);
      world.setY(0);
      fight::grenadeStep(hub, grenade);
    });
    EXPECT_NEAR(grenade.y(), 450 + c.dy, 1e-9);
    EXPECT_NEAR(grenade.speedY, c.speedYAfter, 1e-9);
    EXPECT_EQ(grenade.timer, 149);
  }
}

// With no ground within 200 below it, an exploded grenade drops 50 to 70 a frame and is gone
// (idle) after three or four drops, without a mark or debris.
TEST(Grenades, OverAGapAnExplodedGrenadeVanishesWithoutAMark) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game, 400, 240);
  zt::removeGround(game);
  PoolItem& grenade = zt::throwGrenade(game, 400, 100, 0, 0);
  game.script([&] { grenade.timer = 0; });
  game.step();
  ASSERT_EQ(zt::phaseOf(grenade), 2);
  int drops = 0;
  while (grenade.currentFrame() == 2 && drops < 10) {
    game.step();
    ++drops;
    EXPECT_NE(zt::phaseOf(grenade), 3);
  }
  EXPECT_GE(drops, 3);
  EXPECT_LE(drops, 4);
  EXPECT_FALSE(grenade.visible());
  EXPECT_EQ(hub.partsGo, 0);
}

// Grenades fly only on levels 2 and 6, and only while the fight runs.
TEST(Grenades, StandStillOnOtherLevelsAndWhileTheFightIsFrozen) {
  for (double lvl : {1.0, 2.0}) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, lvl);
    zt::holdFinger(game, 400, 240);
    PoolItem& grenade = zt::throwGrenade(game, 300, 200, 5, -5);
    if (lvl == 2) game.script([&] { hub.pausedd = 2; });
    game.step(5);
    EXPECT_EQ(grenade.x(), 300);
    EXPECT_EQ(grenade.y(), 200);
    EXPECT_EQ(grenade.timer, 150);
    EXPECT_EQ(zt::phaseOf(grenade), 1);
  }
}

}  // namespace
