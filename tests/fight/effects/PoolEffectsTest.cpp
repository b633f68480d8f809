#include <gtest/gtest.h>

#include <vector>

#include "fight/FightHub.h"
#include "fight/Pool.h"
#include "runtime/random/Random.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/FightSupport.h"

namespace {

using fight::PoolItem;

// Takes the next explosion at (x, y) with scale 2, as a grenade does.
PoolItem& takeExplosion(zt::GameHarness& game, double x = 300, double y = 200) {
  auto& hub = game.hub();
  PoolItem* item = nullptr;
  game.script([&] {
    item = &fight::take(hub.cnt->explosion, hub.explosion_nb, [&](PoolItem& explosion) {
      explosion.setX(x);
      explosion.setY(y);
      explosion.setScaleX(2);
      explosion.setScaleY(2);
    });
  });
  return *item;
}

// An explosion taken shows itself, vibrates 750 ms and sounds; it goes idle by itself when its
// animation (two levels inside it) reaches frame 102, 101 frames after the take: through its
// own ancestor goto, the taker does nothing more.
TEST(Explosion, ShowsVibratesSoundsAndGoesIdleWhenItsAnimationReachesFrame102) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  hub.vibrationOn = 2;
  PoolItem& explosion = takeExplosion(game);
  EXPECT_EQ(explosion.currentFrame(), 2);
  EXPECT_TRUE(explosion.visible());
  EXPECT_FALSE(explosion.isPlaying());
  EXPECT_EQ(hub.vibrateTimer, 750);
  EXPECT_EQ(zt::vibrationsOf(game, 750), 1);
  double effect = hub.sounds().sfx->currentFrame();
  EXPECT_TRUE(effect == 32 || effect == 34 || effect == 36) << effect;

  game.step(100);
  EXPECT_EQ(explosion.currentFrame(), 2);
  EXPECT_TRUE(explosion.visible());
  game.step();
  EXPECT_EQ(explosion.currentFrame(), 1);
  EXPECT_FALSE(explosion.visible());
  EXPECT_EQ(explosion.numChildren(), 0);  // the animation went with frame 2
}

// Taken again while it shows, the explosion starts over: shown, sounding, and idle only when
// the animation restarted by the second take reaches frame 102. With vibration off nothing
// vibrates, but the vibration length is still 750.
TEST(Explosion, TakenAgainItStartsOver) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  hub.vibrationOn = 1;
  hub.vibrateTimer = 1;
  PoolItem& explosion = takeExplosion(game);
  game.step(50);
  hub.explosion_nb = 1;
  takeExplosion(game, 500, 100);
  EXPECT_EQ(explosion.x(), 500);
  game.step(100);
  EXPECT_TRUE(explosion.visible());
  game.step();
  EXPECT_FALSE(explosion.visible());
  EXPECT_EQ(zt::vibrationsOf(game, 750), 0);
  EXPECT_EQ(hub.vibrateTimer, 750);
}

// The sound is 30 + 2 x roll(2): 34 for draws from 0.25 up to 0.75, 32 below, 36 above.
TEST(Explosion, SoundsEffect32Or34Or36) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  struct Case {
    double draw;
    int effect;
  };
  for (Case c : {Case{0, 32}, Case{0.249, 32}, Case{0.25, 34}, Case{0.74, 34}, Case{0.75, 36},
                 Case{0.999, 36}}) {
    SCOPED_TRACE(c.draw);
    game.runtime().random().script({c.draw});
    takeExplosion(game);
    EXPECT_EQ(hub.sounds().sfx->currentFrame(), c.effect);
  }
}

// A blood splash turns by -30 up to (not including) 30 degrees, keeps the scale its taker set
// while shown and goes idle, its scale back to 1, when its animation reaches frame 82.
TEST(Blood, TurnsKeepsItsScaleAndGoesIdleWhenItsAnimationReachesFrame82) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& world = zt::world(game);
  for (double draw : {0.0, 0.9999}) {
    SCOPED_TRACE(draw);
    PoolItem* splash = nullptr;
    game.runtime().random().script({draw});
    game.script([&] {
      splash = &fight::take(world.blood, hub.blood_nb, [](PoolItem& item) {
        item.setScaleX(1.6);
        item.setScaleY(1.6);
      });
    });
    EXPECT_TRUE(splash->visible());
    EXPECT_NEAR(splash->rotation(), draw * 60 - 30, 1e-9);
    EXPECT_GE(splash->rotation(), -30);
    EXPECT_LT(splash->rotation(), 30);
    game.step(80);
    EXPECT_EQ(splash->currentFrame(), 2);
    EXPECT_EQ(splash->scaleX(), 1.6);
    game.step();
    EXPECT_EQ(splash->currentFrame(), 1);
    EXPECT_FALSE(splash->visible());
    EXPECT_EQ(splash->scaleX(), 1);
    EXPECT_EQ(splash->scaleY(), 1);
  }
}

// A spark stays shown on frame 2 until the pool takes it again.
TEST(Spark, StaysShownUntilTakenAgain) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 4);
  auto& world = zt::world(game);
  PoolItem& spark = *world.spark[0];
  EXPECT_FALSE(spark.visible());
  game.script([&] { fight::take(world.spark, hub.spark_nb); });
  game.step(400);
  EXPECT_EQ(spark.currentFrame(), 2);
  EXPECT_TRUE(spark.visible());
}

}  // namespace
