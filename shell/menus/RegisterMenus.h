#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace shell {

// Registers the button, label, box and page classes of the menus.
void registerMenuClasses(rt::ClassRegistry& classes);

}  // namespace shell
