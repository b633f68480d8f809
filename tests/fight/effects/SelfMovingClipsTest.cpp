#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fight/effects/CloudSpeedSource.h"
#include "fight/effects/CloudsLevelClear_2_333.h"
#include "fight/effects/CloudsLevelClear_2copy_351.h"
#include "fight/effects/FireSparks_1_370.h"
#include "fight/effects/GlacageRevol_9_167.h"
#include "fight/effects/RotBlade_1_341.h"
#include "fight/effects/Symbol192_203.h"
#include "runtime/random/Random.h"
#include "shell/PlayerRecord.h"
#include "tests/fight/effects/EffectClipSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

// The self-moving clips read only the hub's pausedd: they run at the main menu with pausedd 1
// written, standing in for a running fight, where no other handler draws from the scripted
// random.
shell::MainTimeline& runningHub(zt::GameHarness& game) {
  auto& hub = game.startAtMainMenu();
  game.script([&] { hub.pausedd = 1; });
  return hub;
}

// A chain of plain clips under `top`, each at (0, y) with the given rotation, outermost first;
// answers the innermost.
rt::MovieClip& chain(zt::GameHarness& game, rt::DisplayObjectContainer& top,
                     const std::vector<std::pair<double, double>>& yAndRotation) {
  rt::DisplayObjectContainer* parent = &top;
  rt::MovieClip* last = nullptr;
  game.script([&] {
    for (auto [y, rotation] : yAndRotation) {
      auto clip = std::make_shared<rt::MovieClip>();
      clip->setY(y);
      clip->setRotation(rotation);
      parent->addChild(clip);
      parent = last = clip.get();
    }
  });
  return *last;
}

// ---- Fire spark ----

// A spark starts a flight at once: a speed of -5 up to 5 on each axis, 1 to 81 steps of waiting
// hidden, a point of the 80 by 80 square, one of four looks, a size of 0.34 up to 1.7. Then it
// flies: shown, slowing sideways, its fall turning into an ever faster rise.
TEST(FireSpark, WaitsHiddenThenFliesFromItsDrawnStart) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  rt::MovieClip& holder = chain(game, hub, {{100, 0}, {200, 0}});
  auto spark = zt::mount<fight::FireSparks_1_370>(game, holder, 0, 0);
  EXPECT_FALSE(spark->visible());
  EXPECT_FALSE(spark->isPlaying());
  ASSERT_TRUE(spark->allVars);
  EXPECT_EQ(spark->allVars->resett, 2);

  // speedX 2.5, speedY 2.5, timer 1.5 (two waiting steps), x -40, y 39.2, look 3, size 1.02.
  game.runtime().random().script({0.75, 0.75, 0.00625, 0, 0.99, 0.5, 0.5});
  game.step();
  auto& v = *spark->allVars;
  EXPECT_EQ(v.resett, 1);
  EXPECT_EQ(v.speedX, 2.5);
  EXPECT_EQ(v.speedY, 2.5);
  EXPECT_EQ(v.timer, 0.5);
  EXPECT_EQ(spark->x(), -40);
  EXPECT_NEAR(spark->y(), 39.2, 1e-9);
  EXPECT_EQ(spark->boxx->currentFrame(), 3);
  EXPECT_NEAR(spark->scaleX(), 1.02, 1e-9);
  EXPECT_EQ(spark->scaleY(), spark->scaleX());
  EXPECT_FALSE(spark->visible());
  game.step();
  EXPECT_EQ(v.timer, -0.5);
  EXPECT_FALSE(spark->visible());

  game.step();
  EXPECT_TRUE(spark->visible());
  EXPECT_EQ(spark->x(), -40 + 2.5);
  EXPECT_NEAR(spark->y(), 39.2 + 2.5, 1e-9);
  EXPECT_EQ(v.speedX, 2.5 * 0.95);
  EXPECT_EQ(v.speedY, 2.5 * 0.9);
}

