#include <gtest/gtest.h>

#include <vector>

#include "fight/Pool.h"
#include "fight/enemy/Projectiles.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

using fight::PoolItem;

// The finger's hit shape is a disc of radius 24 around its origin, at (600, 150) in these
// fights (the world container at rest at 0, 0). The enemy's own shots are held off.
void noShots(zt::GameHarness& game) {
  game.script([&] { game.hub().attackingTimer = 1e9; });
}

// A bullet 40 left of the finger flying right at 30 a frame: inside its hit shape next frame.
void fireAtTheFinger(zt::GameHarness& game, double timer = 100) {
  auto& hub = game.hub();
  zt::launch(game, hub.cnt->b, hub.bullet_nb, 560, 150, 30, 0, timer);
}

// The strongest request wins: one bullet asks 0.2 on level 1, three pellets hitting in one
// frame ask 10 (not 30) on level 3, and on level 7 the bullet vanishes without damage.
TEST(EnemyBullets, ABulletReachingTheFingerRaisesHitedToTheLevelsStrength) {
  struct Case {
    double lvl, bullets, hited;
  };
  for (const Case& c : {Case{1, 1, 0.2}, Case{3, 3, 10}, Case{7, 1, 0}}) {
    SCOPED_TRACE(c.lvl);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, c.lvl);
    noShots(game);
    for (int i = 0; i < c.bullets; ++i) fireAtTheFinger(game);
    zt::stepUntouched(game, 1);
    EXPECT_EQ(hub.hited, c.hited);
    for (int i = 0; i < c.bullets; ++i) {
      auto& bullet = *hub.cnt->b[i];
      EXPECT_EQ(bullet.currentFrame(), 1);
      EXPECT_EQ(bullet.p1x, 590);
      EXPECT_EQ(bullet.p1y, 150);
    }
  }
}

// A request already higher stays; a bullet whose timer runs out in the frame it touches still
// hits; one that misses flies on for 101 frames and ages its streak up to 20.
TEST(EnemyBullets, ExpiryStillHitsAndAMissFliesItsTimerOut) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  noShots(game);
  fireAtTheFinger(game, 0);
  // The finger takes a pending hit before the bullets fly: the bullet's step is run by itself.
  game.script([&] {
    hub.hited = 5;
    fight::enemyBulletStep(hub, *hub.cnt->b[0]);
  });
  EXPECT_EQ(hub.hited, 5);
  EXPECT_EQ(hub.cnt->b[0]->currentFrame(), 1);

  game.script([&] { hub.hited = 0; });
  zt::launch(game, hub.cnt->b, hub.bullet_nb, 0, 0, 1, 0);
  auto& miss = *hub.cnt->b[1];
  zt::stepUntouched(game, 100);
  EXPECT_EQ(miss.currentFrame(), 2);
  EXPECT_EQ(miss.timer, 0);
  EXPECT_EQ(miss.aa, 20);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(miss.currentFrame(), 1);
  EXPECT_EQ(miss.x(), 101);
  EXPECT_EQ(hub.hited, 0);
}

// A turret bullet exactly 50 from the enemy's origin hits (6, for the enemy's next damage
// step); at 51 it flies on.
TEST(TurretBullets, HitTheEnemyWithin50) {
  for (double gap : {50.0, 51.0}) {
    SCOPED_TRACE(gap);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, 4);
    noShots(game);
    // The enemy stands at (250, 400); the bullet comes from the right at 10 a frame.
    zt::launch(game, hub.cnt->tb, hub.turretbullet_nb, 250 + gap + 10, 400, -10, 0);
    zt::stepUntouched(game, 1);
    auto& bullet = *hub.cnt->tb[0];
    EXPECT_EQ(bullet.currentFrame(), gap <= 50 ? 1 : 2);
    EXPECT_EQ(hub.enemyHited, gap <= 50 ? 6 : 0);
  }
}

// A shell thrown upward slows by a tenth, turns over at 1, falls a tenth faster each frame up
// to 15, and goes idle on the first frame it is below the view's bottom edge.
TEST(Shells, FlySpinFallAndLeaveTheView) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  noShots(game);
  game.script([&] {
    fight::take(hub.cnt->d, hub.douille_nb, [&](PoolItem& shell) {
      shell.setX(400);
      shell.setY(300);
      shell.setRotation(0);
      shell.speedX = 10;
      shell.speedY = -2;
      shell.speedR = 10;
    });
  });
  auto& shell = *hub.cnt->d[0];
  zt::stepUntouched(game, 1);
  EXPECT_EQ(shell.x(), 410);
  EXPECT_EQ(shell.y(), 298);
  EXPECT_EQ(shell.rotation(), 10);
  EXPECT_DOUBLE_EQ(shell.speedY, -1.8);
  EXPECT_DOUBLE_EQ(shell.speedX, 9.5);
  EXPECT_DOUBLE_EQ(shell.speedR, 9.8);
  double lastY = shell.y();
  ASSERT_TRUE(game.stepUntil(
      [&] {
        hub.pauseReleaseTimer = 150;
        if (shell.currentFrame() == 1) return true;
        lastY = shell.y();
        return false;
      },
      100));
  EXPECT_LE(lastY, 480);
  EXPECT_GT(shell.y(), 480);
  EXPECT_EQ(shell.speedY, 15);
}

// Frozen, nothing flies and no timer runs.
TEST(EnemyBullets, NothingMovesWhileTheFightIsFrozen) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  noShots(game);
  fireAtTheFinger(game);
  game.script([&] { hub.pausedd = 2; });
  game.step(5);
  auto& bullet = *hub.cnt->b[0];
  EXPECT_EQ(bullet.x(), 560);
  EXPECT_EQ(bullet.timer, 100);
  EXPECT_EQ(hub.hited, 0);
}

}  // namespace
