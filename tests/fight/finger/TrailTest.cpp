#include <gtest/gtest.h>

#include <vector>

#include "fight/FightHub.h"
#include "fight/finger/FingerRules.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

// The finger section and then the object section's trail and stars steps, the fight frozen
// around them, the world at the stage's origin.
struct Trail {
  zt::FingerFight fight;
  shell::MainTimeline& hub = fight.hub;
  explicit Trail(double lvl = 1) : fight(lvl) {
    fight.isolate();
    fight.game.script([&] {
      fight.world().setX(0);
      fight.world().setY(0);
    });
  }
  void frame() {
    fight.fingerFrame();
    fight.game.script([&] {
      for (int i = 1; i <= 5; ++i) hub.trailStep(i);
      hub.starsStep();
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  fight::PoolItem& step(int i) { return *fight.world().shadow[i - 1]; }
};

TEST(Trail, EachStepHasItsOwnRateAndOpacity) {
  const std::vector<double> ease = {0.35, 0.30, 0.25, 0.20, 0.15};
  const std::vector<double> alpha = {0.17, 0.14, 0.11, 0.08, 0.05};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(fight::trailEase(i), ease[i - 1]);
    EXPECT_DOUBLE_EQ(fight::trailAlpha(i), alpha[i - 1]);
  }
}

// Held still, every step converges on the finger; after a jump of 100 each step closes its own
// share of the gap (step 5 is 85 behind, step 2 70), and step 1 sits on the finger.
TEST(Trail, StepsChaseTheFingerAtTheirOwnRates) {
  Trail trail;
  trail.fight.freeFight();
  trail.fight.touchWorld(300, 200);
  trail.frames(150);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(trail.step(i).x(), 300, 1e-6);
    EXPECT_NEAR(trail.step(i).y(), 200, 1e-6);
    EXPECT_DOUBLE_EQ(trail.step(i).alpha(), fight::trailAlpha(i));
    EXPECT_TRUE(trail.step(i).visible());
  }
  trail.fight.touchWorld(400, 200);
  trail.frame();
  EXPECT_EQ(trail.step(1).x(), 400);
  EXPECT_NEAR(trail.step(2).x(), 400 - 70, 1e-6);
  EXPECT_NEAR(trail.step(5).x(), 400 - 85, 1e-6);
  EXPECT_EQ(trail.step(5).sx, 400);
}

// A lifted finger in the free fight collapses the trail onto it; in the introduction the trail
// follows the pointer untouched.
TEST(Trail, ALiftedFingerCollapsesTheTrailButTheIntroductionFollows) {
  Trail trail;
  trail.fight.freeFight();
  trail.fight.touchWorld(300, 200);
  trail.frame();
  trail.fight.touchWorld(500, 200);
  trail.frame();
  zt::liftFinger(trail.fight.game);
  trail.frame();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(trail.step(i).x(), 500);

  Trail intro;
  intro.fight.game.player().pointerMove(200, 100);
  intro.frames(100);
  EXPECT_NEAR(intro.step(5).x(), 200, 1e-3);
  EXPECT_NEAR(intro.step(5).y(), 100, 1e-3);
}

// A push of -20: steps 2 to 5 settle 20 to the finger's left, step 1 stays 7 (20 x 0.35) left.
TEST(Trail, APushMovesTheTrailSideways) {
  Trail trail;
  trail.fight.freeFight();
  trail.fight.game.script([&] { trail.hub.shadowForceSpeedX = -20; });
  trail.fight.touchWorld(400, 200);
  trail.frames(200);
  EXPECT_NEAR(trail.step(1).x(), 393, 1e-9);
  for (int i = 2; i <= 5; ++i) EXPECT_NEAR(trail.step(i).x(), 380, 1e-6);
}

TEST(Trail, HiddenInTheClosingSequence) {
  Trail trail(8);
  trail.frame();
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(trail.step(i).visible());
}

// The stars wait hidden on the enemy; knocked down, they show at its origin and float up toward
// 30 above it, quickly sideways and slowly up.
TEST(Stars, ShowOverAKnockedEnemyAndFloatUp) {
  Trail trail;
  trail.fight.placeEnemy(250, 400);
  trail.frame();
  rt::MovieClip& stars = *trail.fight.world().stars;
  EXPECT_EQ(stars.currentFrame(), 1);
  EXPECT_EQ(stars.x(), 250);
  EXPECT_EQ(stars.y(), 400);

  trail.fight.game.script([&] { trail.hub.knocked = 2; });
  trail.frame();
  EXPECT_EQ(stars.currentFrame(), 2);
  EXPECT_EQ(stars.y(), 397);  // a tenth of the way to 370
  trail.fight.placeEnemy(350, 400);
  trail.frame();
  EXPECT_DOUBLE_EQ(stars.x(), 285);  // 0.35 of the way to 350
  trail.frames(100);
  EXPECT_NEAR(stars.x(), 350, 1e-6);
  EXPECT_NEAR(stars.y(), 370, 1e-3);

  trail.fight.game.script([&] { trail.hub.knocked = 1; });
  trail.frame();
  EXPECT_EQ(stars.currentFrame(), 1);
  EXPECT_EQ(stars.y(), 400);
}

// Through the fight frame: while the fight is frozen neither the trail nor the stars move.
TEST(Stars, NothingMovesWhileTheFightIsFrozen) {
  zt::FingerFight fight;
  auto& hub = fight.hub;
  zt::holdFinger(fight.game, 300, 200);
  fight.game.script([&] { hub.knocked = 2; });
  fight.game.step(5);
  rt::MovieClip& stars = *fight.world().stars;
  fight::PoolItem& last = *fight.world().shadow[4];
  double starsY = stars.y();
  double lastX = last.x();
  fight.game.script([&] { hub.pausedd = 2; });
  zt::holdFinger(fight.game, 600, 300);
  fight.game.step(5);
  EXPECT_EQ(stars.y(), starsY);
  EXPECT_EQ(stars.currentFrame(), 2);
  EXPECT_EQ(last.x(), lastX);
}

}  // namespace
