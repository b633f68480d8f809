#pragma once

#include "levels/LevelsHub.h"

namespace shop {

// The shop's slice of the hub (shell/MainTimeline.h composes the slices): the home page's shop,
// the coin counter, items and costumes. It sees the members of every other slice.
class ShopHub : public levels::LevelsHub {
 protected:
  ShopHub() = default;
};

}  // namespace shop
