#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/Container_140.h"
#include "fight/Lieux_Mc.h"
#include "fight/StatusOverlay_Mc.h"
#include "fight/actor/bunny_397.h"
#include "fight/effects/Symbol119_362.h"
#include "fight/effects/oneline/Symbol70copy2_395.h"
#include "levels/sol_8.h"
#include "runtime/display/Geometry.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Symbol13_261.h"

namespace zt {

// The bounds of an object's drawing in the world container's coordinates.
inline rt::Bounds worldBounds(const rt::DisplayObject& object, const fight::Container_140& world) {
  rt::Matrix toWorld = object.localMatrix();
  for (const rt::DisplayObject* up = object.parent(); up && up != &world; up = up->parent())
    toWorld = up->localMatrix().after(toWorld);
  rt::Bounds bounds;
  object.addBounds(toWorld, bounds);
  return bounds;
}

// What the closing sequence shows in this frame, however it was reached: no enemy, no plate of
// a level name, and its scenery's boss bunny, carrot and three stones on the 800-wide stage,
// standing on the ground line (y 400; the bunny may be in a hop) and drawn in front of the ground.
inline void expectClosingScene(shell::MainTimeline& hub, const std::string& when) {
  SCOPED_TRACE(when);
  fight::Container_140& world = *hub.cnt;
  EXPECT_FALSE(world.enemy->visible());

  auto banner = hub.interr->lieux->child<shell::Symbol13_261>("title");
  EXPECT_FALSE(banner->visible() && banner->plate->visible());

  auto level = std::dynamic_pointer_cast<levels::sol_8>(world.sol[7]);
  ASSERT_TRUE(level);
  rt::MovieClip& scenery = *level->boxx;
  EXPECT_LT(level->getChildIndex(level->hitt.get()), level->getChildIndex(&scenery));
  int stones = 0, carrots = 0, bunnies = 0;
  for (const auto& prop : scenery.children()) {
    bool stone = std::dynamic_pointer_cast<fight::Symbol119_362>(prop) != nullptr;
    bool carrot = std::dynamic_pointer_cast<fight::Symbol70copy2_395>(prop) != nullptr;
    bool bunny = std::dynamic_pointer_cast<fight::bunny_397>(prop) != nullptr;
    if (!stone && !carrot && !bunny) continue;
    stones += stone;
    carrots += carrot;
    bunnies += bunny;
    rt::Bounds drawn = worldBounds(*prop, world);
    SCOPED_TRACE(stone ? "a stone" : carrot ? "the carrot" : "the bunny");
    EXPECT_TRUE(prop->visible());
    EXPECT_GE(drawn.minX, 0);
    EXPECT_LE(drawn.maxX, 800);
    EXPECT_LE(drawn.maxY, 400);
    if (!bunny) {
      EXPECT_GE(drawn.maxY, 396);
    }
  }
  EXPECT_EQ(stones, 3);
  EXPECT_EQ(carrots, 1);
  EXPECT_EQ(bunnies, 1);
}

}  // namespace zt
