#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fight/effects/CloudsLevelClear_2copy_351.h"
#include "levels/sol_4.h"
#include "tests/support/game/FightSupport.h"

namespace {

// Level 4 from the fight's first frame, the finger held down (so every frame runs) and moved
// only by the test. Call n is the level's n-th running frame: the n-th step.
struct Level4Run {
  zt::GameHarness game;
  shell::MainTimeline& hub = zt::startFight(game, 4);
  std::shared_ptr<levels::sol_4> level = std::dynamic_pointer_cast<levels::sol_4>(hub.cnt->sol[3]);
  long firstTick = game.player().tickCount();
  long calls = 0;

  Level4Run() {
    game.log().clearCapture();
    zt::holdFinger(game, 600, 150);
  }

  levels::sol_4Vars& v() { return *level->allVars; }
  fight::crovet_level4_jet_337& jet() { return *level->jet; }
  fight::Symbol104_348& rocket() { return *level->rocket; }
  // A point of the level on the stage.
  rt::Point onStage(double x, double y) { return level->localToGlobal({x, y}); }

  void call() {
    game.step();
    calls += 1;
    ASSERT_EQ(hub.pausedd, 1) << "call " << calls;
  }
  void playUntilCall(long n) {
    while (calls < n && !testing::Test::HasFatalFailure()) call();
  }
  // The effects started, by the call that started them.
  std::vector<std::pair<long, std::string>> effects(const std::vector<std::string>& ids) {
    std::vector<std::pair<long, std::string>> played;
    for (const auto& r : game.sounds().records())
      for (const auto& id : ids)
        if (r.sound.id == id) played.emplace_back(r.sound.startTick - firstTick, id);
    return played;
  }
  // The finger onto a point of the level (the world's), delivered at the next call.
  void fingerTo(double x, double y) {
    rt::Point p = onStage(x, y);
    zt::holdFinger(game, p.x, p.y);
  }
};

using Effects = std::vector<std::pair<long, std::string>>;

TEST(Level4, TheSetUpKeepsTheJetsValuesInTheLevel) {
  Level4Run run;
  ASSERT_TRUE(run.level);
  levels::sol_4Vars& v = run.v();
  EXPECT_EQ(v.stade, 1);
  EXPECT_EQ(v.timer, 200);
  EXPECT_EQ(v.energy, 100);
  EXPECT_EQ(v.bashTimer, 50);
  EXPECT_EQ(v.missileTimer, 350);
  EXPECT_EQ(v.rocketSpeed, 33);
  EXPECT_EQ(v.rocketHandling, 0.6);
  EXPECT_EQ(v.rocketSpeedx, 0);
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  EXPECT_EQ(run.hub.emotion, 3);
  EXPECT_EQ(run.hub.shadowForceSpeedX, 0);  // the fight's; the level writes it from call 1
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.rocket().currentFrame(), 1);
  EXPECT_EQ(run.level->currentFrame(), 1);
  EXPECT_TRUE(rt::isNaN(run.level->cloudSpeed()));  // no clouds' speed before the ending
}

