/*
 * A list slot clip whose frame 1 resets its variables so act is 1, hooks the button's click,
 * stops, and adds a per-frame stage check. A click writes act 2 through vars().
 */
#include "shell/menus/Symbol40_106.h"

#include "runtime/events/MouseEvent.h"

namespace shell {

Symbol40_106::Symbol40_106() {
  frameScript(1, &Symbol40_106::frame1);
}

Symbol40_106::Vars& Symbol40_106::vars() {
  return kit::vars(allVars, *this);
}

void Symbol40_106::frame1() {
  // Each entry into frame 1 replaces the variables, so act is back to 1.
  allVars = Vars{};
  bt->addEventListener(rt::MouseEvent::CLICK, this, &Symbol40_106::clicked);
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &Symbol40_106::prog);
}

// Only the stage guard: the slot's owner reads act.
void Symbol40_106::prog() {
  onStage(&Symbol40_106::prog);
}

void Symbol40_106::clicked(rt::Event&) {
  vars().act = 2;
}

}  // namespace shell
