#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fight/objects/ObjectRules.h"
#include "fight/objects/ObjectSteps.h"
#include "runtime/random/Random.h"
#include "shell/PlayerRecord.h"
#include "shell/sound/muzsfx.h"
#include "tests/fight/objects/ObjectTestSupport.h"

namespace {

using fight::PoolItem;

void postRequest(zt::GameHarness& game, double count, double kind, double x = 200, double y = 100) {
  auto& hub = game.hub();
  game.script([&] {
    hub.partsGoTypee = kind;
    hub.partsGoPosiX = x;
    hub.partsGoPosiY = y;
    hub.partsGoSpeedX = 0;
    hub.partsGoSpeedY = -5;
    hub.partsGoScale = 1;
    hub.partsGo = count;
  });
}

// A request waits while the fight is frozen; running, it is placed three pieces a frame, each
// counted once in the record's objectsBroken.
TEST(Debris, ARequestOfTenWaitsWhileFrozenThenComesThreeAFrame) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& world = zt::world(game);
  zt::holdFinger(game, 700, 400);
  game.step();
  double brokenBefore = hub.record().number(shell::key::objectsBroken);
  game.script([&] { hub.pausedd = 2; });
  postRequest(game, 10, 1);
  game.step(3);
  EXPECT_EQ(zt::activeDebris(world), 0);
  EXPECT_EQ(hub.partsGo, 10);

  game.script([&] { hub.pausedd = 1; });
  std::vector<int> placed;
  for (int frame = 0; frame < 4; ++frame) {
    game.step();
    placed.push_back(zt::activeDebris(world));
  }
  EXPECT_EQ(placed, (std::vector<int>{3, 6, 9, 10}));
  EXPECT_EQ(hub.partsGo, 0);
  EXPECT_EQ(hub.part_nb, 1);
  EXPECT_EQ(hub.record().number(shell::key::objectsBroken), brokenBefore + 10);
}

// Each kind shows its look (boxx frame kind + 10) in one of its variants; the pieces scatter
// within 25 of the point, their speeds within 10 of the request's and their scale within 0.25,
// and live 400 to 600 frames. Random 0 gives every lowest value, 0.99 the highest.
TEST(Debris, EachPieceTakesItsKindsLookAndScattersAroundTheRequest) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& world = zt::world(game);
  struct Case {
    double kind;
    double draw;     // every random number of the placement
    double variant;  // the look child's frame
    double offset;   // of x and y from the point
    double speed;    // of speedX and speedY from the request's
    double scale;
    double timer;
  };
  for (Case c : {Case{1, 0, 1, -25, -10, 0.75, 400}, Case{1, 0.99, 7, 24.5, 9.8, 1.245, 598},
                 Case{2, 0.99, 5, 24.5, 9.8, 1.245, 598}, Case{3, 0.5, 2, 0, 0, 1, 500},
                 Case{4, 0.99, 7, 24.5, 9.8, 1.245, 598}}) {
    SCOPED_TRACE(c.kind);
    SCOPED_TRACE(c.draw);
    std::size_t index = static_cast<std::size_t>(hub.part_nb) - 1;
    game.runtime().random().script(std::vector<double>(7, c.draw));
    game.script([&] {
      hub.partsGoTypee = c.kind;
      hub.partsGoPosiX = 300;
      hub.partsGoPosiY = 200;
      hub.partsGoSpeedX = 4;
      hub.partsGoSpeedY = -20;
      hub.partsGoScale = 1;
      hub.partsGo = 1;
      hub.checkParts();
    });
    PoolItem& piece = *world.p[index];
    ASSERT_EQ(piece.currentFrame(), 2);
    rt::MovieClip& looks = *piece.boxx;
    EXPECT_EQ(looks.currentFrame(), c.kind + 10);
    std::string look = "boxx_" + std::to_string(static_cast<int>(c.kind + 10));
    EXPECT_EQ(looks.child<rt::MovieClip>(look)->currentFrame(), c.variant);
    EXPECT_NEAR(piece.x(), 300 + c.offset, 1e-9);
    EXPECT_NEAR(piece.y(), 200 + c.offset, 1e-9);
    EXPECT_NEAR(piece.speedX, 4 + c.speed, 1e-9);
    EXPECT_NEAR(piece.speedY, -20 + c.speed, 1e-9);
    EXPECT_NEAR(piece.scaleX(), c.scale, 1e-9);
    EXPECT_EQ(piece.scaleY(), piece.scaleX());
    EXPECT_NEAR(piece.timer, c.timer, 1e-9);
    EXPECT_EQ(hub.partsGo, 0);
  }
}

