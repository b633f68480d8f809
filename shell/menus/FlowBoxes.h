#pragma once

#include <memory>
#include <optional>

#include "runtime/core/Number.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// The sub menu's boxes between two fights: the outcome of the last fight and the start of the
// next. Each follows the box pattern (shell/menus/Box.h) and moves the sub menu, its parent.

// "You're dead" (page 7): shows for 150 frames, takes a life, then the level box.
class MenuBox_6copy3_78 : public rt::MovieClip {
 public:
  struct Vars {
    double timer = rt::NaN;
  };

  MenuBox_6copy3_78();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1;

  void frame1();
  void frame2();
  void prog();
};

// "Level completed" (page 8): its button asks for the advertisement decision and opens the
// level box.
class MenuBox_6copy5_79 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_6copy5_79();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1;
  std::shared_ptr<LinkButton> mc1;

  void frame1();
  void frame2();
  void prog();
};

// The level box (page 9): the level just played, the lives and the levels after it, the
// walkthrough link; play goes on to the results (after a win), "Game Over" (no lives left) or
// the home page.
class MenuBox_6copy4_80 : public rt::MovieClip {
 public:
  struct Vars {
    double blinkStade = rt::NaN;  // 1 hidden, 2 shown
    double blinkTimer_st = rt::NaN;
    double blinkTimer = rt::NaN;
  };

  MenuBox_6copy4_80();

  std::optional<Vars> allVars;
  // title1 level, title2..title4 the game's title, title5 lives, title6 levels left.
  std::shared_ptr<LabelClip> title1, title2, title3, title4, title5, title6;
  std::shared_ptr<LinkButton> mc1, mc2;               // walkthrough, play
  std::shared_ptr<rt::MovieClip> plaster1, plaster2;  // pictures of the lives and levels left

  // What joins the two halves of the game's title.
  static constexpr const char* kTitleJoin = ":";

  void frame1();
  void frame2();
  void prog();
};

// "Game Over" (page 12): shows for 150 frames, then the home page.
class MenuBox_6copy7_90 : public rt::MovieClip {
 public:
  struct Vars {
    double timer = rt::NaN;
  };

  MenuBox_6copy7_90();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1;

  void frame1();
  void frame2();
  void prog();
};

// The difficulty box (page 13): refills the lives, offers the difficulties finished so far
// and starts the fight on the one chosen.
class MenuBox_6copy8_91 : public rt::MovieClip {
 public:
  struct Vars {
    double startGo = rt::NaN;  // 2: start the fight this frame
  };

  MenuBox_6copy8_91();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1;
  std::shared_ptr<LinkButton> mc0, mc1, mc2, mc3;   // back, Normal, Hard, Extreme
  std::shared_ptr<rt::MovieClip> difbox2, difbox3;  // pictures of Hard and Extreme

  void frame1();
  void frame2();
  void prog();
};

}  // namespace shell