// The introduction as its golden timeline: the cues in their calls, the hand-over in call 551.
TEST(Level4, TheIntroductionHandsTheFightOverInCall551) {
  Level4Run run;
  fight::Enemy_Mc& enemy = *run.hub.cnt->enemy;
  run.call();
  EXPECT_EQ(run.hub.shadowForceSpeedX, -20);
  EXPECT_EQ(run.hub.customAnim, 42);
  EXPECT_EQ(run.hub.knocked, 2);
  EXPECT_EQ(run.hub.shake, 15);
  run.playUntilCall(200);
  EXPECT_EQ(run.v().stade, 1);
  EXPECT_EQ(run.hub.emotion, 3);
  run.playUntilCall(201);
  EXPECT_EQ(run.v().stade, 2);
  EXPECT_EQ(run.v().timer, 99);
  EXPECT_EQ(run.hub.emotion, 4);
  EXPECT_EQ(run.hub.knocked, 1);
  run.playUntilCall(302);
  EXPECT_EQ(run.v().stade, 3);
  EXPECT_EQ(run.hub.emotion, 1);
  EXPECT_EQ(enemy.x(), 400);
  EXPECT_EQ(enemy.y(), 240);
  run.playUntilCall(500);
  EXPECT_EQ(run.v().stade, 4);
  EXPECT_EQ(run.hub.customAnim, 43);  // the jet's animation, 21 frames after it was played
  EXPECT_EQ(run.hub.act, 0);
  run.playUntilCall(550);
  EXPECT_EQ(run.hub.act, 0);
  // The jet flew in toward (480, 210), tilted toward -8 (99.4 % of the way in 250 frames).
  EXPECT_NEAR(run.jet().x(), 480, 10);
  EXPECT_NEAR(run.jet().y(), 210, 10);
  EXPECT_NEAR(run.jet().rotation(), -8, 0.1);
  run.playUntilCall(551);
  EXPECT_EQ(run.hub.act, 1);
  EXPECT_EQ(run.v().stade, 5);
  EXPECT_EQ(run.hub.customAnim, 0);
  // Riding hidden with the jet: placed beside it before the jet's move of the frame.
  EXPECT_FALSE(enemy.visible());
  EXPECT_NEAR(enemy.x(), run.jet().x() + 110, 10);
  EXPECT_NEAR(enemy.y(), run.jet().y() + 80, 10);

  EXPECT_EQ(
      run.effects({"sfx_70", "sfx_224", "sfx_76", "sfx_212", "sfx_80"}),
      (Effects{
          {5, "sfx_70"}, {201, "sfx_224"}, {301, "sfx_76"}, {302, "sfx_212"}, {451, "sfx_80"}}));
}

// While the fight is frozen nothing of the level runs: no countdown, no trail push.
TEST(Level4, AFrozenFightStopsTheLevel) {
  Level4Run run;
  run.playUntilCall(20);
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 200));
  double timer = run.v().timer;
  run.hub.shadowForceSpeedX = 0;
  run.game.step(30);
  EXPECT_EQ(run.v().timer, timer);
  EXPECT_EQ(run.hub.shadowForceSpeedX, 0);
  ASSERT_TRUE(zt::resumeFromPause(run.game));
  run.game.step();
  EXPECT_LT(run.v().timer, timer);
  EXPECT_EQ(run.hub.shadowForceSpeedX, -20);
}

// The rocket's cycle in the fight with the finger kept at the right, on the jet's line: the
// warning at 70 left, the launch in the 351st frame of the fight, the flight that hits the finger,
// and the countdown again only once the rocket rests.
TEST(Level4, TheRocketCycleLaunchesEvery350FramesAtRestAndHitsTheFinger) {
  Level4Run run;
  run.playUntilCall(551);
  run.fingerTo(700, 240);
  run.playUntilCall(829);
  EXPECT_EQ(run.v().missileTimer, 71);
  run.playUntilCall(830);
  EXPECT_EQ(run.v().missileTimer, 70);
  EXPECT_EQ(run.hub.attackingTimer, 1000);
  run.playUntilCall(900);
  EXPECT_EQ(run.v().missileTimer, 0);
  EXPECT_EQ(run.rocket().currentFrame(), 1);
  EXPECT_EQ(run.hub.attackingShots, 100);

  run.playUntilCall(901);  // the launch, and the first step of the flight
  levels::sol_4Vars& v = run.v();
  EXPECT_EQ(run.rocket().currentFrame(), 2);
  EXPECT_EQ(v.missileTimer, 350);
  EXPECT_EQ(v.canHitJet, 50);      // still within 100 of the jet
  EXPECT_EQ(v.bashTimer, 149);     // 150 at the launch, one frame counted
  EXPECT_EQ(v.rocketSpeedx, 0.6);  // from rest, one handling step toward the finger
  EXPECT_EQ(run.rocket().x(), run.jet().x() + 0.6);
  EXPECT_EQ(run.hub.attackingTimer, 25);
  EXPECT_EQ(run.effects({"sfx_132", "sfx_66"}), (Effects{{830, "sfx_132"}, {901, "sfx_66"}}));

  long hit = 0;
  while (run.calls < 1000 && !hit) {
    run.call();
    EXPECT_EQ(run.v().missileTimer, 350);  // no count while in flight
    if (run.rocket().currentFrame() == 1) hit = run.calls;
  }
  ASSERT_GT(hit, 0);
  EXPECT_EQ(run.hub.hited, 20);
  EXPECT_EQ(run.hub.shake, 50);
  EXPECT_EQ(run.v().energy, 100);  // the jet untouched
  fight::Finger_Mc& finger = *run.hub.cnt->finger;
  EXPECT_LE(std::hypot(finger.x() - run.rocket().x(), finger.y() - run.rocket().y()), 100);

  // At rest again: the next launch 351 frames later.
  run.playUntilCall(hit + 350);
  EXPECT_EQ(run.rocket().currentFrame(), 1);
  run.playUntilCall(hit + 351);
  EXPECT_EQ(run.rocket().currentFrame(), 2);
}

