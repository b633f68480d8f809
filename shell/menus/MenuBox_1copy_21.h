#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The options box: music and effects switches, graphics quality, language, vibration switch and
// a way back. It sits on page 3 of every menu clip that holds it and moves its own parent: back
// to page 2, the language box on page 4.
class MenuBox_1copy_21 : public kit::Box<MenuBox_1copy_21> {
 public:
  struct Vars {};

  MenuBox_1copy_21();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LabelClip> title2{this, "title2"};
  rt::Child<LabelClip> title3{this, "title3"};
  rt::Child<LabelClip> title4{this, "title4"};
  rt::Child<LabelClip> title5{this, "title5"};
  rt::Child<LinkButton> mc1{this, "mc1"};  // music
  rt::Child<LinkButton> mc2{this, "mc2"};  // effects
  rt::Child<LinkButton> mc3{this, "mc3"};  // mc3..mc6: quality Auto, Low, Medium, High
  rt::Child<LinkButton> mc4{this, "mc4"};
  rt::Child<LinkButton> mc5{this, "mc5"};
  rt::Child<LinkButton> mc6{this, "mc6"};
  rt::Child<LinkButton> mc7{this, "mc7"};                 // language
  rt::Child<LinkButton> mc8{this, "mc8"};                 // back
  rt::Child<LinkButton> mc9{this, "mc9"};                 // vibration
  rt::Child<rt::MovieClip> checkqual{this, "checkqual"};  // frame st_qual + 1: the quality

  void frame2();
  void prog();
};

}  // namespace shell
