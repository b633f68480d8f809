#pragma once

#include <memory>
#include <optional>

#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// A button that opens page 14 of the menu two levels above it (the clip holding it is a box,
// whose parent is the menu). It keeps playing; roll-over lights its `fx`.
class Symbol173_63 : public rt::MovieClip {
 public:
  Symbol173_63();

  std::shared_ptr<rt::SimpleButton> bt;
  std::shared_ptr<rt::MovieClip> fx;
  std::shared_ptr<LabelClip> title1;

  void frame1();
  void clicked(rt::Event& event);
  void rollover(rt::Event& event);
  void rollout(rt::Event& event);
};

// The slot of one item in an items list: every click sets act 2, whatever the frame.
class Symbol40_106 : public rt::MovieClip {
 public:
  struct Vars {
    double act = 1;
  };

  Symbol40_106();

  std::optional<Vars> allVars;
  std::shared_ptr<rt::MovieClip> boxx;
  std::shared_ptr<rt::MovieClip> boxx2;
  std::shared_ptr<rt::SimpleButton> bt;

  Vars& vars();

  void frame1();
  void prog();
  void clicked(rt::Event& event);
};

// The level name banner: hidden on frame 1, shows text 50 + lvl from frame 2 to 149, hidden
// and stopped on frame 150.
class Symbol13_261 : public rt::MovieClip {
 public:
  Symbol13_261();

  std::shared_ptr<LabelClip> title1;

  void frame1();
  void frame2();
  void frame150();
};

}  // namespace shell