// The jet's energy is the fight's: copied to enemyEnergy every fight frame, over whatever the
// fight wrote there; a bash of speed 40 within reach takes 0.5, one of 39.9 nothing.
TEST(Level4, TheJetsEnergyIsCopiedToTheFightAndABashTakesHalfAPoint) {
  Level4Run run;
  run.playUntilCall(551);
  EXPECT_EQ(run.hub.enemyEnergy, 100);
  run.hub.enemyEnergy = 3;  // as the fight's own bash on the hidden enemy would
  run.call();
  EXPECT_EQ(run.hub.enemyEnergy, 100);

  // The finger brought beside the jet and kept there at the jet's pace (a few units a frame)
  // until the jet can be bashed.
  auto beside = [&] {
    rt::Point jet = run.onStage(run.jet().x(), run.jet().y());
    zt::holdFinger(run.game, jet.x - 20, jet.y);
  };
  run.playUntilCall(590);
  beside();
  while (run.calls < 601) {
    run.call();
    beside();
  }
  run.call();
  ASSERT_EQ(run.v().bashTimer, 0);
  EXPECT_EQ(run.v().energy, 100);
  double shots = run.hub.shotsGiven;
  zt::holdFinger(run.game, run.hub.lastPosiX + 39.9, run.hub.lastPosiY);
  run.call();
  EXPECT_EQ(run.v().energy, 100);
  zt::holdFinger(run.game, run.hub.lastPosiX - 40, run.hub.lastPosiY);
  run.call();
  EXPECT_EQ(run.v().energy, 99.5);
  EXPECT_EQ(run.v().bashTimer, 25);
  EXPECT_EQ(run.hub.shotsGiven, shots + 1);
  EXPECT_EQ(run.hub.shake, 50);
  EXPECT_EQ(run.jet().currentFrame(), 2);  // played from frame 2
  EXPECT_EQ(run.hub.enemyEnergy, 100);     // the copy comes before the frame's hits
  run.call();
  EXPECT_EQ(run.hub.enemyEnergy, 99.5);
}

