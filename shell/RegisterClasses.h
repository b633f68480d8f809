#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace shell {

// Registers every class of the game under its symbol's class name: the shell's, the fight's,
// the levels' and the shop's (each folder registers its own, fight/RegisterFight.h and so on).
// The front end and the game tests call it before the player starts.
void registerClasses(rt::ClassRegistry& classes);

// The shell's own classes (with the menus', shell/menus/RegisterMenus.h).
void registerShellClasses(rt::ClassRegistry& classes);

}  // namespace shell
