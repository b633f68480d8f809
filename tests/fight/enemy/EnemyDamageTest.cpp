#include <gtest/gtest.h>

#include <vector>

#include "fight/enemy/EnemyRules.h"
#include "shell/MainTimeline.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

// A free fight whose enemy holds its fire and its grenades, for tests that script random.
shell::MainTimeline& quietFight(zt::GameHarness& game, double lvl, double dif = 1) {
  auto& hub = zt::freeFight(game, lvl, dif);
  game.script([&] {
    hub.attackingTimer = 1e9;
    hub.grenadeTimer = 1e9;
  });
  return hub;
}

// ---- Damage ----

// A hit costs its value x enemyDegat (the level's and difficulty's factor), cries, shakes,
// bleeds at the enemy scaled by the hit and counts in shotsGiven.
TEST(EnemyDamage, AHitCostsItsValueTimesTheDifficultysFactor) {
  struct Case {
    double lvl, dif, hit, lost;
  };
  const std::vector<Case> cases = {
      {1, 1, 5, 2.8125}, {1, 3, 5, 3.75}, {3, 1, 10, 11.25}, {6, 2, 15, 15 * 0.65625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.lvl << ", difficulty " << c.dif);
    zt::GameHarness game;
    auto& hub = quietFight(game, c.lvl, c.dif);
    game.runtime().random().script({0.5});  // the cry: 40 + 2 x 2
    game.script([&] { hub.enemyHited = c.hit; });
    zt::stepUntouched(game, 1);
    EXPECT_DOUBLE_EQ(hub.enemyEnergy, 100 - c.lost);
    EXPECT_EQ(hub.enemyHited, 0);
    EXPECT_EQ(hub.shotsGiven, 1);
    EXPECT_EQ(zt::effectsPlayed(game, 44), 1);
    EXPECT_EQ(hub.shake, c.hit * 3 - 1);  // raised, then this frame's shake lowers it
    auto& splash = *zt::world(game).blood[0];
    EXPECT_EQ(splash.currentFrame(), 2);
    EXPECT_EQ(splash.x(), 250);
    EXPECT_EQ(splash.y(), 365);
    EXPECT_DOUBLE_EQ(splash.scaleX(), 1 + c.hit * 3 / 100);
    EXPECT_EQ(splash.scaleY(), splash.scaleX());
  }
}

// The Electricity's contact: 0.9 a frame, silent (noEnemyHitedSnd 2), no blood, the shock pose,
// and one hit a frame in shotsGiven; effect 142 marks the shock's start and 144 its end.
TEST(EnemyDamage, AShockCostsSilentlyFrameByFrame) {
  zt::GameHarness game;
  auto& hub = quietFight(game, 1);
  zt::stepUntouched(game, 1);
  for (int frame = 1; frame <= 3; ++frame) {
    game.script([&] {
      hub.eletrifyTimer = 3;
      hub.noEnemyHitedSnd = 2;
      hub.enemyHited = 0.9;
    });
    zt::stepUntouched(game, 1);
  }
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, 100 - 3 * 0.9 * 0.5625);
  EXPECT_EQ(hub.shotsGiven, 3);
  for (int cry : {42, 44, 46}) EXPECT_EQ(zt::effectsPlayed(game, cry), 0);
  EXPECT_EQ(zt::world(game).blood[0]->currentFrame(), 1);
  EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 52);
  EXPECT_EQ(zt::effectsPlayed(game, 142), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 144), 0);
  zt::stepUntouched(game, 3);
  EXPECT_EQ(hub.eletrifyTimer, 0);
  EXPECT_EQ(zt::effectsPlayed(game, 144), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 142), 1);
}

// Held by the chopsticks: effect 148 at the start, 150 at the end, the expression 4, pose 53.
TEST(EnemyDamage, TheChopsticksHoldSoundsAtItsStartAndEnd) {
  zt::GameHarness game;
  auto& hub = quietFight(game, 1);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(zt::effectsPlayed(game, 150), 0);  // the first frame only sets the flag
  game.script([&] { hub.bagetteTaken = 2; });
  zt::stepUntouched(game, 5);
  EXPECT_EQ(zt::effectsPlayed(game, 148), 1);
  EXPECT_EQ(hub.emotion, 4);
  EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 53);
  game.script([&] { hub.bagetteTaken = 1; });
  zt::stepUntouched(game, 2);
  EXPECT_EQ(zt::effectsPlayed(game, 150), 1);
  EXPECT_EQ(hub.emotion, 1);
  EXPECT_EQ(hub.vars().get("fromForceBaguette").toNumber(), 1);
}

// ---- Knock-down, roll and tilt ----

// Knocked down before frame 1, the enemy lies through frame knockedTimer_st and gets up in the
// frame after, rolling away from the finger at 20 (150 frames; 100 on level 3; 50 on level 6).
// Its magazine is refilled while it lies.
TEST(EnemyKnockDown, TheEnemyLiesForItsLevelsTimeThenRolls) {
  struct Case {
    double lvl, frames;
  };
  for (const Case& c : {Case{1, 150}, Case{3, 100}, Case{6, 50}}) {
    SCOPED_TRACE(c.lvl);
    zt::GameHarness game;
    auto& hub = quietFight(game, c.lvl);
    auto& finger = *zt::world(game).finger;
    game.script([&] {
      finger.setX(100);  // left of the enemy: it rolls right
      hub.knocked = 2;
      hub.attackingShots = 3;
    });
    zt::stepUntouched(game, static_cast<long>(c.frames));
    EXPECT_EQ(hub.knocked, 2);
    EXPECT_EQ(hub.knockedTimer, 0);
    EXPECT_EQ(hub.attackingShots, 50);
    EXPECT_EQ(hub.emotion, 3);
    EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 8);
    zt::stepUntouched(game, 1);
    EXPECT_EQ(hub.knocked, 1);
    EXPECT_EQ(hub.rolling, 2);
    EXPECT_EQ(hub.speedX, 20 * 0.95);  // away from the finger, then one frame's decay
    EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 9);
  }
}

