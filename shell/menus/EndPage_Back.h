#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The way back from the end page (sub-menu page 11): a box whose back button `mc0` returns its
// menu to the home page (page 2).
class EndPage_Back : public kit::Box<EndPage_Back> {
 public:
  struct Vars {};

  EndPage_Back();

  std::optional<Vars> allVars;
  rt::Child<LinkButton> mc0{this, "mc0"};

  void frame2();
  void prog();
};

}  // namespace shell
