#pragma once

#include <stdexcept>

#include "tests/shop/ShopTestSupport.h"

namespace zt {

// A new game from the main menu by taps, the record's level set to `level` before the home page
// sets itself up, then the home page's play button: the loading place, then the fight on that
// level (the level's done-when runs start here).
inline shell::MainTimeline& newGameOnLevel(GameHarness& game, double level) {
  auto home = openHomePage(
      game, [level](shell::MainTimeline& hub) { hub.record().set(shell::key::lvl, level); });
  if (!home) throw std::runtime_error("no home page");
  auto& hub = game.hub();
  tapButton(game, *home->mc[5]);  // play
  if (!game.stepUntil([&] { return hub.gotoPlace == 4; }, 400))
    throw std::runtime_error("the fight place was not entered");
  return hub;
}

}  // namespace zt
