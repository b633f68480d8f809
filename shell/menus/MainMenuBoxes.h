#pragma once

#include <array>
#include <memory>
#include <optional>

#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// The boxes of the main menu family. Each follows the box pattern (shell/menus/Box.h): frame 1
// hides, frame 2 writes the captions and opens, prog shows the box and polls its buttons.

// The main box: the studio's games (a link), play, options and the music switch.
class MenuBox_1_15 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_1_15();

  std::optional<Vars> allVars;
  std::shared_ptr<LinkButton> mc1, mc2, mc3, mc4;

  void frame1();
  void frame2();
  void prog();
};

// The existing-game box: "Continue" or "New game" when a record is stored.
class MenuBox_1copy4_28 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_1copy4_28();

  std::optional<Vars> allVars;
  std::shared_ptr<LinkButton> mc1, mc2;
  std::shared_ptr<LabelClip> title1, title2;

  void frame1();
  void frame2();
  void prog();
};

// The overwrite box: a new game replaces the stored record once confirmed.
class MenuBox_1copy5_30 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_1copy5_30();

  std::optional<Vars> allVars;
  std::shared_ptr<LinkButton> mc1, mc2;
  std::shared_ptr<LabelClip> title1, title2;

  void frame1();
  void frame2();
  void prog();
};

// The language box: eleven flags and a back button; the choice is stored at once.
class MenuBox_1copy2_27 : public rt::MovieClip {
 public:
  struct Vars {
    double ii = rt::NaN;  // the button scan's counter
  };

  MenuBox_1copy2_27();

  std::optional<Vars> allVars;
  // mc1..mc11 at index n - 1.
  std::array<std::shared_ptr<LinkButton>, 11> mc;
  std::shared_ptr<LinkButton> mc99;
  std::shared_ptr<LabelClip> title1;

  void frame1();
  void frame2();
  void prog();
};

// The quit confirmation of the fight's pause panel.
class MenuBox_1copy3_276 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_1copy3_276();

  std::optional<Vars> allVars;
  std::shared_ptr<LinkButton> mc1, mc2;
  std::shared_ptr<LabelClip> title1, title2;

  void frame1();
  void frame2();
  void prog();
};

}  // namespace shell