// A spark with speedY 5 slows by a tenth a frame until 0.5 or less, turns to -1 and grows by a
// tenth in that same step (-1.1), then rises ever faster up to 14 a frame; once its sideways
// speed is 0.2 or less it flickers by -3 up to 3; at the top of its grandparent's space it hides
// in that step and starts a new flight on the next.
TEST(FireSpark, TurnsRisesFlickersAndStartsAgainAtTheTop) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  rt::MovieClip& holder = chain(game, hub, {{100, 0}, {200, 0}});
  auto spark = zt::mount<fight::FireSparks_1_370>(game, holder, 0, 0);
  game.step();  // the first flight's draws
  auto& v = *spark->allVars;
  game.script([&] {
    v.timer = 0;
    v.speedX = 10;
    v.speedY = 5;
    spark->setX(0);
    spark->setY(0);
  });

  std::vector<double> speeds;
  for (int i = 0; i < 23; ++i) {
    game.step();
    speeds.push_back(v.speedY);
  }
  // 5 x 0.9^n down to 0.5 or less takes 22 steps; the 22nd turns it to -1.1.
  EXPECT_NEAR(speeds[20], 5 * std::pow(0.9, 21), 1e-9);
  EXPECT_NEAR(speeds[21], -1.1, 1e-12);
  EXPECT_NEAR(speeds[22], -1.21, 1e-12);

  game.script([&] {
    v.speedX = 0.2;
    v.speedY = -14;
    spark->setX(0);
    spark->setY(-200);
  });
  game.runtime().random().script({0});  // flicker -3
  game.step();
  EXPECT_NEAR(spark->x(), 0.2 - 3, 1e-12);
  EXPECT_EQ(spark->y(), -214);
  EXPECT_EQ(v.speedY, -14);  // held
  EXPECT_TRUE(spark->visible());

  // -214 + 200 + 100 > 0: on; at y -300 (flying -14 from -286) it reaches the top.
  game.script([&] {
    v.speedX = 10;
    spark->setY(-286);
  });
  game.step();
  EXPECT_EQ(spark->y(), -300);
  EXPECT_FALSE(spark->visible());
  EXPECT_EQ(v.resett, 2);
  game.step();
  EXPECT_EQ(v.resett, 1);
  EXPECT_GE(spark->y(), -40);
}

// ---- Shard ----

// A shard turns its parent upright against the clip three parents up, starts at a drawn point
// and flies away from the centre: thrown up from y -100 it rises, falls ever faster and stops
// for good on the first step that leaves its y at or beyond its rest line; a frozen fight does
// not stop it. One whose start is already beyond the line never moves.
TEST(Shard, FliesFromTheCentreAndRestsForGoodOnItsLine) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  rt::MovieClip& holder = chain(game, hub, {{0, 30}, {0, 0}, {0, 0}});
  // x 0, y -100, size 0.6, speedx 0, speedy -5, speedr 0.02, limitY 50, look 2.
  game.runtime().random().script({0.5, 0, 0.5, 0.5, 0, 0, 0, 0.5});
  auto shard = zt::mount<fight::GlacageRevol_9_167>(game, holder, 0, 0);
  EXPECT_EQ(holder.rotation(), -30);
  EXPECT_EQ(shard->x(), 0);
  EXPECT_EQ(shard->y(), -100);
  EXPECT_NEAR(shard->scaleX(), 0.6, 1e-12);
  EXPECT_EQ(shard->currentFrame(), 2);
  EXPECT_FALSE(shard->isPlaying());
  auto& v = *shard->allVars;
  EXPECT_EQ(v.speedy, -5);
  EXPECT_EQ(v.limitY, 50);

  game.script([&] { hub.pausedd = 2; });
  game.step();
  EXPECT_EQ(shard->y(), -100 - 5 * 0.6);
  EXPECT_NEAR(shard->rotation(), 0.02, 1e-12);

  double lowest = shard->y();
  int steps = 1;
  while (shard->y() < 50 && steps < 200) {
    game.step();
    lowest = std::min(lowest, shard->y());
    ++steps;
  }
  EXPECT_LT(lowest, -100);  // it rose first
  EXPECT_GE(shard->y(), 50);
  double rest = shard->y();
  double turned = shard->rotation();
  game.step(10);
  EXPECT_EQ(shard->y(), rest);
  EXPECT_EQ(shard->rotation(), turned);

  // y 98 against a line of 50.
  game.runtime().random().script({0.5, 0.99, 0.5, 0.5, 0.5, 0, 0, 0});
  auto still = zt::mount<fight::GlacageRevol_9_167>(game, holder, 0, 0);
  double y = still->y();
  game.step(5);
  EXPECT_EQ(still->y(), y);
}

// ---- Burst ----

