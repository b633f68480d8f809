#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/fight/enemy/EnemyFight.h"

namespace {

// The placeholder levels' ground fills y 400 and below (x -200..1000); the enemy starts on it
// at (250, 400). Where a test scripts random draws, the enemy's shots are held off
// (attackingTimer, as level 7 does), so that no aim draws a scripted number.
constexpr double kNoShots = 1e9;

// ---- Ground and gravity ----

// Placed in the air, the enemy falls from rest: 0 in the first frame, then 1.1 growing by 10 %.
TEST(EnemyMotion, AnEnemyInTheAirFallsFromRest) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& enemy = zt::enemy(game);
  game.script([&] { enemy.setY(100); });
  const std::vector<double> ys = {100, 101.1, 102.31, 103.641, 105.1051};
  for (double y : ys) {
    game.step();
    EXPECT_NEAR(enemy.y(), y, 1e-9);
    EXPECT_EQ(hub.falling, 2);
    EXPECT_EQ(hub.fromFalling, 2);
    EXPECT_EQ(hub.jumpLandingTimer, 100);  // refilled in every frame in the air
  }
  EXPECT_NEAR(hub.speedY, 1.1 * std::pow(1.1, 4), 1e-9);
}

// A knocked-down enemy landing faster than 10 bounces up with 28 % of its speed, a landing sound
// (10, 12 or 14), blood and its knocked clip replayed; at 10 exactly it lands silently.
TEST(EnemyMotion, OnlyAKnockedEnemyLandingFasterThan10Bounces) {
  struct Case {
    double speedY;
    bool bounces;
  };
  for (const Case& c : {Case{10, false}, Case{12, true}}) {
    SCOPED_TRACE(c.speedY);
    zt::GameHarness game;
    zt::withoutLevelScripts(game);  // the enemy where the movie placed it
    auto& hub = zt::startFight(game, 1);
    auto& enemy = zt::enemy(game);
    auto& anims = *enemy.anims;
    game.script([&] {
      hub.knocked = 2;
      anims.gotoAndStop(8);
    });
    game.step();
    game.runtime().random().script({0.5});  // r(2) = 2: effect 12
    game.script([&] {
      enemy.setY(405);  // 5 deep: just landed from the air
      hub.fromFalling = 2;
      hub.speedY = c.speedY;
    });
    game.step();
    auto& splash = *zt::world(game).blood[0];
    EXPECT_EQ(hub.fromFalling, 1);
    if (c.bounces) {
      // Raised by 1.5 x 12 and bounced at -3.36, which the motion then adds.
      EXPECT_NEAR(enemy.y(), 405 - 18 - 3.36, 1e-9);
      EXPECT_NEAR(hub.speedY, -3.36 * 0.9, 1e-9);
      EXPECT_EQ(hub.falling, 2);
      EXPECT_EQ(zt::effectsPlayed(game, 12), 1);
      EXPECT_EQ(splash.currentFrame(), 2);
      EXPECT_EQ(splash.x(), 250);
      EXPECT_EQ(splash.y(), 405 - 18 - 35);
      EXPECT_EQ(hub.blood_nb, 2);
      EXPECT_EQ(anims.child<rt::MovieClip>("boxx_8")->currentFrame(), 2);
    } else {
      EXPECT_EQ(enemy.y(), 415);  // the last speed still moves it; it is lifted again later
      EXPECT_EQ(hub.speedY, 0);
      EXPECT_EQ(hub.falling, 1);
      EXPECT_EQ(zt::effectsPlayed(game, 12), 0);
      EXPECT_EQ(splash.currentFrame(), 1);
      EXPECT_EQ(hub.blood_nb, 1);
    }
  }
}

// A sunken enemy rises by 10 a frame until its feet are less than 10 deep.
TEST(EnemyMotion, ASunkenEnemyRisesBy10AFrame) {
  zt::GameHarness game;
  zt::startFight(game, 1);
  auto& enemy = zt::enemy(game);
  game.script([&] { enemy.setY(437); });
  for (double y : {427.0, 417.0, 407.0, 407.0}) {
    game.step();
    EXPECT_EQ(enemy.y(), y);
  }
}

