#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/sol_3.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// What the hub and the level held after one tick.
struct Level3Snapshot {
  long call;  // running calls of the level's prog so far (its stade lines in the log)
  double stade, timer, act, customAnim, emotion, speedX, knocked, bulleMsg, bulleWho, enemyWeapon,
      lookAtFinger, pausedd;
};

// Level 3 played by the scripted player from the fight's first frame, every tick recorded.
struct Level3Run {
  zt::GameHarness game;
  shell::MainTimeline& hub = zt::startFight(game, 3);
  std::shared_ptr<levels::sol_3> level = std::dynamic_pointer_cast<levels::sol_3>(hub.cnt->sol[2]);
  zt::ScriptedPlayer player{game};
  long firstTick = game.player().tickCount();
  std::vector<std::string> stadeLines;
  std::map<long, long> callOfTick;
  std::vector<Level3Snapshot> snapshots;

  Level3Run() { game.log().clearCapture(); }

  // Plays one frame and records it.
  void play() {
    player.play();
    stadeLines = game.traceLines();
    long tick = game.player().tickCount();
    auto call = static_cast<long>(stadeLines.size());
    callOfTick[tick] = call;
    if (hub.gotoPlace != 4) return;
    Level3Snapshot s{call,
                     level->allVars ? level->allVars->stade : -1,
                     level->allVars ? level->allVars->timer : -1,
                     hub.act,
                     hub.customAnim,
                     hub.emotion,
                     hub.speedX,
                     hub.knocked,
                     hub.bulleMsg,
                     hub.bulleWho,
                     hub.enemyWeapon,
                     hub.lookAtFinger,
                     hub.pausedd};
    snapshots.push_back(s);
  }
  void playUntilCall(long call) {
    while (static_cast<long>(stadeLines.size()) < call && hub.gotoPlace == 4) play();
  }
  // The state right after running call n.
  const Level3Snapshot& afterCall(long n) const {
    const Level3Snapshot* found = nullptr;
    for (const auto& s : snapshots)
      if (s.call == n) found = &s;
    if (!found) throw std::runtime_error("no call " + std::to_string(n));
    return *found;
  }
  // The first running call after which `holds` is true.
  template <class Test>
  long firstCall(Test holds) const {
    for (const auto& s : snapshots)
      if (holds(s)) return s.call;
    return -1;
  }
  // The level's effects by the running call that played them.
  std::vector<std::pair<long, std::string>> effects() {
    std::vector<std::pair<long, std::string>> played;
    for (const auto& r : game.sounds().records()) {
      const std::string& id = r.sound.id;
      if (id == "sfx_220" || id == "sfx_222" || id == "sfx_24" || id == "sfx_70")
        played.emplace_back(callOfTick.at(r.sound.startTick), id);
    }
    return played;
  }
};

// The stade log as runs of (stade, calls).
std::vector<std::pair<std::string, long>> runsOf(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, long>> runs;
  for (const auto& line : lines) {
    if (runs.empty() || runs.back().first != line)
      runs.emplace_back(line, 1);
    else
      ++runs.back().second;
  }
  return runs;
}

const std::vector<std::pair<std::string, long>> kIntroductionLog = {
    {"1", 201}, {"2", 25}, {"3", 50}, {"4", 100}, {"5", 1},
    {"6", 100}, {"7", 65}, {"8", 35}, {"9", 50}};

TEST(Level3, TheSetUpPosesTheEnemyDownAndUnarmed) {
  Level3Run run;
  ASSERT_TRUE(run.level);
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  EXPECT_EQ(run.hub.knocked, 2);
  EXPECT_EQ(run.hub.act, 0);
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.hub.music, 2);  // the fight's own track for level 3, never changed
}