// The knocked-down body leans with its sliding speed; standing it is upright.
TEST(EnemyKnockDown, AKnockedBodyLeansWithItsSpeed) {
  zt::GameHarness game;
  auto& hub = quietFight(game, 1);
  auto& anims = *zt::enemy(game).anims;
  game.script([&] {
    hub.knocked = 2;
    hub.speedX = 10 / 0.95;  // 10 once this frame's motion has slowed it
  });
  zt::stepUntouched(game, 1);
  EXPECT_DOUBLE_EQ(hub.speedX, 10);
  EXPECT_DOUBLE_EQ(anims.rotation(), -40);  // facing right (sideMulti 1)
  game.script([&] {
    hub.knocked = 1;
    hub.knockedTimer = 0;
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(anims.rotation(), 0);
}

// ---- Defeat ----

// At 0 energy in the free fight the enemy is beaten: act 2, it lets go of the finger in the
// same frame and lies down for good; later hits still cost energy. Outside act 1 nothing.
TEST(EnemyDefeat, TheEnemyIsBeatenAtZeroEnergyInTheFreeFight) {
  zt::GameHarness game;
  auto& hub = quietFight(game, 1);
  game.script([&] {
    hub.act = 0;
    hub.enemyEnergy = 0;
  });
  zt::stepUntouched(game, 2);
  EXPECT_EQ(hub.act, 0);
  EXPECT_EQ(hub.knocked, 1);

  game.script([&] {
    hub.act = 1;
    hub.enemyEnergy = 2;
    hub.clipped = 2;
    hub.enemyHited = 5;  // 2.8125: beaten
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.act, 2);
  EXPECT_EQ(hub.clipped, 1);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_LT(hub.enemyEnergy, 0);
  EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 8);

  zt::stepUntouched(game, 300);
  EXPECT_EQ(hub.knocked, 2);  // a beaten enemy never gets up
  EXPECT_EQ(hub.emotion, 3);
  EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 8);
  game.script([&] { hub.enemyHited = 5; });
  zt::stepUntouched(game, 1);
  EXPECT_LT(hub.enemyEnergy, -2.8);
  EXPECT_EQ(hub.act, 2);
}

// A won level can still be lost in its finisher: after the enemy is beaten, a bullet or a
// grenade's blast still reaching the finger costs energy, and at 0 energy the fight turns to act 3
// and its dead page.
TEST(EnemyDefeat, ProjectilesInFlightCanStillKillTheFingerAfterTheWin) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 6);
  game.script([&] {
    hub.attackingTimer = 1e9;
    hub.grenadeTimer = 1e9;
    hub.energy = 5;
    hub.enemyEnergy = 1;
    hub.enemyHited = 5;
  });
  // In flight: a bullet about to reach the finger, and a grenade beside it, 3 frames from its
  // blast (which asks 20 within 200).
  zt::launch(game, hub.cnt->b, hub.bullet_nb, 580, 150, 10, 0);
  zt::launch(game, hub.cnt->grenade, hub.grenade_nb, 620, 150, 0, 0, 3);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.act, 2);
  EXPECT_EQ(hub.hited, 0.2);
  zt::stepUntouched(game, 3);
  EXPECT_EQ(hub.explosion_nb, 2);  // the grenade burst
  EXPECT_EQ(hub.hited, 20);
  EXPECT_EQ(hub.shake, 45 - 1);  // set by the blast, lowered by the frame's shake
  zt::stepUntouched(game, 1);    // the blast's hit is taken
  EXPECT_LE(hub.energy, 0);
  EXPECT_EQ(hub.act, 3);
  zt::stepUntouched(game, 2);
  EXPECT_EQ(zt::overlay(game).panell->currentFrame(), 50);
  zt::stepUntouched(game, 160);  // the dead page's frames, then the sub menu as a loss
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.fromLoose, 2);
  EXPECT_EQ(hub.submenuu->currentFrame(), 7);
}

TEST(EnemyDefeat, TheFingersDeathRule) {
  struct Case {
    double energy, act;
    bool dies;
  };
  const std::vector<Case> cases = {{0, 1, true},  {-3, 0, true},  {0.1, 1, false},
                                   {0, 3, false}, {-50, 2, true}, {-50, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(fight::fingerDies(c.energy, c.act), c.dies) << c.energy << " in act " << c.act;
}

// ---- Pose ----

// A level's forced pose wins; 0 hands the choice back; the block's 41 is reset after it.
TEST(EnemyPose, ALevelForcesAPoseAndHandsItBack) {
  zt::GameHarness game;
  auto& hub = quietFight(game, 1);
  auto& anims = *zt::enemy(game).anims;
  game.script([&] {
    hub.act = 0;
    hub.customAnim = 34;
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.animFrame, 34);
  EXPECT_EQ(anims.currentFrame(), 34);
  game.script([&] {
    hub.act = 1;
    hub.customAnim = 0;
    hub.jumpLandingTimer = 0;
    zt::world(game).finger->setX(600);  // the introduction had it follow the pointer
    zt::world(game).finger->setY(150);
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(anims.currentFrame(), 1);  // standing: the finger is more than 300 away
  game.script([&] { hub.customAnim = 41; });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.customAnim, 0);
  EXPECT_EQ(anims.currentFrame(), 1);
}

}  // namespace
