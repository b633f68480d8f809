#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace fight {

// Registers the enemy's clip classes (fight/enemy/: animation and weapon clips) and the
// character's part clips of fight/actor/ other than the body and head (registerFightClasses
// calls it). Their symbols carry the class's name (movie/enemy.json, movie/actor.json).
void registerEnemyClasses(rt::ClassRegistry& classes);

}  // namespace fight