// No terminal speed: with its ground gone the enemy falls for ever, its speed and position
// growing to infinity, and the fight frame goes on undisturbed.
TEST(EnemyMotion, FallingWithNoGroundNeverStopsAndTheFightGoesOn) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  auto& enemy = zt::enemy(game);
  game.script([&] {
    zt::world(game).ground(2).setY(100000);  // level 2 moves its ground away like this
    hub.speedY = 1e308;
  });
  game.step(20);
  EXPECT_TRUE(std::isinf(hub.speedY));
  EXPECT_TRUE(std::isinf(enemy.y()));
  EXPECT_EQ(hub.falling, 2);
  long before = game.player().tickCount();
  hub.shake = 5;
  game.step(5);
  EXPECT_EQ(game.player().tickCount(), before + 5);
  EXPECT_EQ(hub.shake, 0);  // the sections after the enemy's still ran
  EXPECT_TRUE(game.warningLines().empty());
}

// ---- Running, jumping, clinging ----

// After a landing the enemy slides for 100 frames on the ground (slowed toward its running
// speed); then it flees a finger within 300 at 8 a frame, away from it, and beyond 300 stands.
TEST(EnemyRunning, SlidesAfterALandingThenFleesAFingerWithin300) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  auto& enemy = zt::enemy(game);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = kNoShots;
    finger.setX(450);  // 200 right of the enemy, 300 above the ground
    finger.setY(400);
    hub.jumpLandingTimer = 2;
    hub.speedX = 20;
  });
  game.step();
  EXPECT_EQ(hub.running, 2);
  EXPECT_EQ(enemy.x(), 250 + 18);  // 20 slowed by a tenth
  EXPECT_NEAR(hub.speedX, 18 * 0.95, 1e-9);
  game.step();
  EXPECT_EQ(hub.jumpLandingTimer, 0);
  EXPECT_EQ(hub.running, 2);
  EXPECT_EQ(enemy.x(), 268 - 8);  // flees left, away from the finger
  EXPECT_EQ(enemy.scaleX(), 1);   // still facing it

  game.script([&] { finger.setX(enemy.x() + 301); });
  game.step();
  EXPECT_EQ(hub.running, 1);
  EXPECT_EQ(enemy.x(), 260 - 7.6);  // only the last push decays
}

// Fleeing into the left edge: a leap at the 120 line, clinging where it reaches the edge in the
// air, 10 frames hanging, then a leap off at 50 a frame, downward since the finger is above.
TEST(EnemyRunning, AFleeingEnemyLeapsClingsToTheEdgeAndJumpsOff) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  auto& enemy = zt::enemy(game);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = kNoShots;
    enemy.setX(130);
    finger.setX(300);
    finger.setY(200);  // above the enemy all along
    hub.jumpLandingTimer = 0;
  });
  game.runtime().random().script({0.5, 0.5, 0.2});  // leap 20 up; effect 26; jump off 12 down
  game.step(2);
  EXPECT_EQ(enemy.x(), 114);  // 130 - 8 - 8, past the line only after the second frame's test
  EXPECT_EQ(hub.jumping, 1);
  game.step();
  EXPECT_EQ(enemy.x(), 114 - 25);
  EXPECT_EQ(enemy.y(), 380);
  EXPECT_EQ(hub.falling, 2);

  ASSERT_TRUE(game.stepUntil([&] { return hub.onWall == 1; }, 10));
  double hangingY = enemy.y();
  for (int frame = 1; frame <= 10; ++frame) {
    game.step();
    SCOPED_TRACE(frame);
    EXPECT_EQ(enemy.x(), 0);
    EXPECT_EQ(enemy.y(), hangingY);
    EXPECT_EQ(hub.onWall, 1);
  }
  EXPECT_EQ(hub.jumpDelay, 0);
  EXPECT_EQ(zt::effectsPlayed(game, 26), 0);
  game.step();
  EXPECT_EQ(hub.onWall, 0);
  EXPECT_EQ(zt::effectsPlayed(game, 26), 1);
  EXPECT_EQ(enemy.x(), 50);
  EXPECT_EQ(enemy.y(), hangingY + 12);
}

