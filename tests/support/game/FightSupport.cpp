/*
 * Drives fights for tests through the game harness. startFight writes the level, difficulty and
 * seen hints as one script call and enters gameplay; the other helpers reach into the hub's world
 * and overlay, feed finger input, refill the pause countdown or count vibration requests.
 */
#include "tests/support/game/FightSupport.h"

#include <stdexcept>
#include <string>

#include "fight/overlay/HintRule.h"
#include "kit/Clip.h"
#include "runtime/device/DeviceRequest.h"
#include "shell/PlayerRecord.h"

namespace zt {

namespace {

// A level clip that only stops on its first frame.
class ScriptlessLevel : public kit::Clip {
 public:
  ScriptlessLevel() { frameScript(1, &rt::MovieClip::stop); }
};

}  // namespace

shell::MainTimeline& startFight(GameHarness& game, double lvl, double dif) {
  auto& hub = game.startAtMainMenu();
  game.script([&] {
    hub.userVars->set(shell::key::lvl, lvl);
    hub.userVars->set(shell::key::dif, dif);
    // A player who has seen the tutorial hints: none freezes a test's free fight (the hint
    // tests open them again).
    for (int n = 1; n <= fight::kHints; ++n) hub.userVars->set(shell::key::tuto_n(n), 2);
    hub.lvl = lvl;
    hub.gotoGameplay();
  });
  // Place 4 is the fight place; any other value means gotoGameplay did not get there, so the test
  // stops here.
  if (hub.gotoPlace != 4) throw std::runtime_error("the fight place was not entered");
  return hub;
}

void withoutLevelScripts(GameHarness& game) {
  for (int n = 1; n <= 8; ++n)
    game.player().classes().add<ScriptlessLevel>("sol_" + std::to_string(n));
}

fight::Container_140& world(GameHarness& game) {
  return *game.hub().cnt;
}

fight::StatusOverlay_Mc& overlay(GameHarness& game) {
  return *game.hub().interr;
}

void holdFinger(GameHarness& game, double x, double y) {
  // A pressed value of 2 marks a finger that is already down, so the point goes as a move instead
  // of a second press.
  if (game.hub().pressed == 2) {
    game.player().pointerMove(x, y);
  } else {
    game.pressAt(x, y);
  }
}

void liftFinger(GameHarness& game) {
  auto& hub = game.hub();
  game.releaseAt(hub.mouseX(), hub.mouseY());
}

bool resumeFromPause(GameHarness& game) {
  auto& hub = game.hub();
  holdFinger(game, hub.lastPosiX, hub.lastPosiY);
  return game.stepUntil([&] { return hub.pausedd == 1; }, 20);
}

fight::Enemy_Mc& enemy(GameHarness& game) {
  return *world(game).enemy;
}

void handOver(GameHarness& game) {
  game.script([&] { game.hub().act = 1; });
}

void stepUntouched(GameHarness& game, long frames) {
  auto& hub = game.hub();
  for (long i = 0; i < frames; ++i) {
    // The countdown is refilled before every step, so it never runs out while no input is sent.
    hub.pauseReleaseTimer = 150;
    game.step();
  }
}

int vibrationsOf(GameHarness& game, double ms) {
  int n = 0;
  // Only vibrate requests whose duration equals ms exactly are counted; each comparison adds 0 or
  // 1.
  for (const auto& r : game.vibration().requests(rt::DeviceRequest::Kind::vibrate))
    n += r.durationMs == ms;
  return n;
}

}  // namespace zt
