#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "levels/Level1Rules.h"
#include "levels/Level2Rules.h"
#include "levels/LevelMarker_Mc.h"
#include "levels/sol_1.h"
#include "tests/levels/LevelRun.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// What the hub and the level held after one running call of the level's script.
struct Level1Snapshot {
  long call;
  double stade, timer, act, customAnim, emotion, bulleMsg, bulleWho, music, lookAtFinger, aimFinger,
      enemyWeapon, enemyX;
  bool marker;
};

// Level 1 played by the scripted player from the fight's first frame.
struct Level1Run : zt::LevelRun<Level1Run, levels::sol_1, Level1Snapshot, 1> {
  double reactionFrames = 0;  // the frames of the enemy's reaction clip (animation 34)

  Level1Snapshot snapshot() {
    const levels::sol_1Vars& v = *level->allVars;
    rt::MovieClip& anims = *hub.cnt->enemy->anims;
    if (auto reaction = anims.getChildByName("boxx_34"))
      reactionFrames = std::dynamic_pointer_cast<rt::MovieClip>(reaction)->totalFrames();
    return {call,
            v.stade,
            v.timer,
            hub.act,
            hub.customAnim,
            hub.emotion,
            hub.bulleMsg,
            hub.bulleWho,
            hub.music,
            hub.lookAtFinger,
            hub.aimFinger,
            hub.enemyWeapon,
            hub.cnt->enemy->x(),
            level->redCercle->visible()};
  }
  double stade() const { return level->allVars->stade; }
  // The bubble as it changed: (call, message, speaker).
  std::vector<std::tuple<long, double, double>> bubbles() const {
    std::vector<std::tuple<long, double, double>> changes;
    double msg = 0;
    double who = 1;
    for (const auto& s : snapshots) {
      if (s.bulleMsg == msg && s.bulleWho == who) continue;
      msg = s.bulleMsg;
      who = s.bulleWho;
      changes.emplace_back(s.call, msg, who);
    }
    return changes;
  }
};

// The fight's report of the beaten enemy (act 2 with clipped 1 and knocked 2, its energy out),
// written by the test in place of the enemy's defeat, which the free fight's bash brings.
void beatTheEnemy(Level1Run& run) {
  run.game.script([&] {
    run.hub.enemyEnergy = 0;
    run.hub.act = 2;
    run.hub.clipped = 1;
    run.hub.knocked = 2;
  });
}

TEST(Level1, TheSetUpPlacesTheEnemyOffStageAndHidesTheProps) {
  Level1Run run;
  ASSERT_TRUE(run.level);
  EXPECT_EQ(run.hub.cnt->enemy->x(), -170);
  EXPECT_EQ(run.hub.cnt->enemy->y(), 335);
  EXPECT_FALSE(run.level->panier->visible());
  EXPECT_FALSE(run.level->cake->visible());
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_TRUE(run.level->nape->visible());
  EXPECT_EQ(run.hub.music, 1);
  EXPECT_EQ(run.level->allVars->stade, 1);
  EXPECT_EQ(run.level->allVars->timer, 200);
}

