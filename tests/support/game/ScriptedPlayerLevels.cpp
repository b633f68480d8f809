// What each level teaches the scripted player beyond its common play (ScriptedPlayer.h).
//
// A level with moves of its own puts its LevelPlay in ScriptedPlayerLevel<n>.cpp beside this
// file, with a factory declared and called here:
//
//   // ScriptedPlayerLevel5.cpp
//   class Level5Play : public LevelPlay {
//     std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override;
//   };
//   std::unique_ptr<LevelPlay> level5Play() { return std::make_unique<Level5Play>(); }
//
//   // here: the declaration above levelPlay, and  if (lvl == 5) return level5Play();
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

std::unique_ptr<LevelPlay> level4Play();  // ScriptedPlayerLevel4.cpp
std::unique_ptr<LevelPlay> level7Play();  // ScriptedPlayerLevel7.cpp
std::unique_ptr<LevelPlay> level6Play();  // ScriptedPlayerLevel6.cpp
std::unique_ptr<LevelPlay> level5Play();  // ScriptedPlayerLevel5.cpp

std::unique_ptr<LevelPlay> levelPlay(double lvl) {
  if (lvl == 4) return level4Play();
  if (lvl == 5) return level5Play();
  // Levels 1, 2 and 3 ask for nothing but the common play.
  if (lvl == 7) return level7Play();
  if (lvl == 6) return level6Play();
  return nullptr;
}

}  // namespace zt
