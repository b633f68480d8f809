#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The vibration prompt: the vibration switch and a play button that starts a fight. It shows
// itself as soon as it is configured, and its prog leaves its visibility as it is.
class MenuBox_6copy13_121 : public kit::Box<MenuBox_6copy13_121> {
 public:
  struct Vars {};

  MenuBox_6copy13_121();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LinkButton> mc1{this, "mc1"};  // play
  rt::Child<LinkButton> mc2{this, "mc2"};  // vibration

  void frame2();
  void prog();
};

}  // namespace shell
