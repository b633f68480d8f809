#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The slot of one item in an items list: every click sets act 2, whatever the frame.
class Symbol40_106 : public kit::Clip {
 public:
  struct Vars {
    double act = 1;
  };

  Symbol40_106();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> boxx{this, "boxx"};
  rt::Child<rt::MovieClip> boxx2{this, "boxx2"};
  rt::Child<rt::SimpleButton> bt{this, "bt"};

  Vars& vars();

  void frame1();
  void prog();
  void clicked(rt::Event& event);
};

}  // namespace shell