// The end, the fight's defeat (act 2) written by the test in the fight's stead: the rocket rests,
// ten explosions over the jet, then the fall on the level's second frame: the clouds rise by
// their speed times the level's cloudSpeed, the enemy's falling pose follows it, and the level is
// won on the 301st frame of the fall.
TEST(Level4, TheJetsDestructionAndTheFallEndTheLevel) {
  Level4Run run;
  run.playUntilCall(560);
  run.game.script([&] { run.hub.act = 2; });
  run.call();
  EXPECT_EQ(run.v().stade, 6);
  EXPECT_EQ(run.v().shots, 9);  // the first explosion in the stade's first frame
  EXPECT_EQ(run.rocket().currentFrame(), 1);
  long destruction = run.calls;
  EXPECT_EQ(run.effects({"sfx_78", "sfx_72"}),
            (Effects{{destruction, "sfx_78"}, {destruction, "sfx_72"}}));

  while (run.v().stade == 6 && run.calls < destruction + 200) run.call();
  ASSERT_EQ(run.v().stade, 7);
  long fall = run.calls;
  EXPECT_GE(fall - destruction, 9 * 2);
  EXPECT_LE(fall - destruction, 9 * 12);
  EXPECT_EQ(run.level->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(run.v().cloudSpeed, 0.03);
  EXPECT_DOUBLE_EQ(run.level->cloudSpeed(), 0.03);
  EXPECT_FALSE(run.jet().visible());
  EXPECT_EQ(run.hub.cnt->enemy->x(), 400);
  EXPECT_EQ(run.hub.cnt->enemy->y(), 240);

  auto& clouds = *run.level->child<rt::MovieClip>("sky")->child<rt::MovieClip>("clouds");
  auto cloud = clouds.child<fight::CloudsLevelClear_2copy_351>("cloud_1");
  run.call();
  double y = cloud->y();
  run.call();
  EXPECT_DOUBLE_EQ(cloud->y(), y + run.v().cloudSpeed * cloud->allVars->speedY);

  run.game.log().clearCapture();
  long won = 0;
  while (!won && run.calls < fall + 400) {
    if (run.calls == fall + 299) {
      EXPECT_EQ(run.v().aa, 90);
      EXPECT_EQ(run.hub.cnt->enemy->anims->child<rt::MovieClip>("boxx_44")->currentFrame(), 90);
      EXPECT_TRUE(run.hub.cnt->enemy->visible());
      EXPECT_GE(run.hub.shake, run.v().cloudSpeed * 0.5);
    }
    run.game.step();
    run.calls += 1;
    if (run.hub.gotoPlace != 4) won = run.calls;
  }
  EXPECT_EQ(won, fall + 300);
  EXPECT_EQ(run.hub.fromWin, 2);
  std::vector<std::string> lines = run.game.traceLines();
  ASSERT_EQ(lines.size(), 298u);  // the calls fall + 3 .. fall + 300
  EXPECT_EQ(lines.back().substr(0, 4), "9.03");
}

// The fight's own blow on the hidden enemy beside the jet lowers enemyEnergy before the level's
// copy: with the jet nearly spent it ends the jet fight in that frame, the fight's handler running
// first. (The jet's energy is set low by the test, standing in for a long fight.)
TEST(Level4, TheFightsOwnBlowOnTheHiddenEnemyCanEndTheJetFight) {
  Level4Run run;
  run.playUntilCall(600);
  fight::Enemy_Mc& enemy = *run.hub.cnt->enemy;
  auto besideEnemy = [&](double dx) {
    rt::Point p = run.onStage(enemy.x() + dx, enemy.y() - 30);
    zt::holdFinger(run.game, p.x, p.y);
  };
  // Brought beside the hidden enemy and kept there at its pace, then a blow of 20 across it.
  for (int i = 0; i < 12; ++i) {
    besideEnemy(-10);
    run.call();
  }
  run.game.script([&] { run.v().energy = 0.5; });
  besideEnemy(-10);
  run.call();
  ASSERT_EQ(run.hub.enemyEnergy, 0.5);
  ASSERT_EQ(run.hub.act, 1);
  // Blows of 20 side to side across it until the fight's wait after a contact lets one count.
  double side = 10;
  for (int i = 0; i < 12 && run.hub.act == 1; ++i) {
    besideEnemy(side);
    side = -side;
    run.call();
  }
  EXPECT_EQ(run.hub.act, 2);
  EXPECT_EQ(run.v().stade, 6);  // the level saw the fight's act 2 in the same frame
  EXPECT_EQ(run.v().energy, 0.5);
}

}  // namespace
