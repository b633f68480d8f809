#pragma once

#include <optional>
#include <string>

#include "kit/Clip.h"
#include "runtime/es/Value.h"
#include "runtime/timeline/Child.h"
#include "shop/Symbol2_60.h"

namespace shell {

// The sub-menu clip: its frames are the sub-menu pages (1 start, 2 home page, 3 options, 4
// language, 5 achievements list, 6 achievement, 7 "You're dead", 8 "Level completed", 9 level,
// 10 results, 11 end, 12 "Game Over", 13 difficulty, 14 follow us, 15 daily gift, 16 items
// list, 17 item box, 18 purchase confirmation, 19 vibration prompt, 20 trailer box, 21 other
// games). Boxes send it to another page.
class SubMenu_33 : public kit::Clip {
 public:
  SubMenu_33();

  rt::Child<shop::Symbol2_60> coins{this, "coins"};  // the coin counter
  rt::Child<rt::MovieClip> boxx_8{this, "boxx_8"};
  std::optional<rt::Date> dateObj;
  std::string date;  // today's day of the month

  // The home page: saves, opens the achievement box or the daily gift when due.
  void frame2();
};

}  // namespace shell
