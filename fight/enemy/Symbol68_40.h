#pragma once

#include "fight/enemy/WeaponClip.h"

namespace fight {

// The weapon in the back arm `bras2` of the enemy's animation clips (fight/enemy/WeaponClip.h).
class Symbol68_40 : public WeaponClip {};

}  // namespace fight
