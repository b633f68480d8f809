#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/MainTimeline.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

// Level `lvl` played by the scripted player from the fight's first frame, with what the level and
// the hub held after each running call of the level's script. The player holds its finger down
// all along, so every frame is a running one: call n is the fight's n-th frame. `Run` (the
// derived fixture) makes each record with `Snap snapshot()`.
template <class Run, class Level, class Snap, int lvl>
struct LevelRun {
  GameHarness game;
  shell::MainTimeline& hub = startFight(game, lvl);
  std::shared_ptr<Level> level = std::dynamic_pointer_cast<Level>(hub.cnt->sol[lvl - 1]);
  ScriptedPlayer player{game};
  long call = 0;
  std::map<long, long> callOfTick;
  std::vector<Snap> snapshots;

  void play() {
    player.play();
    record();
  }
  // One frame with the finger held at a stage point instead of the player's.
  void hold(double x, double y) {
    holdFinger(game, x, y);
    game.step();
    record();
  }
  void record() {
    if (hub.gotoPlace != 4 || !level->allVars) return;
    ++call;
    callOfTick[game.player().tickCount()] = call;
    snapshots.push_back(static_cast<Run&>(*this).snapshot());
  }
  void playUntil(const std::function<bool()>& done, long maxFrames = 6000) {
    for (long i = 0; i < maxFrames && !done() && hub.gotoPlace == 4; ++i) play();
    if (!done())
      throw std::runtime_error("not reached in call " + std::to_string(call) + ", stade " +
                               std::to_string(level->allVars ? level->allVars->stade : -1) +
                               ", act " + std::to_string(hub.act) + ", falling " +
                               std::to_string(hub.falling) + ", timer " +
                               std::to_string(level->allVars ? level->allVars->timer : -1));
  }
  void playUntilStade(double stade) {
    playUntil([&] { return level->allVars && level->allVars->stade >= stade; });
  }
  const Snap& afterCall(long n) const {
    for (const auto& s : snapshots)
      if (s.call == n) return s;
    throw std::runtime_error("no call " + std::to_string(n));
  }
  // The first call that entered each stade.
  std::map<double, long> stadeEntries() const {
    std::map<double, long> entries;
    for (const auto& s : snapshots) entries.emplace(s.stade, s.call);
    return entries;
  }
  // The sounds among `ids` by the call that started them (-1: outside a recorded call).
  std::vector<std::pair<long, std::string>> sounds(const std::vector<std::string>& ids) {
    std::vector<std::pair<long, std::string>> played;
    for (const auto& r : game.sounds().records()) {
      if (std::find(ids.begin(), ids.end(), r.sound.id) == ids.end()) continue;
      auto it = callOfTick.find(r.sound.startTick);
      played.emplace_back(it == callOfTick.end() ? -1 : it->second, r.sound.id);
    }
    return played;
  }
};

}  // namespace zt