// The introduction as its golden timeline: the stades by their first call, the cues in their
// calls, the bubble's messages in order, the music and the enemy's walks. The swipe is the
// scripted player's, in the call after the marker first shows; the rest runs by countdowns and
// walks.
TEST(Level1, TheIntroductionRunsToTheHandOver) {
  Level1Run run;
  run.playUntil([&] { return run.level->allVars && run.hub.act == 1; });
  run.play();
  std::map<double, long> entries = run.stadeEntries();
  const long swipe = entries.at(7);
  EXPECT_EQ(entries.at(6), 604);  // stades 4, 5 and 6 in one call
  EXPECT_EQ(entries.count(5), 0u);
  EXPECT_GE(swipe, 604);
  EXPECT_EQ(entries, (std::map<double, long>{{1, 1},
                                             {2, 201},
                                             {3, 384},  // the walk in: 184 steps of 2.5 to 290
                                             {4, 529},
                                             {6, 604},
                                             {7, swipe},
                                             {8, swipe + 75},
                                             {9, swipe + 195},
                                             {10, swipe + 250},  // 55 steps of 8 to -150
                                             {11, swipe + 315},
                                             {12, swipe + 373},  // 58 steps of 8 to 314
                                             {13, swipe + 493}}));
  EXPECT_EQ(run.afterCall(swipe + 371).enemyX, 306);
  EXPECT_EQ(run.afterCall(swipe + 372).enemyX, 314);
  EXPECT_EQ(run.afterCall(swipe + 249).enemyX, -150);

  using Sounds = std::vector<std::pair<long, std::string>>;
  EXPECT_EQ(
      run.sounds({"sfx_202", "sfx_2", "sfx_212", "music_9"}),
      (Sounds{{201, "sfx_202"}, {swipe, "music_9"}, {swipe, "sfx_2"}, {swipe + 373, "sfx_212"}}));
  // The music: track 1, 9 from the swipe (started by the level itself, not restarted by the
  // fight), 2 from the hand-over.
  EXPECT_EQ(run.afterCall(swipe - 1).music, 1);
  EXPECT_EQ(run.afterCall(swipe).music, 9);
  EXPECT_EQ(run.afterCall(swipe + 492).music, 9);
  EXPECT_EQ(run.afterCall(swipe + 493).music, 2);

  using Bubbles = std::vector<std::tuple<long, double, double>>;
  Bubbles bubbles = run.bubbles();
  if (run.reactionFrames >= 70) {
    // Message 3 once the enemy's reaction clip has played to its frame 70, within stade 7.
    ASSERT_GE(bubbles.size(), 2u);
    auto [call, msg, who] = bubbles[1];
    EXPECT_EQ(msg, 3);
    EXPECT_EQ(who, 2);
    EXPECT_GT(call, swipe);
    EXPECT_LT(call, swipe + 75);
    bubbles.erase(bubbles.begin() + 1);
  }
  EXPECT_EQ(
      bubbles,
      (Bubbles{{swipe, 1, 1}, {swipe + 195, 0, 1}, {swipe + 373, 4, 2}, {swipe + 493, 0, 1}}));

  // The forced animations and faces, from the call that enters each stade.
  struct Pose {
    long call;
    double customAnim, emotion;
  };
  for (const Pose& p : std::vector<Pose>{{200, 0, 2},
                                         {201, 31, 6},
                                         {384, 32, 1},
                                         {529, 33, 1},
                                         {swipe, 34, 4},
                                         {swipe + 195, 3, 4},
                                         {swipe + 315, 10, 4},
                                         {swipe + 373, 1, 4},
                                         {swipe + 493, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "call " << p.call);
    EXPECT_EQ(run.afterCall(p.call).customAnim, p.customAnim);
    EXPECT_EQ(run.afterCall(p.call).emotion, p.emotion);
  }
  EXPECT_EQ(run.afterCall(swipe + 315).enemyWeapon, 2);
  EXPECT_EQ(run.afterCall(swipe + 373).aimFinger, 2);
  EXPECT_EQ(run.afterCall(swipe + 373).lookAtFinger, 2);
  EXPECT_EQ(run.afterCall(swipe + 493).aimFinger, 1);
  EXPECT_EQ(run.afterCall(swipe + 493).lookAtFinger, 1);
  EXPECT_EQ(run.afterCall(swipe + 493).act, 1);
  EXPECT_EQ(run.level->allVars->timer2, 20);  // the fight is on: only timer is held at 20
  EXPECT_TRUE(run.level->cake->visible());
  EXPECT_EQ(run.level->cake->currentFrame(), 2);  // broken
  EXPECT_TRUE(run.game.warningLines().empty());
}

// The markers of levels 1 and 2 (positions of the pointer or the finger against the marker, the
// finger's last move), with the base's rules: at the radius and at the threshold count.
TEST(Level1, EachMarkersRadiusAndSwipeThreshold) {
  using levels::MarkerSign;
  struct Marker {
    const char* what;
    MarkerSign sign;
    double radius, speed;
  };
  const Marker cake{"level 1, the cake", MarkerSign::down, levels::level1::kCakeRadius,
                    levels::level1::kCakeSwipeSpeed};
  const Marker enemy1{"level 1, the beaten enemy", MarkerSign::touch, levels::level1::kGrabRadius,
                      0};
  const Marker lamp{"level 2, the chandelier", MarkerSign::left, levels::level2::kSwipeRadius,
                    levels::level2::kSwipeSpeed};
  const Marker enemy2{"level 2, the resting enemy", MarkerSign::touch, levels::level2::kGrabRadius,
                      0};
  const Marker launch{"level 2, the launch", MarkerSign::up, levels::level2::kSwipeRadius,
                      levels::level2::kSwipeSpeed};
  struct Case {
    const Marker& marker;
    double distance, speedX, speedY;
    bool passes;
  };
  const std::vector<Case> cases = {
      {cake, 75, 0, 20, true},      {cake, 75.01, 0, 50, false}, {cake, 10, 0, 19.99, false},
      {cake, 10, 0, -30, false},    {cake, 10, 30, 0, false},    {enemy1, 60, 0, 0, true},
      {enemy1, 60.01, 0, 0, false}, {enemy1, 0, 40, 40, true},   {lamp, 80, -20, 0, true},
      {lamp, 80.5, -40, 0, false},  {lamp, 20, -19.5, 0, false}, {lamp, 20, 20, 0, false},
      {enemy2, 60, 0, 0, true},     {enemy2, 61, 0, 0, false},   {launch, 80, 0, -20, true},
      {launch, 10, 0, -19, false},  {launch, 10, 0, 25, false},  {launch, 81, 0, -60, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.marker.what << ": distance " << c.distance << ", move "
                                    << c.speedX << ", " << c.speedY);
    bool passes = levels::onMarker(c.distance, c.marker.radius) &&
                  levels::swiped(c.marker.sign, c.speedX, c.speedY, c.marker.speed);
    EXPECT_EQ(passes, c.passes);
  }
}

// The cake asks for a swipe down across it: a move up across the marker does nothing, a move
// down of 40 in one frame ending on it breaks the cake.
TEST(Level1, TheCakeBreaksUnderASwipeDown) {
  Level1Run run;
  run.playUntilStade(6);
  rt::Point marker = run.level->localToGlobal({levels::level1::kCakeX, levels::level1::kCakeY});
  zt::holdFinger(run.game, marker.x + 200, marker.y + 100);  // away from it
  run.game.step();
  zt::holdFinger(run.game, marker.x, marker.y + 30);
  run.game.step();
  zt::holdFinger(run.game, marker.x, marker.y - 30);
  run.game.step();
  EXPECT_EQ(run.stade(), 6);
  EXPECT_TRUE(run.level->redCercle->visible());
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 2);  // swipe down
  zt::holdFinger(run.game, marker.x, marker.y + 10);
  run.game.step();
  EXPECT_EQ(run.stade(), 7);
  EXPECT_EQ(run.level->cake->currentFrame(), 2);
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.hub.shake, 30);
  EXPECT_EQ(run.hub.bulleMsg, 1);
}

