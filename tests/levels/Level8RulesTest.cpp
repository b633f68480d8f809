#include <gtest/gtest.h>

#include <vector>

#include "levels/Level8Rules.h"

namespace {

// The panel moves against the pointer, by the force over the whole stage on each axis.
TEST(Level8Rules, TheMessagesDriftAgainstThePointer) {
  struct Case {
    double mouseX, mouseY, force, x, y;
  };
  const std::vector<Case> cases = {
      {0, 0, 30, 435, 305},                           // top left
      {800, 480, 30, 405, 275},                       // bottom right
      {400, 240, 30, 420, 290},                       // the middle
      {800, 0, 30, 405, 305},   {0, 0, 0, 450, 320},  // no force: no drift
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mouseX << ", " << c.mouseY << " force " << c.force);
    levels::MessagePlace place = levels::messageDrift(c.mouseX, c.mouseY, c.force);
    EXPECT_DOUBLE_EQ(place.x, c.x);
    EXPECT_DOUBLE_EQ(place.y, c.y);
  }
}

}  // namespace