// Only kinds 1 to 4 have a look: any other request is dropped whole with one warning, takes no
// piece and counts nothing, instead of failing the fight frame until its count has run out.
TEST(Debris, AKindWithoutALookIsRefusedWithAWarning) {
  for (double kind : {0.0, 5.0, rt::NaN}) {
    SCOPED_TRACE(kind);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 1);
    auto& world = zt::world(game);
    zt::holdFinger(game, 700, 400);
    double brokenBefore = hub.record().number(shell::key::objectsBroken);
    postRequest(game, 4, kind);
    game.step(3);
    EXPECT_EQ(hub.partsGo, 0);
    EXPECT_EQ(zt::activeDebris(world), 0);
    EXPECT_EQ(hub.part_nb, 1);
    EXPECT_EQ(hub.record().number(shell::key::objectsBroken), brokenBefore);
    int warnings = 0;
    for (const auto& line : game.warningLines())
      warnings += line.find("debris request of kind") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // The fight frame went on to its end: the camera still moves the world.
    EXPECT_NE(world.x(), 0);
  }
}

// The motion of one frame by level: falling (1, 2, 3, 4, 6, 7), blown left after falling (4),
// rising (5), none (8).
TEST(Debris, MoveByTheirLevel) {
  struct Case {
    double lvl;
    fight::Speeds in;
    double gravity;
    fight::Speeds out;
  };
  const Case cases[] = {
      {1, {0, -20}, 1, {0, -18}},         // rising slows by a tenth
      {7, {10, -0.4}, 1, {9.5, 1.1}},     // turns over at 1, then a tenth faster
      {3, {0, 14}, 1, {0, 15}},           // held at 15
      {2, {0, 2}, 0.5, {0, 2.1}},         // gravity scales the change
      {4, {10, 5}, 1, {8.55, 5.225}},     // falls, then the wind slows it to the right
      {4, {0.3, 0}, 1, {-1.1, 1.045}},    // and turns it left, ever faster
      {4, {-30, 0}, 1, {-31.35, 1.045}},  // with no limit
      {5, {10, 0.3}, 1, {9.5, -1.1}},     // rises: turns over at -1, then a tenth faster
      {5, {0, -50}, 1, {0, -55}},         // with no limit
      {6, {0, -0.5}, 1, {0, 1.1}},        // -0.5 counts as turning over
      {8, {7, -3}, 1, {7, -3}},           // the closing sequence: no rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lvl);
    fight::Speeds out = fight::debrisMotion(c.lvl, c.in, c.gravity);
    EXPECT_NEAR(out.x, c.out.x, 1e-9);
    EXPECT_NEAR(out.y, c.out.y, 1e-9);
  }
}

// The falling and rising rules the objects and the self-moving clips share.
TEST(Debris, FallAndRiseRules) {
  struct Case {
    double in;
    double fall;  // fallSpeed(in, 1, 15)
    double rise;  // riseSpeed(in, 14)
  };
  const Case cases[] = {
      {-20, -18, -14},  {-0.6, -0.54, -1.1}, {-0.5, 1.1, -1.1}, {0.5, 1.1, -1.1},
      {0.6, 1.1, 0.54}, {1, 1.1, 0.9},       {14, 15, 12.6},    {-13, -11.7, -14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_NEAR(fight::fallSpeed(c.in, 1, 15), c.fall, 1e-9);
    EXPECT_NEAR(fight::riseSpeed(c.in, 14), c.rise, 1e-9);
  }
  EXPECT_TRUE(std::isnan(fight::fallSpeed(rt::NaN, 1)));
  EXPECT_NEAR(fight::fallSpeed(100, 1), 110, 1e-9);  // no limit
}

// On level 1 a piece thrown straight up at -20 from just above the ground rises, slowing by a
// tenth a frame, turns over, falls ever faster, bounces on the ground at three tenths of its
// speed while it comes down faster than 5, and then lands and stays put.
TEST(Debris, APieceThrownUpRisesFallsBouncesAndSettles) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  PoolItem& piece = zt::launchPiece(game, 100, 395, 0, -20, 500);  // just above the ground
  double highest = piece.y();
  int bounces = 0;
  std::vector<double> rising;
  for (int frame = 0; frame < 300; ++frame) {
    double before = piece.speedY;
    game.script([&] { fight::debrisStep(hub, piece); });
    highest = std::min(highest, piece.y());
    if (before > 0 && piece.speedY < 0) ++bounces;
    if (frame < 3) rising.push_back(piece.speedY);
  }
  EXPECT_NEAR(rising[0], -18, 1e-9);
  EXPECT_NEAR(rising[1], -16.2, 1e-9);
  EXPECT_LT(highest, 395 - 150);  // about 200 up
  EXPECT_GE(bounces, 1);
  EXPECT_EQ(piece.speedY, 0);
  double restY = piece.y();
  game.script([&] { fight::debrisStep(hub, piece); });
  EXPECT_EQ(piece.y(), restY);
  EXPECT_EQ(piece.currentFrame(), 2);
}

