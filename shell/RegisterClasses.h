#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace shell {

// Registers every class of the game's shell under its symbol's class name.
void registerClasses(rt::ClassRegistry& classes);

}  // namespace shell
