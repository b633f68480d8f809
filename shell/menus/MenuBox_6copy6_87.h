#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The other-games box of the sub menu: two of the studio's games (titles from the game
// settings, the same in every language), a tap on either opens its web page without a sound;
// the back button returns to the home page.
class MenuBox_6copy6_87 : public kit::Box<MenuBox_6copy6_87> {
 public:
  struct Vars {};

  MenuBox_6copy6_87();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LabelClip> title2{this, "title2"};
  rt::Child<LabelClip> title3{this, "title3"};
  rt::Child<LinkButton> mc0{this, "mc0"};
  rt::Child<rt::SimpleButton> bt1{this, "bt1"};
  rt::Child<rt::SimpleButton> bt2{this, "bt2"};
  rt::URLRequest url1, url2;

  void frame2();
  void prog();
  void clicked1(rt::Event& event);
  void clicked2(rt::Event& event);
};

}  // namespace shell
