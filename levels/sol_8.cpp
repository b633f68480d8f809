#include "levels/sol_8.h"

#include "fight/Container_140.h"
#include "levels/Cues.h"
#include "levels/Level8Rules.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "shell/MainTimeline.h"
#include "shell/PlayerRecord.h"

namespace levels {

double sol_8Vars::timerOf(double stade) const {
  const double timers[6] = {timer_1, timer_2, timer_3, timer_4, timer_5, timer_6};
  for (int n = 1; n <= 6; ++n)
    if (stade == n) return timers[n - 1];
  return rt::NaN;
}

void sol_8::setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_8Vars& v) {
  v.timer = v.timer_1;
  shell::PlayerRecord record = hub.record();
  record.set(shell::key::dif_n(record.number(shell::key::dif)), 2.0);
  music(hub, 1);
  // No enemy stands over the messages: level 7's finisher has hidden him, and a fight place
  // opened on level 8 (the test keys, a record on level 8) hides him here.
  world.enemy->setVisible(false);
}

void sol_8::runningFrame(Call& call) {
  sol_8Vars& v = call.v;
  Level8_Messages& panel = *msgOver;
  panel.gotoAndStop(v.stade);
  MessagePlace place = messageDrift(call.hub.mouseX(), call.hub.mouseY(), v.force);
  panel.setX(place.x);
  panel.setY(place.y);
  if (call.countdown()) call.go(v.stade + 1, v.timerOf(v.stade + 1));
  if (call.at(kClosingEnd)) {
    call.hub.record().set(shell::key::lvl, 1.0);
    win(call.hub);
  }
}

}  // namespace levels