// The introduction as its golden timeline: stade lengths in the log, the cues in their calls,
// the hand-over in call 627.
TEST(Level3, TheIntroductionHandsTheFightOverInCall627) {
  Level3Run run;
  run.playUntilCall(628);
  std::vector<std::string> introduction(run.stadeLines.begin(), run.stadeLines.begin() + 627);
  EXPECT_EQ(runsOf(introduction), kIntroductionLog);
  EXPECT_EQ(run.stadeLines[627], "10");

  using Effects = std::vector<std::pair<long, std::string>>;
  EXPECT_EQ(run.effects(), (Effects{{201, "sfx_220"}, {273, "sfx_222"}, {276, "sfx_24"}}));

  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.act == 1; }), 627);
  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.bulleMsg == 1; }), 377);
  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.call > 377 && s.bulleMsg == 0; }),
            477);
  EXPECT_EQ(run.afterCall(377).bulleWho, 1);
  EXPECT_EQ(run.afterCall(477).bulleWho, 1);
  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.enemyWeapon == 3; }), 577);
  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.lookAtFinger == 2; }), 577);
  EXPECT_EQ(run.afterCall(627).lookAtFinger, 1);

  // The forced animation of each stade, from the call that enters it.
  struct Pose {
    long call;
    double customAnim;
  };
  for (const Pose& p : std::vector<Pose>{{1, 51},
                                         {200, 51},
                                         {201, 9},
                                         {226, 39},
                                         {276, 1},
                                         {476, 1},
                                         {477, 39},
                                         {542, 40},
                                         {577, 1},
                                         {626, 1},
                                         {627, 0}}) {
    SCOPED_TRACE(testing::Message() << "call " << p.call);
    EXPECT_EQ(run.afterCall(p.call).customAnim, p.customAnim);
  }
  EXPECT_EQ(run.afterCall(200).emotion, 3);
  EXPECT_EQ(run.afterCall(225).emotion, 5);
  // Stade 10 waits through the fight with its countdown untouched.
  EXPECT_EQ(run.afterCall(628).stade, 10);
  EXPECT_EQ(run.afterCall(628).timer, 250);
}

// In stade 1 the enemy is held at (260, 370) without speed, standing (falling 1); the call
// that ends a stade has written the next stade's values when it returns.
TEST(Level3, Call201EndsStade1AndWritesStade2sValues) {
  Level3Run run;
  auto& enemy = *run.hub.cnt->enemy;
  run.playUntilCall(200);
  EXPECT_EQ(enemy.x(), 260);
  EXPECT_EQ(enemy.y(), 370);
  EXPECT_EQ(run.hub.speedX, 0);
  EXPECT_EQ(run.hub.speedY, 0);
  EXPECT_EQ(run.hub.falling, 1);
  // Held there in its lying pose, the enemy lies on the drawn floor, not above it.
  rt::Bounds body, ground;
  enemy.addBounds(enemy.localMatrix(), body);
  run.level->hitt->addBounds(run.level->hitt->localMatrix(), ground);
  EXPECT_EQ(run.hub.customAnim, 51);
  EXPECT_NEAR(body.maxY, ground.minY, 4);

  run.playUntilCall(201);
  const Level3Snapshot& s = run.afterCall(201);
  EXPECT_EQ(s.stade, 2);
  EXPECT_EQ(s.timer, 24);
  EXPECT_EQ(s.customAnim, 9);
  EXPECT_EQ(s.emotion, 5);
  EXPECT_EQ(s.speedX, -8);
  EXPECT_EQ(s.knocked, 1);
}

// The debris of call 276: one part of kind 3, 45 above the enemy, flying toward the finger at a
// tenth of the distance a frame.
TEST(Level3, Call276SendsADebrisPartFromTheEnemyTowardTheFinger) {
  Level3Run run;
  run.playUntilCall(276);
  auto& world = *run.hub.cnt;
  double ex = world.enemy->x();
  double ey = world.enemy->y();
  double fx = world.finger->x();
  double fy = world.finger->y();
  EXPECT_EQ(run.hub.partsGo, 1);
  EXPECT_EQ(run.hub.partsGoTypee, 3);
  EXPECT_DOUBLE_EQ(run.hub.partsGoPosiX, ex);
  EXPECT_DOUBLE_EQ(run.hub.partsGoPosiY, ey - 45);
  EXPECT_DOUBLE_EQ(run.hub.partsGoSpeedX, (fx - ex) * 0.1);
  EXPECT_DOUBLE_EQ(run.hub.partsGoSpeedY, (fy - ey) * 0.1);
  EXPECT_EQ(run.hub.partsGoScale, 1);
}

// A pause by the player (the finger lifted) freezes the introduction: no stade line and no
// countdown while frozen, and the timeline resumes where it stopped once the scripted player
// has held on the pause box.
TEST(Level3, APauseDuringTheIntroductionShiftsTheTimeline) {
  Level3Run run;
  run.playUntilCall(300);
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 200));
  long frozenAt = run.game.player().tickCount();
  double timer = run.level->allVars->timer;
  auto lines = run.game.traceLines().size();
  run.game.step(20);
  EXPECT_EQ(run.level->allVars->timer, timer);
  EXPECT_EQ(run.game.traceLines().size(), lines);
  run.playUntilCall(628);
  EXPECT_GT(run.game.player().tickCount() - frozenAt, 20);
  std::vector<std::string> introduction(run.stadeLines.begin(), run.stadeLines.begin() + 627);
  EXPECT_EQ(runsOf(introduction), kIntroductionLog);
  EXPECT_EQ(run.firstCall([](const Level3Snapshot& s) { return s.act == 1; }), 627);
  using Effects = std::vector<std::pair<long, std::string>>;
  EXPECT_EQ(run.effects(), (Effects{{201, "sfx_220"}, {273, "sfx_222"}, {276, "sfx_24"}}));
}

