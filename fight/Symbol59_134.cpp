/*
 * Builds the backdrop's sky_1 piece whenever frame 1 runs and keeps it through the member pointer.
 */
#include "fight/Symbol59_134.h"

#include "runtime/timeline/Instantiate.h"

namespace fight {

Symbol59_134::Symbol59_134() {
  frameScript(1, &Symbol59_134::frame1);
}

void Symbol59_134::frame1() {
  sky_1 = rt::make<fight::sky_1>();
  addChild(sky_1);
  sky_1->setX(0);
  sky_1->setY(0);
  sky_1->setScaleX(1);
  sky_1->setScaleY(1);
  sky_1->setRotation(0);
}

}  // namespace fight
