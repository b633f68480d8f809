#pragma once

#include "fight/enemy/WeaponClip.h"

namespace fight {

// The weapon in the front arm `bras1` of the enemy's animation clips (fight/enemy/WeaponClip.h).
class Symbol66_47 : public WeaponClip {};

}  // namespace fight