// Pausing hides the marker; it shows again once the fight runs.
TEST(Level1, APauseHidesTheMarker) {
  Level1Run run;
  run.playUntilStade(6);
  ASSERT_TRUE(run.level->redCercle->visible());
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 200));
  run.game.step();
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.stade(), 6);
  ASSERT_TRUE(zt::resumeFromPause(run.game));
  run.game.step();
  EXPECT_TRUE(run.level->redCercle->visible());
}

// The finisher: 20 + 20 frames after the beaten enemy lies still, the marker on it and the
// finger's bubble 6; the finger on it grabs it (effect 90, clipped 2, animation 35); the ride
// (25 frames, then 250 of acceleration with effect 70 in the 57th and 72 at full speed), the
// crash (-340, shake 65, the enemy let go and hidden, effect 14, ten pieces of debris) and 200
// frames of spring-back before the win.
TEST(Level1, TheFinisherGrabsRidesCrashesAndWins) {
  Level1Run run;
  run.playUntilStade(13);
  for (int i = 0; i < 30; ++i) run.play();
  beatTheEnemy(run);
  // The finger kept away from the enemy while it comes to rest.
  auto& enemy = *run.hub.cnt->enemy;
  while (!run.level->redCercle->visible() && run.call < 3000)
    run.hold(run.hub.cnt->x() + enemy.x() < 400 ? 760 : 40, 60);
  const long shown = run.call;
  EXPECT_EQ(run.hub.bulleMsg, 6);
  EXPECT_EQ(run.hub.bulleWho, 1);
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 1);
  EXPECT_EQ(run.level->redCercle->x(), enemy.x());
  // 20 frames of timer and 20 of timer2 after the landing.
  EXPECT_EQ(run.afterCall(shown - 1).timer, 0);
  EXPECT_EQ(run.level->allVars->timer2, 0);

  run.playUntilStade(14);
  const long grab = run.call;
  EXPECT_LE(grab, shown + 2);
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.hub.clipped, 2);
  EXPECT_EQ(run.hub.customAnim, 35);
  EXPECT_EQ(run.hub.bulleMsg, 0);
  EXPECT_EQ(enemy.scaleX(), 1);

  rt::MovieClip& strip = *run.level->decor->child<rt::MovieClip>("boxx");
  run.playUntilStade(15);
  const long fullSpeed = run.call;
  // Stade 14 runs in the grab's call: its 25 frames are out in call grab + 24, the ride's
  // accelerating frame k is call grab + 24 + k.
  EXPECT_EQ(fullSpeed, grab + 24 + 250);
  EXPECT_EQ(run.level->decor->currentFrame(), 2);
  EXPECT_FALSE(run.level->nape->visible());  // the props were left behind
  EXPECT_NEAR(run.hub.shadowForceSpeedX, 99.6, 0.5);

  run.playUntilStade(16);
  const long crash = run.call;
  // Set to -340, then stade 16's block in the same call eases it a fifth of the way back.
  EXPECT_DOUBLE_EQ(strip.x(), -340 + (-962 + 340) * 0.2);
  EXPECT_EQ(run.hub.shake, 65);
  EXPECT_EQ(run.hub.clipped, 1);
  EXPECT_FALSE(enemy.visible());
  EXPECT_EQ(strip.child<rt::MovieClip>("building")->currentFrame(), 2);
  EXPECT_EQ(run.hub.partsGo, 10);
  EXPECT_EQ(run.hub.partsGoTypee, 1);
  EXPECT_EQ(run.hub.partsGoPosiX, 400);
  EXPECT_EQ(run.hub.partsGoPosiY, 240);
  EXPECT_EQ(run.hub.partsGoScale, 2.5);

  using Sounds = std::vector<std::pair<long, std::string>>;
  Sounds finisher = run.sounds({"sfx_90", "sfx_70", "sfx_72", "sfx_14"});
  std::erase_if(finisher, [&](const auto& s) { return s.first < grab; });  // the fight's grabs
  EXPECT_EQ(
      finisher,
      (Sounds{
          {grab, "sfx_90"}, {grab + 24 + 57, "sfx_70"}, {fullSpeed, "sfx_72"}, {crash, "sfx_14"}}));

  // 200 frames counted from the crash's call: the win in call crash + 200.
  for (int i = 0; i < 199; ++i) run.play();
  EXPECT_EQ(run.hub.gotoPlace, 4);
  EXPECT_NEAR(strip.x(), -962, 1);
  run.play();
  EXPECT_EQ(run.hub.gotoPlace, 2);
  EXPECT_EQ(run.hub.fromWin, 2);
  EXPECT_TRUE(run.game.warningLines().empty());
}

// A lost fight keeps the level in stade 13 with its timer at 20 until the fight leaves.
TEST(Level1, ALostFightWaitsInStade13) {
  Level1Run run;
  run.playUntilStade(13);
  run.game.script([&] { run.hub.act = 3; });
  while (run.hub.gotoPlace == 4) run.play();
  EXPECT_EQ(run.snapshots.back().stade, 13);
  EXPECT_EQ(run.snapshots.back().timer, 20);
  EXPECT_EQ(run.hub.fromLoose, 2);
}

}  // namespace
