#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

#include "levels/Level5Rules.h"

namespace {

namespace l5 = levels::level5;

// Random numbers handed out in order; running out is a fault of the test.
struct Script {
  std::deque<double> values;
  l5::Draw draw() {
    return [this] {
      if (values.empty()) throw std::logic_error("no scripted random number left");
      double v = values.front();
      values.pop_front();
      return v;
    };
  }
};

// A standing enemy at (400, 240) with the finger far away, no stroke.
l5::Frame standing() {
  l5::Frame f;
  f.finger = {400, 460};
  f.enemy = {400, 240};
  f.shake = 20;
  return f;
}

TEST(Level5Rules, TheFleePushesAwayFromTheFingerAndStaysFiniteOnIt) {
  struct Case {
    const char* what;
    double speed, dist, distTot, after;
  };
  const std::vector<Case> cases = {
      {"still, finger to the right: pushed left", 0, 100, 100, -2},
      {"still, finger below and right: a share", 0, 30, 100, -0.6},
      {"moving away already: grows by a tenth", -10, 50, 100, -12},
      {"moving toward the finger: turned", 10, 50, 50, 9},
      {"finger exactly on the enemy: no change", 7, 0, 0, 7},
      {"finger exactly on the enemy, still: no change", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(l5::flee(c.speed, c.dist, c.distTot), c.after, 1e-9);
  }
}

TEST(Level5Rules, DriftAndFleeByTheEnemysState) {
  struct Case {
    const char* what;
    double knocked, willJump, fingerX, fingerY, speedX, speedY, afterX, afterY;
  };
  const std::vector<Case> cases = {
      {"standing, finger within 200: flees", 1, 0, 500, 240, 0, 0, -2, 0},
      {"standing, finger at exactly 200: flees", 1, 0, 400, 440, 0, 0, 0, -2},
      {"standing, finger on it: speeds kept", 1, 0, 400, 240, 5, -3, 5, -3},
      {"standing, finger beyond 200: slows by 15 %", 1, 0, 400, 441, 10, -20, 8.5, -17},
      {"hanging: untouched", 1, 1, 500, 240, 10, -5, 10, -5},
      {"knocked: slows by 10 %", 2, 0, 500, 240, 10, -20, 9, -18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    l5::Vars v;
    v.willJump = c.willJump;
    v.speedX = c.speedX;
    v.speedY = c.speedY;
    l5::Frame f = standing();
    f.knocked = c.knocked;
    f.finger = {c.fingerX, c.fingerY};
    l5::driftAndFlee(v, f);
    EXPECT_NEAR(v.speedX, c.afterX, 1e-9);
    EXPECT_NEAR(v.speedY, c.afterY, 1e-9);
  }
}

TEST(Level5Rules, SpeedsAboveThirtyLoseThirtyPercent) {
  const std::vector<std::pair<double, double>> cases = {{30, 30},   {-30, -30}, {31, 31 * 0.7},
                                                        {-40, -28}, {0, 0},     {100, 70}};
  for (auto [in, out] : cases) EXPECT_NEAR(l5::limitSpeed(in), out, 1e-9) << in;
}

// A whole frame of the control with the finger exactly on a standing enemy: no NaN anywhere.
TEST(Level5Rules, AFingerOnTheEnemyLeavesItsMotionIntact) {
  Script random;
  l5::Vars v;
  v.speedX = 4;
  v.speedY = -2;
  l5::Frame f = standing();
  for (int frame = 0; frame < 3; ++frame) {
    f.finger = f.enemy;
    l5::enemyControl(v, f, random.draw());
  }
  EXPECT_TRUE(std::isfinite(v.speedX));
  EXPECT_TRUE(std::isfinite(v.speedY));
  EXPECT_TRUE(std::isfinite(f.enemy.x));
  EXPECT_TRUE(std::isfinite(f.enemy.y));
  EXPECT_NEAR(f.enemy.x, 400 + 4 * 3, 1e-9);
}

// Bashes: a stroke of 30 within 80 counts once in 20 frames; the twentieth knocks the enemy
// down, the marker shows from the 60th frame after and the finger on it grabs.
TEST(Level5Rules, TwentyBashesKnockDownThenTheMarkerAndTheGrab) {
  Script random;
  l5::Vars v;
  l5::Frame f = standing();
  f.finger = {400, 300};  // 60 below the enemy
  int bashes = 0;
  long frame = 0;
  long knockedAt = -1;
  while (frame < 1000 && knockedAt < 0) {
    ++frame;
    f.fingerSpeedX = (frame % 2) ? 30 : -30;  // a stroke every frame
    f.fingerSpeedY = 0;
    f.enemy = {400, 240};  // held in place for the count
    f.blast.reset();
    l5::enemyControl(v, f, random.draw());
    if (f.blast) ++bashes;
    if (f.knocked == 2) knockedAt = frame;
  }
  EXPECT_EQ(bashes, 20);
  EXPECT_EQ(knockedAt, 1 + 19 * 20);  // one count every 20 frames
  EXPECT_EQ(v.shotsKnocked, 20);
  EXPECT_EQ(v.bashTimer, 60);

  // Down: bashes do not count, the marker waits 60 frames, the finger within 60 grabs.
  f.finger = {400, 300};
  f.fingerSpeedX = 40;
  long markerFrame = -1;
  for (long i = 1; i <= 61 && markerFrame < 0; ++i) {
    f.enemy = {400, 240};
    f.blast.reset();
    f.marker.reset();
    l5::enemyControl(v, f, random.draw());
    EXPECT_FALSE(f.blast) << i;
    if (f.marker) markerFrame = i;
  }
  EXPECT_EQ(markerFrame, 60);
  EXPECT_EQ(f.marker->y, 240 - 30);
  EXPECT_EQ(v.clipped, 2);             // the finger stood 60 below: grabbed in that frame
  EXPECT_EQ(v.clippedTimer, 350 - 1);  // the carry of the same frame counted
  EXPECT_EQ(f.knockedTimer, 10);
}

// The carried enemy: on the finger's left half 10 left of it, else 70 right of it; pressed to
// the left wall it is crushed, a hit every third frame; the carry ends after 350 frames.
TEST(Level5Rules, TheCarryFollowsTheFingerAndCrushesAtTheWalls) {
  EXPECT_EQ(l5::carriedX(400), 390);
  EXPECT_EQ(l5::carriedX(401), 471);

  Script random;
  l5::Vars v;
  v.clipped = 2;
  v.clippedTimer = 350;
  l5::Frame f = standing();
  f.knocked = 2;
  f.finger = {100, 240};
  int hits = 0;
  for (int frame = 1; frame <= 9; ++frame) {
    random.values = {0.5};  // no crash sound
    f.enemyHited = 0;
    f.debris.reset();
    f.effects.clear();
    l5::enemyControl(v, f, random.draw());
    if (f.enemyHited == 0.2) {
      ++hits;
      ASSERT_TRUE(f.debris);
      EXPECT_EQ(f.debris->count, 1);
      EXPECT_EQ(f.debris->speedX, 5);
      EXPECT_EQ(f.noEnemyHitedSnd, 2);
    }
    EXPECT_EQ(f.shake, 40);
    EXPECT_EQ(f.effects.back(), 82);
    // Placed at the finger (90), then moved 30 away from the wall.
    EXPECT_EQ(f.enemy.x, 90 + 30);
    EXPECT_EQ(f.enemyRotation, -90);
    EXPECT_EQ(f.customAnim, 47);
  }
  EXPECT_EQ(hits, 3);  // frames 3, 6, 9: the pause is lowered before it is tested

  // The right wall only raises the shake to 25, the crash sound comes with chance 15 in 100.
  f.finger = {700, 240};
  f.shake = 10;
  v.partsWallTimer = 0;
  random.values = {0.15, 0.5};
  f.effects.clear();
  l5::enemyControl(v, f, random.draw());
  EXPECT_EQ(f.shake, 25);
  EXPECT_EQ(f.debris->speedX, -5);
  EXPECT_EQ(f.effects, (std::vector<double>{34, 82}));
  EXPECT_EQ(f.enemy.x, 725 - 30);

  v.clippedTimer = 0;
  random.values = {0.9};
  l5::enemyControl(v, f, random.draw());
  EXPECT_EQ(v.clipped, 1);
  EXPECT_EQ(f.knocked, 1);
  EXPECT_EQ(f.knockedTimer, 0);
}

// A standing enemy that reaches a side wall hangs there in slow motion and jumps off in the
// 21st frame of the hang.
TEST(Level5Rules, TheWallHangLastsTwentyFramesInSlowMotion) {
  Script random;
  l5::Vars v;
  l5::Frame f = standing();
  f.enemy = {90, 240};
  v.speedX = -3;
  l5::enemyControl(v, f, random.draw());
  EXPECT_EQ(v.willJump, 1);
  EXPECT_EQ(f.enemy.x, 100 + v.speedX);  // the move still adds the speed of that frame
  EXPECT_EQ(f.customAnim, 5);
  EXPECT_EQ(f.effects.front(), 70);
  int hangFrames = 0;
  while (v.willJump != 0 && hangFrames < 100) {
    f.effects.clear();
    l5::enemyControl(v, f, random.draw());
    ++hangFrames;
    EXPECT_EQ(v.slowmotion, 0.1);
    EXPECT_EQ(f.effects.front(), 72);
  }
  EXPECT_EQ(hangFrames, 21);
  EXPECT_EQ(v.speedX, 20);
  EXPECT_EQ(v.speedY, -5);
  f.effects.clear();
  f.enemy = {400, 240};
  l5::enemyControl(v, f, random.draw());
  EXPECT_EQ(v.slowmotion, 1);
  EXPECT_EQ(f.customAnim, 46);
}

TEST(Level5Rules, TheVerticalBandIs100To430) {
  Script random;
  l5::Vars v;
  l5::Frame f = standing();
  f.enemy = {400, 90};
  v.speedY = -8;
  l5::enemyControl(v, f, random.draw());
  EXPECT_NEAR(v.speedY, 8 * 0.85, 1e-9);
  EXPECT_NEAR(f.enemy.y, 100 + 8 * 0.85, 1e-9);
  f.enemy = {400, 440};
  f.finger = {100, 100};
  v.speedY = 8;
  l5::enemyControl(v, f, random.draw());
  EXPECT_NEAR(v.speedY, -8 * 0.85, 1e-9);
}

TEST(Level5Rules, WallsWrapOnceAboveMinus1000) {
  struct Case {
    double y;
    int wall;
    double slowmotion, after;
  };
  const std::vector<Case> cases = {
      {-200, 1, 1, -250},        {-950, 1, 1, -1000},         {-960, 1, 1, -1010 + 800},
      {-960, 2, 1, -1010 + 997}, {-998, 2, 0.1, -1003 + 997}, {-990, 1, 0.1, -995},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(l5::wallScroll(c.y, c.wall, -50, c.slowmotion), c.after, 1e-9) << c.y;
  // wall_1 comes back to its place every 16 frames.
  double y = -250;
  for (int i = 0; i < 16; ++i) y = l5::wallScroll(y, 1, -50, 1);
  EXPECT_EQ(y, -250);
}

// A balcony: launched in the 201st fight frame, its sign for 35 frames, then it rises 50 a frame
// and goes idle after 22 rising frames.
TEST(Level5Rules, ABalconyWaitsRisesAndGoesIdle) {
  Script random;
  l5::Vars v;
  l5::Frame f = standing();
  f.finger = {400, 240};
  f.balcon = {l5::Balcony{1, 200, 800}, l5::Balcony{1, 600, 800}};
  for (int frame = 1; frame <= 200; ++frame) l5::balconyStep(v, f, random.draw());
  EXPECT_EQ(f.balcon[0].frame, 1);
  EXPECT_EQ(f.dangerX, -500);
  random.values = {0.6, 0.5};  // balcon_2, next launch in 220
  l5::balconyStep(v, f, random.draw());
  EXPECT_EQ(f.balcon[1].frame, 2);
  EXPECT_EQ(v.balconTimer, 220);
  EXPECT_EQ(f.dangerX, 600);
  EXPECT_EQ(f.dangerFrame, 1);
  int waiting = 1;
  while (f.dangerX == 600 && waiting < 100) {
    l5::balconyStep(v, f, random.draw());
    if (f.dangerX == 600) ++waiting;
  }
  EXPECT_EQ(waiting, 35);
  EXPECT_EQ(f.balcon[1].y, 750);  // the first rising frame
  int rising = 1;
  while (f.balcon[1].frame == 2 && rising < 100) {
    l5::balconyStep(v, f, random.draw());
    ++rising;
  }
  EXPECT_EQ(rising, 22);
  EXPECT_EQ(f.hited, 0);  // 200 units beside the finger's column it never hit
}

// A balcony within 170 of the finger hits once: the lone finger takes 5; with the enemy carried
// the enemy takes 40 and is flung; the debris starts at the enemy, the explosion at the finger.
TEST(Level5Rules, ABalconyHitsTheFingerOrTheCarriedEnemy) {
  struct Case {
    const char* what;
    double clipped;
    std::deque<double> random;
    double hited, enemyHited, speedX, speedY;
  };
  const std::vector<Case> cases = {
      {"the finger alone", 1, {}, 5, 0, 0, 0},
      {"carrying, flung right and up", 2, {0.5, 0.25, 0.7, 0.9}, 0, 40, 60, -5},
      {"carrying, flung left and down", 2, {0, 0.75, 0.5, 0.9}, 0, 40, -40, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script random{c.random};
    l5::Vars v;
    v.balconTimer = 50;
    v.clipped = c.clipped;
    l5::Frame f = standing();
    f.knocked = c.clipped;
    f.finger = {200, 300};
    f.enemy = {190, 300};
    f.balcon = {l5::Balcony{2, 200, 520, 0}, l5::Balcony{1, 600, 800}};
    l5::balconyStep(v, f, random.draw());  // 470: 170 below the finger
    EXPECT_EQ(f.hited, c.hited);
    EXPECT_EQ(f.enemyHited, c.enemyHited);
    EXPECT_EQ(v.speedX, c.speedX);
    EXPECT_EQ(v.speedY, c.speedY);
    EXPECT_EQ(v.clipped, 1);
    EXPECT_EQ(f.knocked, 1);
    EXPECT_EQ(f.shake, 50);
    EXPECT_EQ(f.balcon[0].frame, 1);
    ASSERT_TRUE(f.debris);
    EXPECT_EQ(f.debris->count, 10);
    EXPECT_EQ(f.debris->x, 190);
    ASSERT_EQ(f.explosions.size(), 1u);
    EXPECT_EQ(f.explosions[0].x, 200);
    EXPECT_EQ(f.dangerFrame, 1);
  }
}

// Both balconies waiting: the sign stands on balcon_2's side, it is handled last.
TEST(Level5Rules, TheSignFollowsTheLastWaitingBalcony) {
  Script random;
  l5::Vars v;
  v.balconTimer = 10;
  v.clipped = 2;
  l5::Frame f = standing();
  f.balcon = {l5::Balcony{2, 200, 800, 5}, l5::Balcony{2, 600, 800, 5}};
  l5::balconyStep(v, f, random.draw());
  EXPECT_EQ(f.dangerX, 600);
  EXPECT_EQ(f.dangerFrame, 2);
  // A launch drawing a balcony in play launches nothing and draws again next frame.
  v.balconTimer = 0;
  random.values = {0.2};
  l5::balconyStep(v, f, random.draw());
  EXPECT_EQ(v.balconTimer, 0);
  EXPECT_EQ(f.balcon[0].timer, 3);
}

}  // namespace