// The fight's report of the beaten enemy (energy out, act 2 with clipped 1 and knocked 2) is
// written by the test, standing in for the enemy's defeat.
void beatTheEnemy(Level3Run& run) {
  run.game.script([&] {
    run.hub.enemyEnergy = 0;
    run.hub.act = 2;
    run.hub.clipped = 1;
    run.hub.knocked = 2;
  });
}

// The finisher: the second picture and effect 70 once, the finger and its trail hidden, the
// enemy faced right and drawn to (400, 240) under a shake of 20; the 251st call wins.
TEST(Level3, TheFinisherWinsIn251Frames) {
  Level3Run run;
  run.playUntilCall(700);
  auto& world = *run.hub.cnt;
  world.enemy->setScaleX(-1);
  beatTheEnemy(run);
  run.play();
  EXPECT_EQ(run.level->currentFrame(), 2);
  EXPECT_FALSE(world.finger->visible());
  for (auto& step : world.shadow) EXPECT_FALSE(step->visible());
  EXPECT_EQ(world.enemy->scaleX(), 1);
  EXPECT_EQ(run.hub.sideMulti, 1);
  EXPECT_EQ(run.hub.shake, 20);
  EXPECT_EQ(run.hub.customAnim, 42);
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  EXPECT_EQ(run.hub.speedX, 0);
  EXPECT_EQ(run.level->allVars->timer, 249);

  for (int i = 2; i <= 250; ++i) run.play();
  EXPECT_EQ(run.hub.gotoPlace, 4);
  EXPECT_NEAR(world.enemy->x(), 400, 0.5);
  EXPECT_NEAR(world.enemy->y(), 240, 0.5);
  run.play();
  EXPECT_EQ(run.hub.gotoPlace, 2);
  EXPECT_EQ(run.hub.fromWin, 2);
  EXPECT_EQ(run.hub.submenuu->currentFrame(), 8);  // "Level completed"
  auto effects = run.effects();
  EXPECT_EQ(effects.back(), (std::pair<long, std::string>{701, "sfx_70"}));
  EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                          [](const auto& e) { return e.second == "sfx_70"; }),
            1);

  // The next frame the level stops by its guard, once.
  run.play();
  EXPECT_FALSE(run.level->allVars);
  EXPECT_EQ(run.hub.submenuu->currentFrame(), 8);
  EXPECT_TRUE(run.game.warningLines().empty());
}

// Frozen frames count in the finisher (the log stays silent in them): it still ends 251 frames
// after it began.
TEST(Level3, TheFinisherRunsOnWhileFrozen) {
  Level3Run run;
  run.playUntilCall(640);
  beatTheEnemy(run);
  run.play();
  long lines = static_cast<long>(run.stadeLines.size());
  run.game.script([&] { run.hub.pausedd = 2; });
  for (int i = 0; i < 100; ++i) run.play();
  EXPECT_EQ(static_cast<long>(run.stadeLines.size()), lines);
  EXPECT_EQ(run.level->allVars->timer, 149);
  run.game.script([&] { run.hub.pausedd = 1; });
  for (int i = 0; i < 149; ++i) run.play();
  EXPECT_EQ(run.hub.gotoPlace, 4);
  run.play();
  EXPECT_EQ(run.hub.gotoPlace, 2);
  EXPECT_EQ(run.hub.fromWin, 2);
}

// A lost fight (the finger's energy out: the fight's act 3, written by the test) never reaches
// the finisher: stade 10 waits until the dead page leaves the place, and fromWin is the fight's 3.
TEST(Level3, ALostFightNeverReachesTheFinisher) {
  Level3Run run;
  run.playUntilCall(650);
  run.game.script([&] { run.hub.act = 3; });
  while (run.hub.gotoPlace == 4) run.play();
  EXPECT_EQ(run.level->currentFrame(), 1);
  EXPECT_EQ(run.hub.fromLoose, 2);                 // the sub menu saw the fight's fromWin 3
  EXPECT_EQ(run.hub.submenuu->currentFrame(), 7);  // "You're dead"
  EXPECT_TRUE(std::all_of(run.snapshots.begin() + 650, run.snapshots.end(),
                          [](const Level3Snapshot& s) { return s.stade == 10 && s.timer == 250; }));
}

}  // namespace
