/*
 * On frame 2, captions title_1 with text 78, passing no style.
 */
#include "shell/menus/Symbol139_401.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"

namespace shell {

Symbol139_401::Symbol139_401() {
  frameScript(2, &Symbol139_401::frame2);
}

void Symbol139_401::frame2() {
  kit::caption(title_1, hub(*this)->text(78));
}

}  // namespace shell
