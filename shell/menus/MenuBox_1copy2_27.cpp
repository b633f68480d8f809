/*
 * The language box: frame 2 captions the heading with text 4, gives the flags icons 11 to 21 and
 * the back button icon 7, then opens. While the box is shown, prog scans the eleven flags, stores
 * a chosen language in the shared object at once and returns the menu to options on page 3.
 */
#include "shell/menus/MenuBox_1copy2_27.h"

#include "runtime/storage/SharedObject.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_1copy2_27::MenuBox_1copy2_27() {
  frameScript(2, &MenuBox_1copy2_27::frame2);
}

void MenuBox_1copy2_27::frame2() {
  kit::caption(title1, hub(*this)->text(4), 4);
  for (std::size_t n = 1; n <= mc.size(); ++n)
    mc[n - 1]->vars().iconn = 10 + static_cast<double>(n);
  mc99->vars().iconn = 7;
  open();
}

// Every flag reported this frame is taken in button order, so the highest one stays chosen.
void MenuBox_1copy2_27::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  Vars& v = vars();
  v.ii = 1;
  while (v.ii <= 11) {
    // v.ii runs from 1 to 11, so mc[v.ii - 1] covers indices 0 to 10 in button order.
    if (kit::clicked(mc[static_cast<std::size_t>(v.ii) - 1])) {
      main->setLangue(v.ii);
      rt::SharedObject& store = main->store();
      store.data()->set(stored::langue, main->langue);
      store.flush();
      menu->gotoAndStop(3);
    }
    v.ii += 1;
  }
  if (kit::clicked(mc99)) menu->gotoAndStop(3);
}

}  // namespace shell
