#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace fight {

// Registers the effect, self-moving, level-art and one-line clip classes of fight/effects/
// (registerFightClasses calls it). Their symbols carry the class's name (movie/effects.json,
// movie/effectclips.json, movie/levelart.json), so a level places one by that name.
void registerEffectClasses(rt::ClassRegistry& classes);

}  // namespace fight
