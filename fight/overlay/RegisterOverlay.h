#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace fight {

// Registers the overlay's clip classes (fight/overlay/: the achievement banner, the five hint
// panels and the arrow trail; registerFightClasses calls it). Their symbols carry the class's
// name (movie/overlay.json).
void registerOverlayClasses(rt::ClassRegistry& classes);

}  // namespace fight