// Each piece turns along its path: atan(speedy / speedx), plus 180 when speedx > 0.
TEST(Burst, PiecesTurnAlongTheirPath) {
  struct Case {
    double speedx, speedy, degrees;
  };
  for (Case c : {Case{10, 10, 225}, Case{-10, 10, -45}, Case{10, -10, 135}, Case{-10, -10, 45},
                 Case{10, 0, 180}, Case{-10, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.speedx << ", " << c.speedy);
    EXPECT_NEAR(fight::Symbol192_203::heading(c.speedx, c.speedy), c.degrees, 1e-9);
  }
  EXPECT_TRUE(std::isnan(fight::Symbol192_203::heading(0, 0)));  // the runtime ignores NaN
}

// The pieces take their speed, size and opacity on their first step and fly; the holder goes to
// frame 1 on the 151st running step, not the 150th, and on every later one.
TEST(Burst, PiecesFlyAndTheHolderGoesToFrame1OnThe151stStep) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  auto holder = zt::placeSymbol(game, hub, "Symbol7_14");  // rests on its frame 2
  game.step();
  auto burst = zt::mount<fight::Symbol192_203>(game, *holder, 0, 0);
  // Piece 1: speed (10, 10), size 1.2, opacity 0.75.
  game.runtime().random().script({0.75, 0.75, 0.5, 0.5});
  game.step();
  rt::MovieClip& piece = *burst->e[0];
  EXPECT_EQ(piece.x(), 10);
  EXPECT_EQ(piece.y(), 10);
  EXPECT_NEAR(piece.rotation(), -135, 1e-9);  // 225, stored within (-180, 180]
  EXPECT_NEAR(piece.scaleX(), 1.2, 1e-12);
  EXPECT_EQ(piece.alpha(), 0.75);
  game.step();
  EXPECT_EQ(piece.x(), 10 + 9.5);
  EXPECT_NEAR(piece.y(), 10 + 11, 1e-9);
  for (int i = 0; i < 6; ++i) EXPECT_NE(burst->e[i]->x(), 0) << "piece " << i + 1;

  game.step(148);  // 150 steps
  EXPECT_EQ(holder->currentFrame(), 2);
  game.step();
  EXPECT_EQ(holder->currentFrame(), 1);
  game.script([&] { holder->gotoAndStop(2); });
  game.step();
  EXPECT_EQ(holder->currentFrame(), 1);
}

// ---- Clouds ----

// A drifting cloud starts anywhere over the view's width and drifts left at 100 to 160 a frame;
// below x -200 it comes back at x 1000 with a new speed, height, size and opacity.
TEST(Clouds, ADriftingCloudComesBackAtTheRight) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  // speed -100, x 200, y 250, size 1 (flattened to 1/3), opacity 0.5.
  game.runtime().random().script({0, 0.25, 0.5, 0.5, 0.5});
  auto cloud = zt::mount<fight::CloudsLevelClear_2_333>(game, hub, 0, 0);
  EXPECT_EQ(cloud->x(), 200);
  EXPECT_EQ(cloud->y(), 250);
  EXPECT_EQ(cloud->scaleX(), 1);
  EXPECT_NEAR(cloud->scaleY(), 1.0 / 3, 1e-12);
  EXPECT_EQ(cloud->alpha(), 0.5);
  game.step(4);
  EXPECT_EQ(cloud->x(), -200);  // not below -200 yet
  // speed -160 (draw just under 1), y -100, size 0.5, opacity 0.
  game.runtime().random().script({0.999999, 0, 0, 0});
  game.step();
  EXPECT_EQ(cloud->x(), 1000);
  EXPECT_EQ(cloud->y(), -100);
  EXPECT_EQ(cloud->scaleX(), 0.5);
  EXPECT_EQ(cloud->alpha(), 0);
  EXPECT_NEAR(cloud->allVars->speedX, -160, 1e-3);
}

// The level clip of the rising clouds: the clip three parents up, keeping a cloud speed.
class CloudLevel : public rt::MovieClip, public fight::CloudSpeedSource {
 public:
  double cloudSpeed() const override { return speed; }
  double speed = 0;
};

// A rising cloud rises by its speed times its level's cloud speed: standing at 0, rising ever
// faster as the level raises it, back at y 600 once above -200. Without a level that keeps a
// cloud speed it stands (no NaN in its position).
TEST(Clouds, ARisingCloudFollowsItsLevelsCloudSpeed) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  auto level = std::make_shared<CloudLevel>();
  game.script([&] { hub.addChild(level); });
  rt::MovieClip& layer = chain(game, *level, {{0, 0}, {0, 0}});
  // speed -4, x 400, y 250, size 1, opacity 0.5.
  game.runtime().random().script({0.5, 0.5, 0.5, 0.5, 0.5});
  auto cloud = zt::mount<fight::CloudsLevelClear_2copy_351>(game, layer, 0, 0);
  EXPECT_EQ(cloud->allVars->speedY, -4);
  EXPECT_EQ(cloud->x(), 400);
  EXPECT_EQ(cloud->y(), 250);
  double y = cloud->y();
  game.step(3);
  EXPECT_EQ(cloud->y(), y);  // cloud speed 0: it stands
  level->speed = 25;
  game.step();
  EXPECT_EQ(cloud->y(), 150);
  game.step(3);
  EXPECT_EQ(cloud->y(), -150);
  // speed -2, x 0, size 0.5, opacity 0.
  game.runtime().random().script({0, 0, 0, 0});
  game.step();
  EXPECT_EQ(cloud->y(), 600);
  EXPECT_EQ(cloud->x(), 0);
  EXPECT_EQ(cloud->allVars->speedY, -2);

  rt::MovieClip& plain = chain(game, hub, {{0, 0}, {0, 0}, {0, 0}});
  auto stray = zt::mount<fight::CloudsLevelClear_2copy_351>(game, plain, 0, 0);
  double strayY = stray->y();
  game.step(3);
  EXPECT_EQ(stray->y(), strayY);
}

