#pragma once

#include <functional>

#include "fight/FightHub.h"
#include "fight/Pool.h"
#include "fight/PoolItem.h"
#include "tests/support/game/FightSupport.h"

namespace zt {

// Throws grenade "grenade_" + grenade_nb from (x, y) at (speedX, speedY) with its fuse of 150 and
// floor search of 200, as the enemy's throw does (that step belongs to the enemy section; the
// tests take the item the same way).
inline fight::PoolItem& throwGrenade(GameHarness& game, double x, double y, double speedX,
                                     double speedY) {
  auto& hub = game.hub();
  fight::PoolItem* thrown = nullptr;
  game.script([&] {
    thrown = &fight::take(hub.cnt->grenade, hub.grenade_nb, [&](fight::PoolItem& grenade) {
      grenade.setX(x);
      grenade.setY(y);
      grenade.speedX = speedX;
      grenade.speedY = speedY;
      grenade.timer = 150;
      grenade.distanceFloor = 200;
    });
  });
  return *thrown;
}

// The grenade's phase: its child boxx's frame (0 while it has none, idle).
inline int phaseOf(const fight::PoolItem& grenade) {
  return grenade.boxx ? grenade.boxx->currentFrame() : 0;
}

// Puts debris piece p_1 in flight at (x, y) with its speeds and timer, the world container at
// (0, 0) and the view edges as a frame at rest leaves them (left 0, right 800, top 0): the
// ground's top is then y 400. For steps called directly.
inline fight::PoolItem& launchPiece(GameHarness& game, double x, double y, double speedX,
                                    double speedY, double timer) {
  auto& hub = game.hub();
  fight::PoolItem& piece = *hub.cnt->p[0];
  game.script([&] {
    hub.cnt->setX(0);
    hub.cnt->setY(0);
    hub.cntLimit_Left = 0;
    hub.cntLimit_Right = 800;
    hub.cntLimit_Up = 0;
    piece.gotoAndStop(1);
    piece.gotoAndStop(2);
    piece.setX(x);
    piece.setY(y);
    piece.speedX = speedX;
    piece.speedY = speedY;
    piece.timer = timer;
  });
  return piece;
}

// The debris pieces in flight (frame 2).
inline int activeDebris(fight::Container_140& world) {
  int n = 0;
  for (auto& piece : world.p) n += piece->currentFrame() == 2;
  return n;
}

// Moves the level's ground shape out of the way, as level 2 does when its floors give way.
inline void removeGround(GameHarness& game) {
  game.script([&] { game.hub().cnt->ground(game.hub().lvl).setY(1000); });
}

}  // namespace zt
