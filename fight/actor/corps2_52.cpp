/*
 * Chooses the body picture on frame 1: the hub's emotion frame, unless the body sits inside a
 * character holder.
 */
#include "fight/actor/corps2_52.h"

#include "fight/actor/Symbol146_247.h"
#include "shell/MainTimeline.h"

namespace fight {

corps2_52::corps2_52() {
  frameScript(1, &corps2_52::frame1);
}

void corps2_52::frame1() {
  // With no parent the holder is null, and the body counts as not inside a holder.
  rt::DisplayObject* holder = parent() ? parent()->parent() : nullptr;
  if (!dynamic_cast<Symbol146_247*>(holder)) gotoAndStop(shell::hub(*this)->emotion);
  stop();
}

}  // namespace fight