// Level 7 has no running and so no leaps; its enemy still clings, falls and is limited.
TEST(EnemyRunning, OnLevel7TheEnemyNeverRunsButStillClings) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 7);
  auto& enemy = zt::enemy(game);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = kNoShots;
    enemy.setX(100);
    finger.setX(200);
    finger.setY(300);
    hub.jumpLandingTimer = 0;
  });
  game.step(5);
  EXPECT_EQ(hub.running, 1);
  EXPECT_EQ(enemy.x(), 100);
  EXPECT_EQ(hub.jumping, 1);

  game.script([&] {
    enemy.setY(200);
    hub.speedX = -30;
  });
  ASSERT_TRUE(game.stepUntil([&] { return hub.onWall == 1; }, 10));
  game.step();
  double hangingY = enemy.y();
  game.step();
  EXPECT_EQ(enemy.x(), 0);
  EXPECT_EQ(enemy.y(), hangingY);
}

// ---- Limits, clamp, riding, facing ----

// A knocked-down enemy pushed past a side edge bounces back; a free one at the top edge bounces
// down in the free fight but not during a scripted introduction, which also has no stage clamp.
TEST(EnemyLimits, EdgesBounceAKnockedEnemyAndTheTopStopsEveryEnemyInTheFight) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  auto& enemy = zt::enemy(game);
  game.script([&] {
    hub.attackingTimer = kNoShots;
    hub.knocked = 2;
    enemy.setX(-5);
    hub.speedX = -10;
  });
  game.step();
  EXPECT_EQ(enemy.x(), 10);  // put on the edge at 0, speed reversed, then moved
  EXPECT_EQ(hub.speedX, 9.5);

  game.script([&] {
    hub.knocked = 1;
    enemy.setY(-20);
    hub.speedY = -5;
  });
  game.step();
  EXPECT_EQ(enemy.y(), 5);  // held at the top edge 0, bounced down at 5
  EXPECT_NEAR(hub.speedY, 5.5, 1e-9);

  game.script([&] {
    hub.act = 0;
    enemy.setX(900);
    enemy.setY(-20);
    hub.speedX = 0;
    hub.speedY = -5;
  });
  game.step();
  EXPECT_EQ(enemy.y(), -25);
  EXPECT_EQ(enemy.x(), 900);
}

// In the free fight the enemy stays within x 0..800 and above y 480.
TEST(EnemyLimits, TheStageClampHoldsOnlyInTheFreeFight) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  auto& enemy = zt::enemy(game);
  game.script([&] {
    hub.reloading = 2;  // neither running nor clinging
    hub.reloadingTimer = 1000;
    enemy.setX(950);
  });
  game.step();
  EXPECT_EQ(enemy.x(), 800);
  game.script([&] { enemy.setX(-40); });
  game.step();
  EXPECT_EQ(enemy.x(), 0);
}

// Holding the finger the enemy rides on it and does not turn; free, it faces the finger.
TEST(EnemyLimits, TheHoldingEnemyRidesOnTheFingerWithoutTurning) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 4);  // no grabs of its own on level 4
  auto& enemy = zt::enemy(game);
  auto& finger = *zt::world(game).finger;
  game.script([&] {
    hub.attackingTimer = kNoShots;
    finger.setX(100);
    finger.setY(300);
  });
  game.step();
  EXPECT_EQ(hub.sideMulti, -1);
  EXPECT_EQ(enemy.scaleX(), -1);

  game.script([&] {
    hub.clipped = 2;
    hub.speedX = 30;
    finger.setX(500);
  });
  game.step();
  EXPECT_EQ(enemy.x(), 500);
  EXPECT_EQ(enemy.y(), 300);
  EXPECT_EQ(hub.speedX, 0);
  EXPECT_EQ(enemy.scaleX(), -1);

  game.script([&] {
    hub.act = 0;  // in the introduction the finger follows the pointer, at (400, 240)
    hub.clipped = 1;
    hub.lookAtFinger = 2;
    enemy.setX(100);
  });
  game.step();
  EXPECT_EQ(enemy.scaleX(), 1);  // a level's scene turns it in any phase
}

}  // namespace
