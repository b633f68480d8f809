#include <gtest/gtest.h>

#include <vector>

#include "fight/FightMath.h"
#include "fight/enemy/EnemyRules.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

// The enemy stands at (250, 400), its gun 45 above its feet; the finger at (600, 150), more than
// 300 away, so the enemy neither flees nor grabs.
constexpr double kGunY = 355;

// The shots by level: the first after the set-up's 15 frames, then one every pause + 1 frames,
// with the level's bullets, gunshot and shake, and a shell each.
TEST(EnemyShots, TheShotTableByLevel) {
  struct Row {
    double lvl, pause, bullets, gunshot, shake;
  };
  for (const Row& row : {Row{1, 4, 1, 54, 5}, Row{3, 120, 3, 56, 20}, Row{6, 2, 1, 64, 5}}) {
    SCOPED_TRACE(row.lvl);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, row.lvl);
    zt::stepUntouched(game, 15);
    EXPECT_EQ(zt::effectsPlayed(game, row.gunshot), 0);
    EXPECT_EQ(hub.attackingTimer, 0);
    zt::stepUntouched(game, 1);
    EXPECT_EQ(zt::effectsPlayed(game, row.gunshot), 1);
    EXPECT_EQ(hub.bullet_nb, 1 + row.bullets);
    EXPECT_EQ(hub.douille_nb, 2);
    EXPECT_EQ(hub.attackingShots, 49);
    EXPECT_EQ(hub.shake, row.shake - 1);  // raised by the shot, lowered by the frame's shake
    for (int i = 0; i < row.bullets; ++i) EXPECT_EQ(zt::world(game).b[i]->currentFrame(), 2);

    zt::stepUntouched(game, static_cast<long>(row.pause));
    EXPECT_EQ(zt::effectsPlayed(game, row.gunshot), 1);
    zt::stepUntouched(game, 1);
    EXPECT_EQ(zt::effectsPlayed(game, row.gunshot), 2);
    EXPECT_EQ(hub.attackingShots, 48);
  }
}

// Level 1 aims at the finger +-25 at random, the bullet starting at the gun and pointing at the
// finger; the shell flies out backward, spinning. Both move once in the frame they are taken.
TEST(EnemyShots, ABulletIsAimedAndAShellEjected) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  // Aim x +0, aim y +25; shell rotation 90, speeds -6.5, 5.5, spin -15.
  game.runtime().random().script({0.5, 1 - 1e-12, 0.25, 0.5, 0.5, 0.5});
  zt::stepUntouched(game, 16);
  auto& bullet = *zt::world(game).b[0];
  fight::Velocity v = fight::bulletVelocity(600 - 250, 150 + 25 - kGunY, 1);
  EXPECT_NEAR(hub.distX, 350, 1e-9);
  EXPECT_NEAR(hub.distY, 150 + 25 - kGunY, 1e-6);
  EXPECT_NEAR(bullet.speedX, v.x, 1e-6);
  EXPECT_NEAR(bullet.speedY, v.y, 1e-6);
  EXPECT_NEAR(bullet.x(), 250 + v.x, 1e-6);
  EXPECT_NEAR(bullet.y(), kGunY + v.y, 1e-6);
  EXPECT_NEAR(bullet.rotation(), fight::angleFrom(250, kGunY, 600, 150), 1e-9);
  EXPECT_EQ(bullet.timer, 99);
  EXPECT_EQ(bullet.aa, 2);  // its streak grows a frame a frame

  auto& shell = *zt::world(game).d[0];
  EXPECT_EQ(shell.x(), 250 - 6.5);
  EXPECT_EQ(shell.y(), kGunY + 5.5);
  EXPECT_EQ(shell.rotation(), 90 - 15);
  EXPECT_NEAR(shell.speedX, -6.5 * 0.95, 1e-9);
  EXPECT_NEAR(shell.speedR, -15 * 0.98, 1e-9);
  EXPECT_NEAR(shell.speedY, 5.5 * 1.1, 1e-9);
}

// Levels 3 and 5 fire three pellets at the finger moved by -40, -20 and 0 on both axes.
TEST(EnemyShots, PelletsOnLevel3) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 3);
  zt::stepUntouched(game, 16);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    double offset = (i + 1) * 20 - 60;
    fight::Velocity v = fight::bulletVelocity(600 + offset - 250, 150 + offset - kGunY, 1);
    auto& pellet = *zt::world(game).b[i];
    EXPECT_NEAR(pellet.speedX, v.x, 1e-9);
    EXPECT_NEAR(pellet.speedY, v.y, 1e-9);
  }
  EXPECT_EQ(hub.ii, 4);  // the loop counter is the hub's
}

