#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace fight {

// Registers the finger's clip classes (fight/finger/: the item clip, turret, gun, chopsticks and
// blast; registerFightClasses calls it). Their symbols carry the class's name (movie/finger.json,
// movie/effects.json).
void registerFingerClasses(rt::ClassRegistry& classes);

}  // namespace fight
