#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace levels {

// Registers every class of the levels folder under its symbol's class name (KIT_CLASS,
// kit/Register.h). shell::registerClasses calls it.
void registerLevelClasses(rt::ClassRegistry& classes);

}  // namespace levels