// A shot aimed at the muzzle itself flies straight ahead (the enemy faces left: the finger is
// not to its right) instead of dividing by zero.
TEST(EnemyShots, AnAimOnTheMuzzleFliesStraight) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 4);  // random aim, and no grabs of its own
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    finger.setX(250);
    finger.setY(kGunY);
  });
  zt::stepUntouched(game, 15);
  game.runtime().random().script({0.5, 0.5});  // aim at the finger itself
  zt::stepUntouched(game, 1);
  auto& bullet = *zt::world(game).b[0];
  EXPECT_EQ(hub.distTot, 0);
  EXPECT_EQ(bullet.speedX, -50);
  EXPECT_EQ(bullet.speedY, 0);
  EXPECT_EQ(bullet.x(), 200);
}

// The shot that empties the magazine still fires, then the enemy reloads: the next shot comes
// 110 frames later than it would have (level 1: 5 frames apart, so 115).
TEST(EnemyShots, TheMagazineEmptiesAndTheEnemyReloads) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  game.script([&] { hub.attackingShots = 1; });
  zt::stepUntouched(game, 16);
  EXPECT_EQ(zt::effectsPlayed(game, 54), 1);
  EXPECT_EQ(hub.reloading, 2);
  EXPECT_EQ(hub.attackingShots, 50);
  EXPECT_EQ(hub.reloadingTimer, 109);
  zt::stepUntouched(game, 114);
  EXPECT_EQ(zt::effectsPlayed(game, 54), 1);
  EXPECT_EQ(hub.reloading, 1);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(zt::effectsPlayed(game, 54), 2);
}

// ---- Grenades ----

// Level 2 throws at its first frame of free fight; with at most one grenade in flight a draw of
// 60 or less brings the next throw 16 frames later, else it waits 150 to 300 frames.
TEST(EnemyGrenades, ThrowsAndTheQuickSecondThrow) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 2);
  game.script([&] { hub.attackingTimer = 1e9; });
  // Timer 225, quick draw 30, effect 26, speedX +0, speedY -(5 + 10 + 10).
  game.runtime().random().script({0.5, 0.3, 0.5, 0.5, 0.5, 0.5});
  zt::stepUntouched(game, 1);
  auto& grenade = *zt::world(game).grenade[0];
  EXPECT_EQ(grenade.currentFrame(), 2);
  // Thrown from (250, 350) at ((600 - 250) / 20, -25) with a fuse of 150; the object section,
  // later in the same frame, has flown it one step (gravity 1).
  const double speedX = (600 - 250) / 20.0;
  EXPECT_EQ(grenade.x(), 250 + speedX);
  EXPECT_EQ(grenade.y(), 350 - 25);
  EXPECT_EQ(grenade.speedX, speedX * 0.95);
  EXPECT_EQ(grenade.speedY, -25 * 0.9);
  EXPECT_EQ(grenade.timer, 149);
  EXPECT_EQ(grenade.distanceFloor, 200);
  EXPECT_EQ(hub.grenade_nb, 2);
  EXPECT_EQ(hub.grenadeTimer, 15);
  EXPECT_EQ(zt::effectsPlayed(game, 26), 1);

  game.runtime().random().script({0.5, 0.9});  // timer 225, no quick throw after this one
  zt::stepUntouched(game, 15);
  EXPECT_EQ(hub.grenade_nb, 2);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.grenade_nb, 3);
  EXPECT_EQ(hub.grenadeTimer, 225);
}

// Two grenades in flight: no quick throw; level 6 halves the wait.
TEST(EnemyGrenades, Level6HalvesTheWaitAndTwoInFlightMeanNoQuickThrow) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 6);
  game.script([&] {
    hub.attackingTimer = 1e9;
    zt::world(game).grenade[1]->gotoAndStop(2);
    zt::world(game).grenade[2]->gotoAndStop(2);
  });
  game.runtime().random().script({0.5});
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.bb, 2);
  EXPECT_EQ(hub.grenadeTimer, 112.5);
  EXPECT_EQ(zt::world(game).grenade[0]->currentFrame(), 2);
}

// No grenades while reloading, knocked down or clinging, and none on levels but 2 and 6.
TEST(EnemyGrenades, OnlyAFreeEnemyOnLevels2And6Throws) {
  struct Case {
    const char* what;
    double lvl;
    double knocked, reloading, onWall;
    bool throws;
  };
  const std::vector<Case> cases = {
      {"level 2", 2, 1, 1, 0, true},    {"level 1", 1, 1, 1, 0, false},
      {"level 3", 3, 1, 1, 0, false},   {"knocked down", 2, 2, 1, 0, false},
      {"reloading", 2, 1, 2, 0, false}, {"clinging", 2, 1, 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, c.lvl);
    game.script([&] {
      hub.knocked = c.knocked;
      hub.knockedTimer = 100;
      hub.reloading = c.reloading;
      hub.reloadingTimer = 100;
      hub.onWall = c.onWall;
      hub.jumpDelay = 100;
    });
    zt::stepUntouched(game, 1);
    EXPECT_EQ(zt::world(game).grenade[0]->currentFrame() == 2, c.throws);
  }
}