// ---- Blade, and the freeze ----

// The blade turns 45 degrees a running frame, a full turn in 8.
TEST(Blade, TurnsAFullTurnEvery8RunningFrames) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  auto blade = zt::mount<fight::RotBlade_1_341>(game, hub, 0, 0);
  EXPECT_FALSE(blade->isPlaying());
  game.step(3);
  EXPECT_EQ(blade->rotation(), 135);
  game.step(5);
  EXPECT_EQ(blade->rotation(), 0);
}

// While the fight is frozen, sparks, bursts, clouds and blades keep their places and counters.
TEST(SelfMovingClips, StandStillWhileTheFightIsFrozen) {
  zt::GameHarness game;
  auto& hub = runningHub(game);
  rt::MovieClip& holder = chain(game, hub, {{100, 0}, {200, 0}});
  auto spark = zt::mount<fight::FireSparks_1_370>(game, holder, 0, 0);
  auto burst = zt::mount<fight::Symbol192_203>(game, hub, 0, 0);
  auto cloud = zt::mount<fight::CloudsLevelClear_2_333>(game, hub, 0, 0);
  auto blade = zt::mount<fight::RotBlade_1_341>(game, hub, 0, 0);
  game.step(3);
  game.script([&] {
    hub.pausedd = 2;
    spark->allVars->timer = 0;
  });
  double sparkY = spark->y(), sparkTimer = spark->allVars->timer;
  double burstTimer = burst->allVars->timer, pieceX = burst->e[0]->x();
  double cloudX = cloud->x(), bladeTurn = blade->rotation();
  game.step(20);
  EXPECT_EQ(spark->y(), sparkY);
  EXPECT_EQ(spark->allVars->timer, sparkTimer);
  EXPECT_EQ(burst->allVars->timer, burstTimer);
  EXPECT_EQ(burst->e[0]->x(), pieceX);
  EXPECT_EQ(cloud->x(), cloudX);
  EXPECT_EQ(blade->rotation(), bladeTurn);
}

// ---- Off the stage ----

// Every self-moving clip, the shard too, drops its variables and its handler once it is off the
// stage: after ten fights whose levels held them, the enter-frame registry holds no more
// listeners than after one.
TEST(SelfMovingClips, LeaveNoHandlerBehindAcrossTenFights) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  std::shared_ptr<fight::GlacageRevol_9_167> shard;
  auto fight = [&] {
    game.script([&] {
      hub.userVars->set(shell::key::lvl, 2);
      hub.userVars->set(shell::key::dif, 1);
      hub.lvl = 2;
      hub.gotoGameplay();
    });
    rt::MovieClip& level = zt::world(game).level(2);
    auto burstOfShards = zt::placeSymbol(game, level, "GlacageRevol_1_162", 400, 200);
    shard = burstOfShards->child<rt::MovieClip>("boxx")->child<fight::GlacageRevol_9_167>("g_1");
    for (const char* name : {"FireSparks_1_370", "Symbol192_203", "CloudsLevelClear_2_333",
                             "CloudsLevelClear_2copy_351", "RotBlade_1_341"})
      zt::placeSymbol(game, level, name, 400, 200);
    zt::holdFinger(game, 400, 300);
    game.step(5);
    zt::liftFinger(game);
    game.script([&] { hub.gotoSubMenu(); });
    game.step(2);
  };
  fight();
  std::size_t afterOne = game.player().enterFrameObjectCount();
  EXPECT_FALSE(shard->allVars);
  for (int i = 2; i <= 10; ++i) fight();
  EXPECT_EQ(game.player().enterFrameObjectCount(), afterOne);
  EXPECT_FALSE(shard->allVars);
}

}  // namespace
