/*
 * Returns the GameSettings service of the runtime that is current now.
 */
#include "shell/GameSettings.h"

#include "runtime/core/Runtime.h"

namespace shell {

GameSettings& gameSettings() {
  return rt::Runtime::current().service<GameSettings>();
}

}  // namespace shell
