/*
 * On frame 2, captions the credits heading with text 79, then three role labels and three player
 * labels. It then orders each role with its player for the current language's reading direction.
 */
#include "shell/menus/Symbol139copy_402.h"

#include "kit/Caption.h"
#include "kit/ReadingOrder.h"
#include "shell/MainTimeline.h"

namespace shell {

Symbol139copy_402::Symbol139copy_402() {
  frameScript(2, &Symbol139copy_402::frame2);
}

void Symbol139copy_402::frame2() {
  auto main = hub(*this);
  kit::caption(title_1, main->text(79));
  kit::caption(title_2, main->text(81), 9);
  kit::caption(title_3, main->text(82), 9);
  kit::caption(title_4, main->text(83), 9);
  kit::caption(title_5, main->text(84), 5);
  kit::caption(title_6, main->text(85), 5);
  kit::caption(title_7, main->text(86), 5);
  // The pairs are title_2 with title_5, title_3 with title_6 and title_4 with title_7, each
  // ordered by the same direction flag.
  bool rightToLeft = TextTable::rightToLeft(main->langue);
  kit::readInOrder({title_2.get(), title_5.get()}, rightToLeft);
  kit::readInOrder({title_3.get(), title_6.get()}, rightToLeft);
  kit::readInOrder({title_4.get(), title_7.get()}, rightToLeft);
}

}  // namespace shell
