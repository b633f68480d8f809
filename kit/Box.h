#pragma once

#include <memory>
#include <string>

#include "kit/Caption.h"
#include "kit/Clip.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/Child.h"
#include "runtime/timeline/MovieClip.h"

namespace kit {

// The box pattern every dialog box follows. A box is a two-frame clip on a page of a menu clip
// (its parent, which boxes send to other pages):
//   frame 1  hidden (registered by this base);
//   frame 2  the box's own `frame2` writes its captions and ends with `open()`: a fresh
//            allVars, the box stopped, `prog` registered;
//   prog     starts with `if (!shown()) return;` (the stage guard, then the box shows itself),
//            then polls its buttons in order with `clicked`.
// Self is the box's class (CRTP): it declares `std::optional<Vars> allVars`, `frame2` and
// `prog`, and registers `frameScript(2, &Self::frame2)` in its constructor.
//
//   class EndPage_Back : public kit::Box<EndPage_Back> {
//    public:
//     struct Vars {};
//     EndPage_Back() { frameScript(2, &EndPage_Back::frame2); }
//     std::optional<Vars> allVars;
//     rt::Child<LinkButton> mc0{this, "mc0"};
//     void frame2() { mc0->vars().iconn = 7; open(); }
//     void prog() { if (!shown()) return; if (kit::clicked(mc0)) menu()->gotoAndStop(2); }
//   };
template <class Self>
class Box : public Clip {
 public:
  // Frame 1 of every box.
  void frame1() { setVisible(false); }

 protected:
  Box() { frameScript(1, &Box::frame1); }

  // The end of frame 2: a fresh allVars, the box stopped, prog registered.
  void open() {
    Self& box = self();
    box.allVars.emplace();
    stop();
    addEventListener(rt::Event::ENTER_FRAME, &box, &Self::prog);
  }

  // The start of prog: off the stage (its page was left) the box drops allVars, removes prog
  // and answers false; on it, the box shows itself and answers true.
  bool shown() {
    if (!onStage(&Self::prog)) return false;
    setVisible(true);
    return true;
  }

  // The box's allVars; null ends the call (rt::ScriptAbort).
  auto& vars() { return kit::vars(self().allVars, *this); }

  // The menu clip holding the box (its parent); none, or another kind, ends the call. Take it
  // once at the start of prog (`auto menu = this->menu();`): a button's action may move the
  // menu and take the box off it, and the buttons polled after it still act on the menu.
  std::shared_ptr<rt::MovieClip> menu() const { return parentAs<rt::MovieClip>(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// Whether a button reported a click since the last poll; the report is taken (act back to 1).
// A button without allVars, or a missing child, ends the caller's call (rt::ScriptAbort).
template <class Button>
requires requires(Button& b) {
  b.vars().act;
}
bool clicked(Button& button) {
  auto& vars = button.vars();
  if (vars.act != 2) return false;
  vars.act = 1;
  return true;
}
template <class Button>
bool clicked(const rt::Child<Button>& button) {
  return clicked(*button);
}

}  // namespace kit