// ---- Grab and block ----

// Within 55 a free enemy grabs the finger (effect 90 once) and rides on it; not on level 4, not
// against the Riot Shield, not while shocked, not at 56.
TEST(EnemyGrab, AContactGrabsTheFingerOnLevels1236) {
  struct Case {
    const char* what;
    double lvl, wp, eletrifyTimer, distance;
    bool grabs;
  };
  const std::vector<Case> cases = {{"level 1", 1, 0, 0, 55, true},
                                   {"level 2", 2, 0, 0, 40, true},
                                   {"level 6 in cooldown", 6, 0, 0, 10, true},
                                   {"level 4", 4, 0, 0, 10, false},
                                   {"level 5", 5, 0, 0, 10, false},
                                   {"the Riot Shield", 1, 3, 0, 10, false},
                                   {"a shock", 1, 0, 50, 10, false},
                                   {"at 56", 1, 0, 0, 56, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, c.lvl);
    auto& enemy = zt::enemy(game);
    auto& finger = *zt::world(game).finger;
    game.script([&] {
      hub.attackingTimer = 1e9;
      hub.canBlockTimer = 200;  // level 6: the block is not ready, contact grabs
      hub.wp = c.wp;
      hub.wpTimer = 750;  // the item's time left: it stays in use
      hub.eletrifyTimer = c.eletrifyTimer;
      finger.setX(250);
      finger.setY(400 - c.distance);
    });
    zt::stepUntouched(game, 1);
    EXPECT_EQ(hub.clipped == 2, c.grabs);
    EXPECT_EQ(zt::effectsPlayed(game, 90), c.grabs ? 1 : 0);
    if (c.grabs) {
      EXPECT_EQ(enemy.x(), finger.x());
      EXPECT_EQ(enemy.y(), finger.y());
      // It shoots on while holding; those bullets keep their streak at frame 1.
      game.script([&] { hub.attackingTimer = 0; });
      zt::stepUntouched(game, 3);
      EXPECT_EQ(zt::effectsPlayed(game, 90), 1);
      EXPECT_EQ(hub.cnt->b[0]->aa_speed, 0);
      EXPECT_EQ(hub.cnt->b[0]->aa, 1);
    }
  }
}

// On level 3 a contact with the block ready makes the enemy block at once: the contact is
// repelled (effect 30, sometimes a cry 214-218, shake 40, a push of the finger's speed +-10 and
// 20 down, a spark 45 above the enemy), costs nothing, and shows the block pose 41. The block
// lasts its 20 to 100 frames; 41 is handed back one frame after it ends, and a cooldown of 100
// to 200 frames follows, during which contact grabs.
TEST(EnemyBlock, AContactOnLevel3IsBlocked) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 3);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = 1e9;
    finger.setX(270);
    finger.setY(380);
  });
  // Block of 60 frames; reaction draw 20 (a cry: 216); push +5.
  game.runtime().random().script({0.5, 0.2, 0.5, 0.75});
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.blocking, 2);
  EXPECT_EQ(hub.blockingTimer, 59);
  EXPECT_EQ(hub.clipped, 1);
  EXPECT_EQ(hub.customAnim, 41);
  EXPECT_EQ(hub.enemyHited, 0);
  EXPECT_EQ(hub.enemyEnergy, 100);
  EXPECT_EQ(hub.shake, 39);
  EXPECT_EQ(hub.speedY, 20);  // pushed after this frame's motion
  EXPECT_EQ(zt::effectsPlayed(game, 30), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 216), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 90), 0);
  auto& spark = *zt::world(game).spark[0];
  EXPECT_EQ(spark.currentFrame(), 2);
  EXPECT_EQ(spark.x(), 250);
  EXPECT_EQ(spark.y(), kGunY);
  EXPECT_EQ(hub.spark_nb, 2);

  // The finger goes away and the block runs out.
  game.script([&] { finger.setX(2000); });
  ASSERT_TRUE(game.stepUntil(
      [&] {
        hub.pauseReleaseTimer = 150;
        return hub.blocking == 1;
      },
      70));
  EXPECT_EQ(hub.customAnim, 41);  // still shown in the frame the block ends
  EXPECT_GE(hub.canBlockTimer, 100);
  EXPECT_LT(hub.canBlockTimer, 200);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.customAnim, 0);
  EXPECT_EQ(zt::effectsPlayed(game, 90), 0);
}

// Level 6 blocks for 15 frames; a block lowers both shot waits to 50.
TEST(EnemyBlock, Level6BlocksFor15Frames) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 6);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = 300;
    hub.attackingShotsTimer = 80;
    finger.setX(250);
    finger.setY(380);
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.blocking, 2);
  EXPECT_EQ(hub.blockingTimer, 14);
  EXPECT_EQ(hub.attackingTimer, 49);  // lowered to 50, then counted down in the same frame
  EXPECT_EQ(hub.attackingShotsTimer, 50);
}

}  // namespace
