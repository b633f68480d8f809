#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/menus/Checked.h"
#include "shell/menus/MainBt.h"

namespace shell::box {

// The pattern every dialog box follows. A box is a two-frame clip on a page of a menu clip:
// frame 1 hides it; frame 2 writes its captions, then `open` creates allVars, stops the box and
// registers prog; prog starts with `shown`, then polls its buttons in order with `clicked`.

// Frame 1 of a box.
inline void hide(rt::MovieClip& box) {
  box.setVisible(false);
}

// The end of frame 2: a fresh allVars, the box stopped, prog registered.
template <class Box>
void open(Box& box) {
  box.allVars.emplace();
  box.stop();
  box.addEventListener(rt::Event::ENTER_FRAME, &box, &Box::prog);
}

// The start of prog. Off the stage (its page was left) the box drops allVars, removes prog and
// answers false; on it, the box shows itself.
template <class Box>
bool shown(Box& box) {
  if (!box.stage()) {
    box.allVars.reset();
    box.removeEventListener(rt::Event::ENTER_FRAME, &box, &Box::prog);
    return false;
  }
  box.setVisible(true);
  return true;
}

// Whether the button reported a click since the last poll; the report is taken (act back to 1).
// A missing button or one without allVars ends the box's call.
inline bool clicked(const std::shared_ptr<LinkButton>& button, const rt::MovieClip& box,
                    const char* name) {
  ButtonVars& vars = need(button, box, name).vars();
  if (vars.act != 2) return false;
  vars.act = 1;
  return true;
}

// The caption of a label or button: a text and, when given, its style.
inline void caption(LabelVars& vars, std::string text, double textSize = rt::NaN) {
  vars.txx = std::move(text);
  if (!std::isnan(textSize)) vars.textSize = textSize;
}

// The menu clip holding the box (its parent), for page changes: `menu.gotoAndStop(page)`.
inline std::shared_ptr<rt::MovieClip> menuOf(const rt::MovieClip& box) {
  return box.parentAs<rt::MovieClip>();
}

}  // namespace shell::box
