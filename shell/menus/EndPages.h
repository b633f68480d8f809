#pragma once

#include <memory>

#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// The text clips of the end page (sub-menu page 11). Each is hidden on frame 1, writes its
// labels' captions on frame 2 (still hidden) and shows itself and stops on frame 3.

// "The End".
class Symbol139_401 : public rt::MovieClip {
 public:
  Symbol139_401();

  std::shared_ptr<LabelClip> title_1;

  void frame1();
  void frame2();
  void frame3();
};

// The cast list under "Credits": roles title_2..title_4 (style 9) with their players
// title_5..title_7 (style 5).
class Symbol139copy_402 : public rt::MovieClip {
 public:
  Symbol139copy_402();

  std::shared_ptr<LabelClip> title_1, title_2, title_3, title_4, title_5, title_6, title_7;

  void frame1();
  void frame2();
  void frame3();
};

// "A game by" with the studio's mark `boxx`.
class Symbol139copy2_403 : public rt::MovieClip {
 public:
  Symbol139copy2_403();

  std::shared_ptr<LabelClip> title_1;
  std::shared_ptr<rt::MovieClip> boxx;

  void frame1();
  void frame2();
  void frame3();
};

// The way back from the end page: a box whose back button `mc0` returns its menu to the home
// page (page 2).
class EndPage_Back : public rt::MovieClip {
 public:
  struct Vars {};

  EndPage_Back();

  std::optional<Vars> allVars;
  std::shared_ptr<LinkButton> mc0;

  void frame1();
  void frame2();
  void prog();
};

}  // namespace shell
