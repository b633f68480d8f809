#pragma once

#include "fight/FightHub.h"

namespace levels {

// The levels' slice of the hub (shell/MainTimeline.h composes the slices): what the level clips
// share on the hub beyond the fight's variables. It sees the shell's and the fight's members;
// code reaching a later slice goes through `mainTimeline()`.
class LevelsHub : public fight::FightHub {
 protected:
  LevelsHub() = default;
};

}  // namespace levels
