// What each level teaches the scripted player beyond its common play (ScriptedPlayer.h).
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

std::unique_ptr<LevelPlay> levelPlay(double lvl) {
  // One case per level with moves of its own, its LevelPlay in a file of its own beside this
  // one (ScriptedPlayerLevel<n>.cpp). Level 3 asks for nothing but the common play.
  return nullptr;
}

}  // namespace zt
