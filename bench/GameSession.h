#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/core/Runtime.h"
#include "runtime/player/Player.h"

namespace shell {
class MainTimeline;
}

namespace zb {

// The game as the program runs it, in process: the real movie description and text table, the
// shell's classes, the real analytics tracker (its hits refused at once by a closed loopback
// port), virtual time at the nominal frame rate, a fixed random seed and a fresh data folder.
class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the main timeline and plays the logo until the main menu is entered; then lets the
  // menu settle (its boxes come in over a few frames).
  shell::MainTimeline& startAtMainMenu(long settleFrames = 120);
  // From the main menu (or a fight, through the sub menu), a fight on level `lvl` on Normal,
  // entered as the loading place enters it, with the finger down at the stage's middle.
  void enterFight(double lvl);
  // Whether that fight still runs (not ended, not paused).
  bool inFight();
  // Runs fn as a script call (a menu button or a level script would).
  void script(const std::function<void()>& fn);
  rt::Player& player() { return *player_; }
  rt::Runtime& runtime() { return runtime_; }
  shell::MainTimeline& hub() { return *main_; }

 private:
  std::filesystem::path dataDir_;
  rt::Runtime runtime_;
  std::unique_ptr<rt::Player> player_;
  std::shared_ptr<shell::MainTimeline> main_;
};

}  // namespace zb
