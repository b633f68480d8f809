#pragma once

#include "fight/FightHub.h"
#include "fight/Pool.h"
#include "runtime/random/Random.h"
#include "tests/support/game/FightSupport.h"

namespace zt {

// A fight on `lvl` (difficulty `dif`) handed over to the free fight, the pointer resting
// untouched at the stage's centre so that the camera, and with it the view's edges, stay at
// rest (the world container at 0, 0: world and stage coordinates agree). The enemy stands on the
// level's ground (y 400 and below) at (250, 400), the finger is at (600, 150). The level's clip
// runs no script.
inline shell::MainTimeline& freeFight(GameHarness& game, double lvl, double dif = 1) {
  withoutLevelScripts(game);
  auto& hub = startFight(game, lvl, dif);
  game.player().pointerMove(400, 240);
  handOver(game);
  return hub;
}

// Takes a pool item of `pool` by the pool rule, in a script call, placed at (x, y) with the
// speed (speedX, speedY) and, for bullets, a life of `timer` and a streak growing from 1 by 1.
template <std::size_t N>
void launch(GameHarness& game, rt::Children<fight::PoolItem, N>& pool, double& cursor, double x,
            double y, double speedX, double speedY, double timer = 100) {
  game.script([&] {
    fight::take(pool, cursor, [&](fight::PoolItem& item) {
      item.timer = timer;
      item.aa = 1;
      item.aa_speed = 1;
      item.setX(x);
      item.setY(y);
      item.speedX = speedX;
      item.speedY = speedY;
    });
  });
}

// How many times effect n was started.
inline int effectsPlayed(GameHarness& game, int n) {
  int count = 0;
  for (const auto& r : game.sounds().records()) count += r.sound.id == "sfx_" + std::to_string(n);
  return count;
}

}  // namespace zt
