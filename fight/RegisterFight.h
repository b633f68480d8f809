#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace fight {

// Registers every class of the fight folder under its symbol's class name (KIT_CLASS,
// kit/Register.h). shell::registerClasses calls it.
void registerFightClasses(rt::ClassRegistry& classes);

}  // namespace fight