// On the ground a piece falling faster than 5 bounces back at three tenths of its speed, a
// slower one lands (its speed 0); a piece whose timer is out goes idle after it moved.
TEST(Debris, OnTheGroundAFastPieceBouncesASlowOneLandsAndAnOldOneGoesIdle) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  struct Case {
    double speedY;
    double timer;
    double y;  // after the step
    double speedYAfter;
    int frame;
  };
  // From y 450, in the ground (its top is y 400): 8 falls to 8.8 and bounces; 3 lands.
  for (Case c : {Case{8, 10, 458 - 8.8 * 1.5, 8.8 * -0.3, 2}, Case{3, 10, 453, 0, 2},
                 Case{3, 0, 453, 0, 1}}) {
    SCOPED_TRACE(c.speedY);
    SCOPED_TRACE(c.timer);
    PoolItem& piece = zt::launchPiece(game, 100, 450, 0, c.speedY, c.timer);  // far from the finger
    game.script([&] { fight::debrisStep(hub, piece); });
    EXPECT_NEAR(piece.y(), c.y, 1e-9);
    EXPECT_NEAR(piece.speedY, c.speedYAfter, 1e-9);
    EXPECT_EQ(piece.currentFrame(), c.frame);
  }
}

// The finger within 50 kicks a piece: a fast swipe (|speedX| + |speedY| 6 or more) gives it the
// finger's speed x 1.25, a slow touch reverses it; either sounds effect 122 to 128 and lets the
// piece alone for the next 15 frames. On levels 4 and 5 the finger never kicks.
TEST(Debris, TheFingerKicksAPieceThenLetsItAloneFor15Frames) {
  for (double lvl : {1.0, 4.0, 5.0}) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, lvl);
    auto& world = zt::world(game);
    PoolItem& piece = *world.p[0];
    rt::MovieClip& sfx = *hub.sounds().sfx;
    auto stepBeside = [&](double fingerSpeedX, double fingerSpeedY) {
      game.script([&] {
        world.finger->setX(piece.x() + 30);
        world.finger->setY(piece.y());
        hub.fingerSpeedX = fingerSpeedX;
        hub.fingerSpeedY = fingerSpeedY;
        sfx.gotoAndStop(1);
        fight::debrisStep(hub, piece);
      });
    };
    zt::launchPiece(game, 300, 100, 2, -3, 100);
    stepBeside(10, -4);
    if (lvl != 1) {
      EXPECT_TRUE(std::isnan(piece.canTouchFinger));
      EXPECT_EQ(sfx.currentFrame(), 1);
      continue;
    }
    EXPECT_EQ(piece.speedX, 12.5);
    EXPECT_EQ(piece.speedY, -5);
    EXPECT_EQ(piece.canTouchFinger, 15);
    double effect = sfx.currentFrame();
    EXPECT_TRUE(effect == 122 || effect == 124 || effect == 126 || effect == 128) << effect;

    for (int frame = 0; frame < 15; ++frame) stepBeside(1, 1);
    EXPECT_EQ(piece.canTouchFinger, 0);
    EXPECT_EQ(sfx.currentFrame(), 1);
    game.script([&] {
      piece.speedX = 4;
      piece.speedY = -3;
    });
    // Slow: reversed after this frame's fall, which slows the piece by a twentieth sideways and
    // by a tenth while it rises.
    stepBeside(1, 1);
    EXPECT_NEAR(piece.speedX, -3.8, 1e-9);
    EXPECT_NEAR(piece.speedY, 2.7, 1e-9);
    EXPECT_EQ(piece.canTouchFinger, 15);
  }
}

