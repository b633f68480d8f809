#pragma once

#include <string>
#include <vector>

#include "fight/Container_140.h"
#include "runtime/device/DeviceRequest.h"
#include "shell/MainTimeline.h"
#include "shell/PlayerRecord.h"
#include "tests/support/game/FightSupport.h"

namespace zt {

// A fight for the finger's tests, its level clip without scripts (nothing cues the enemy or the
// trail), so `freeFight` writes act 1 as a level's hand-over would.
//
// Two ways to run the finger:
// - `game.step()` runs whole fight frames (gameplay with every section), for flows whose outcome
//   the later sections leave alone (an item's duration, the turret's cadence, a death).
// - `isolate()` freezes the fight (pausedd 2, so gameplay's own sections stand still) and
//   `fingerFrame()` then runs one tick (touches delivered, timelines advanced) followed by the
//   finger section alone, as the fight frame calls it. The steps' own results (enemyHited,
//   speeds, the enemy's position) are then seen before the enemy's section takes them.
class FingerFight {
 public:
  explicit FingerFight(double lvl = 1, double dif = 1, GameOptions options = {})
      : game(std::move(options)), hub(startScriptless(game, lvl, dif)) {
    hub.vibrationOn = 2;  // the player wants vibration: vibrateGo records each request
  }

  GameHarness game;
  shell::MainTimeline& hub;

  static shell::MainTimeline& startScriptless(GameHarness& game, double lvl, double dif) {
    withoutLevelScripts(game);
    return startFight(game, lvl, dif);
  }

  fight::Container_140& world() { return *hub.cnt; }
  fight::Finger_Mc& finger() { return *world().finger; }
  fight::Enemy_Mc& enemy() { return *world().enemy; }

  // The level's hand-over stood in for: the free fight.
  void freeFight() { handOver(game); }
  void isolate() {
    game.script([&] { hub.pausedd = 2; });
  }
  // One tick, then the finger section on its own (after isolate()).
  void fingerFrame() {
    game.step();
    game.script([&] { hub.fingerSection(); });
  }
  void fingerFrames(int n) {
    for (int i = 0; i < n; ++i) fingerFrame();
  }

  // The finger held (or moved) to a point of the world, as the next finger section reads it:
  // the stage point is the container's position plus the world point.
  void touchWorld(double x, double y) { holdFinger(game, world().x() + x, world().y() + y); }
  void placeEnemy(double x, double y) {
    game.script([&] {
      enemy().setX(x);
      enemy().setY(y);
    });
  }

  // Effects started (sound ids "sfx_<n>"), and vibrations asked for, so far.
  int effectsPlayed(double n) {
    std::string id = "sfx_" + std::to_string(static_cast<int>(n));
    int count = 0;
    for (const auto& r : game.sounds().records()) count += r.sound.id == id;
    return count;
  }
  std::vector<double> vibrations() {
    std::vector<double> ms;
    for (const auto& r : game.vibration().requests(rt::DeviceRequest::Kind::vibrate))
      ms.push_back(r.durationMs);
    return ms;
  }
};

// A free fight (the hand-over stood in for) with the finger held away from the enemy and
// `stock` of item n in the record.
struct ItemFight {
  zt::FingerFight fight;
  shell::MainTimeline& hub = fight.hub;
  explicit ItemFight(double n = 2, rt::Value stock = 2) {
    hub.userVars->set(shell::key::wp_n(n), stock);
    fight.freeFight();
    zt::holdFinger(fight.game, 700, 100);
    fight.game.step();
  }
  void request(double n) {
    fight.game.script([&] { hub.wpNew = n; });
  }
  double stock(double n) { return hub.record().number(shell::key::wp_n(n)); }
  fight::FingerWeapons_Mc& weapons() { return *fight.finger().weapons; }
};

// The finger section alone (the fight frozen around it) with item n taken, the finger at
// (400, 300) and the enemy at (300, 300) of the world unless placed elsewhere.
struct ItemInUse : ItemFight {
  explicit ItemInUse(double n, double enemyX = 300, double enemyY = 300) : ItemFight(n) {
    fight.isolate();
    fight.game.script([&] {
      fight.world().setX(0);  // the camera's lean undone: world and stage points agree
      fight.world().setY(0);
    });
    fight.placeEnemy(enemyX, enemyY);
    fight.touchWorld(400, 300);
    request(n);
    fight.fingerFrame();
  }
};

}  // namespace zt
