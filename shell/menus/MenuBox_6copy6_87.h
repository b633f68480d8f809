#pragma once

#include <memory>
#include <optional>

#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// The other-games box of the sub menu: two of the studio's games (titles from the game
// settings, the same in every language), a tap on either opens its web page without a sound;
// the back button returns to the home page.
class MenuBox_6copy6_87 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_6copy6_87();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1, title2, title3;
  std::shared_ptr<LinkButton> mc0;
  std::shared_ptr<rt::SimpleButton> bt1, bt2;
  rt::URLRequest url1, url2;

  void frame1();
  void frame2();
  void prog();
  void clicked1(rt::Event& event);
  void clicked2(rt::Event& event);
};

}  // namespace shell
