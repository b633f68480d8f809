/*
 * On frame 2, captions title_1 with text 80 in style 7; boxx is left as placed.
 */
#include "shell/menus/Symbol139copy2_403.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"

namespace shell {

Symbol139copy2_403::Symbol139copy2_403() {
  frameScript(2, &Symbol139copy2_403::frame2);
}

void Symbol139copy2_403::frame2() {
  kit::caption(title_1, hub(*this)->text(80), 7);
}

}  // namespace shell
