#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fight/enemy/EnemyFight.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// What the enemy did in a free fight played by the scripted player (pointer input only; the
// harness's random source has its fixed seed, so every draw is the same on every run).
struct FreeFight {
  double minX = 1e9, maxX = -1e9;  // where the enemy went
  bool ran = false;                // running 2 (fleeing or sliding)
  bool inTheAir = false;           // falling 2
  bool heldTheFinger = false;      // clipped 2
  bool knockedDown = false;        // knocked 2 before it was beaten
  bool threw = false;              // a grenade in flight
  long frames = 0;                 // frames of act 1
  std::vector<long> shotFrames;    // the frames of act 1 in which a gunshot started
  double hitsTaken = 0;            // shotsGiven when it was beaten
  double bulletsAShot = 0;         // bullets fired by the first shot
};

// Plays the free fight until the enemy is beaten (act 2) or `maxFrames` ran out, recording it.
// For its first `watchFrames` frames the player only keeps its finger down, letting the enemy
// shoot.
FreeFight playFreeFight(zt::GameHarness& game, zt::ScriptedPlayer& player, int gunshot,
                        long maxFrames, long watchFrames = 0) {
  auto& hub = game.hub();
  FreeFight seen;
  auto gunshots = [&] { return zt::effectsPlayed(game, gunshot); };
  while (hub.act == 1 && seen.frames < maxFrames) {
    int before = gunshots();
    double bulletCursor = hub.bullet_nb;
    player.setFighting(seen.frames >= watchFrames);
    player.play();
    if (hub.gotoPlace != 4) break;
    if (hub.pausedd != 1) continue;
    ++seen.frames;
    fight::Enemy_Mc& enemy = zt::enemy(game);
    seen.minX = std::min(seen.minX, enemy.x());
    seen.maxX = std::max(seen.maxX, enemy.x());
    seen.ran |= hub.running == 2;
    seen.inTheAir |= hub.falling == 2;
    seen.heldTheFinger |= hub.clipped == 2;
    seen.knockedDown |= hub.knocked == 2 && hub.act == 1;
    for (auto& grenade : zt::world(game).grenade) seen.threw |= grenade->currentFrame() == 2;
    if (gunshots() > before) {
      if (seen.shotFrames.empty())
        seen.bulletsAShot = std::fmod(hub.bullet_nb - bulletCursor + 10, 10);
      seen.shotFrames.push_back(seen.frames);
    }
  }
  seen.hitsTaken = hub.shotsGiven;
  return seen;
}

// The gaps between successive shots.
std::vector<long> gaps(const std::vector<long>& shots) {
  std::vector<long> result;
  for (std::size_t i = 1; i < shots.size(); ++i) result.push_back(shots[i] - shots[i - 1]);
  return result;
}

// Level 1 (its stades are still to come: the level clip is script-less and the test hands the
// fight over, standing in for its introduction). The enemy flees and leaps, grabs the finger,
// fires one bullet every 5 frames with gunshot 54 and reloads for 110 frames after 50 shots,
// never throws; the finger's blows knock it down and beat it, and it lies for good.
TEST(EnemyFightFlow, Level1TheEnemyFightsBackAndIsBeaten) {
  zt::GameHarness game;
  zt::withoutLevelScripts(game);
  auto& hub = zt::startFight(game, 1);
  zt::ScriptedPlayer player(game);
  // The level's set-up hides its marker; the script-less level leaves it to the test.
  game.script(
      [&] { zt::world(game).level(1).child<rt::MovieClip>("redCercle")->setVisible(false); });
  zt::handOver(game);
  FreeFight seen = playFreeFight(game, player, 54, 6000);

  EXPECT_EQ(hub.act, 2) << "beaten within " << seen.frames << " frames";
  EXPECT_GT(seen.maxX - seen.minX, 100);
  EXPECT_TRUE(seen.ran);
  EXPECT_TRUE(seen.inTheAir);
  EXPECT_TRUE(seen.heldTheFinger);
  EXPECT_TRUE(seen.knockedDown);
  EXPECT_FALSE(seen.threw);
  EXPECT_GT(seen.hitsTaken, 0);
  EXPECT_LE(hub.enemyEnergy, 0);

  ASSERT_GE(seen.shotFrames.size(), 2u);
  EXPECT_EQ(seen.bulletsAShot, 1);
  std::vector<long> apart = gaps(seen.shotFrames);
  EXPECT_EQ(*std::min_element(apart.begin(), apart.end()), 5);
  if (seen.shotFrames.size() > 50) {
    EXPECT_GE(*std::max_element(apart.begin(), apart.end()), 115);
  }

  // Beaten: down for good, whatever comes.
  player.playUntil([&] { return false; }, 300);
  EXPECT_EQ(hub.act, 2);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_EQ(zt::enemy(game).anims->currentFrame(), 8);
}

// Level 3 with its own script: after the introduction (the player first lets the enemy shoot for
// 400 frames) the enemy fires three pellets every 121
// frames (sooner after a block) with gunshot 56 and never throws; it blocks contacts (pose 41) when
// its block is ready and grabs otherwise; the finger's blows knock it down and beat it, and the
// level's finisher wins the fight.
TEST(EnemyFightFlow, Level3TheEnemyFightsBackAndTheLevelIsWon) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 3);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 1; }, 2000));
  FreeFight seen = playFreeFight(game, player, 56, 8000, 400);

  EXPECT_EQ(hub.act, 2) << "beaten within " << seen.frames << " frames";
  EXPECT_GT(seen.maxX - seen.minX, 100);
  EXPECT_TRUE(seen.ran);
  EXPECT_TRUE(seen.knockedDown);
  EXPECT_FALSE(seen.threw);
  EXPECT_GT(seen.hitsTaken, 0);

  ASSERT_GE(seen.shotFrames.size(), 2u);
  EXPECT_EQ(seen.bulletsAShot, 3);
  // 121 frames apart, or sooner after a block (which lowers the wait to 50).
  std::vector<long> apart = gaps(seen.shotFrames);
  EXPECT_GE(*std::min_element(apart.begin(), apart.end()), 51);
  EXPECT_GE(std::count(apart.begin(), apart.end(), 121), 1);

  EXPECT_TRUE(player.playFight());
  EXPECT_EQ(hub.fromWin, 2);
}

}  // namespace
