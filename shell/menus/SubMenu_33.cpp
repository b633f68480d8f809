#include "shell/menus/SubMenu_33.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"
#include "shell/MainTimeline.h"

namespace shell {

SubMenu_33::SubMenu_33() {
  bindChild("coins", coins);
  bindChild("boxx_8", boxx_8);
  addFrameScript(1, &SubMenu_33::frame2);
}

void SubMenu_33::frame2() {
  auto main = hub(*this);
  main->saveGo();
  if (main->fromAchivDone != 0) gotoAndStop(6);

  double now = rt::wallClockMs();
  dateObj = rt::Date{now};
  date = rt::es::numberToString(rt::Runtime::current().clock().localDateOf(now).date);

  if (!main->userVars) throw rt::ScriptAbort("the player record userVars is null");
  rt::Object& record = *main->userVars;
  rt::Value lastGift = record.get("dailyGiftDate");
  bool giftDue;
  if (lastGift.looseEquals("")) {
    // Never given: the first gift waits for a lost fight.
    giftDue = main->fromLoose == 2;
    if (giftDue) main->fromLoose = 1;
  } else {
    giftDue = !lastGift.looseEquals(date);
  }
  if (giftDue) {
    record.set("dailyGiftDate", date);
    gotoAndStop(15);
  }
  stop();
}

}  // namespace shell