// A slow touch reverses the piece's speed whatever its course: coming toward the finger, falling
// onto it from above, rising into it from below, or moving away.
TEST(Debris, ASlowTouchReversesThePieceWhateverItsCourse) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  auto& world = zt::world(game);
  // The step's fall comes first: sideways speed x 0.95; a rising one x 0.9; one between -0.5 and 1
  // becomes 1; then a falling one x 1.1.
  struct Case {
    const char* course;
    double x, y;            // where the piece starts; the finger is at (300, 260)
    double speedX, speedY;  // its speeds before the step
    double afterX, afterY;  // after it
  };
  for (Case c : {Case{"coming from the right", 330, 260, -4, 0, 3.8, -1.1},
                 Case{"falling onto it from above", 300, 220, 0, 3, 0, -3.3},
                 Case{"falling onto it off its side", 290, 220, 2, 3, -1.9, -3.3},
                 Case{"rising into it from below", 300, 300, 0, -3, 0, 2.7},
                 Case{"moving away to the right", 330, 260, 3, 0, -2.85, -1.1},
                 Case{"falling away below it", 300, 290, 0, 3, 0, -3.3}}) {
    SCOPED_TRACE(c.course);
    PoolItem& piece = zt::launchPiece(game, c.x, c.y, c.speedX, c.speedY, 600);
    game.script([&] {
      piece.canTouchFinger = 0;
      world.finger->setX(300);
      world.finger->setY(260);
      hub.fingerSpeedX = 2;  // |2| + |-3| = 5: slow
      hub.fingerSpeedY = -3;
      fight::debrisStep(hub, piece);
    });
    EXPECT_NEAR(piece.speedX, c.afterX, 1e-9);
    EXPECT_NEAR(piece.speedY, c.afterY, 1e-9);
    EXPECT_EQ(piece.canTouchFinger, 15);
  }
}

// A piece falling onto a finger held still bounces on it: each touch throws it back up, so it
// stays in the air by the finger. It lands once the finger moves off, and one that stays by the
// finger ends with its timer.
TEST(Debris, APieceBouncesOnAStillFingerUntilItMovesOffOrTheTimerEnds) {
  for (bool movesOff : {false, true}) {
    SCOPED_TRACE(movesOff);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 2);
    auto& world = zt::world(game);
    PoolItem& piece = zt::launchPiece(game, 300, 180, 0, 1, 300);
    auto stepWithFingerAt = [&](double x) {
      game.script([&] {
        world.finger->setX(x);
        world.finger->setY(260);
        hub.fingerSpeedX = 0;
        hub.fingerSpeedY = 0;
        fight::debrisStep(hub, piece);
      });
    };
    int thrownUp = 0;
    double lowest = piece.y();
    for (int frame = 0; frame < 150; ++frame) {
      double before = piece.speedY;
      stepWithFingerAt(300);
      thrownUp += before > 0 && piece.speedY < 0;
      lowest = std::max(lowest, piece.y());
    }
    EXPECT_GE(thrownUp, 3);
    EXPECT_LT(lowest, 320);  // never near the ground (its top is y 400)

    int frame = 0;
    for (; frame < 151 && piece.currentFrame() == 2; ++frame) {
      stepWithFingerAt(movesOff ? 600 : 300);
      lowest = std::max(lowest, piece.y());
      if (movesOff && piece.speedY == 0) break;
    }
    if (movesOff) {
      EXPECT_EQ(piece.speedY, 0);  // landed
      EXPECT_GE(piece.y(), 400);
      EXPECT_EQ(piece.currentFrame(), 2);
    } else {
      EXPECT_EQ(frame, 151);  // 150 frames of timer left, then idle on the next step
      EXPECT_EQ(piece.currentFrame(), 1);
      EXPECT_LT(lowest, 320);
    }
  }
}

}  // namespace
