/*
 * Runs the sub-menu's home page on frame 2. It saves, jumps to page 6 when fromAchivDone is
 * nonzero, then jumps to page 15 and records today when the daily gift is due.
 */
#include "shell/menus/SubMenu_33.h"

#include "runtime/core/Runtime.h"
#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"
#include "shell/MainTimeline.h"

namespace shell {

SubMenu_33::SubMenu_33() {
  frameScript(2, &SubMenu_33::frame2);
}

void SubMenu_33::frame2() {
  auto main = hub(*this);
  main->saveGo();
  if (main->fromAchivDone != 0) gotoAndStop(6);

  double now = rt::wallClockMs();
  dateObj = rt::Date{now};
  date = rt::es::numberToString(rt::Runtime::current().clock().localDateOf(now).date);

  PlayerRecord record = main->record();
  rt::Value lastGift = record.get(key::dailyGiftDate);
  bool giftDue;
  if (lastGift.looseEquals("")) {
    // Never given: the first gift waits for a lost fight.
    giftDue = main->fromLoose == 2;
    if (giftDue) main->fromLoose = 1;
  } else {
    // Only the day of the month is compared. A gift on the 5th is not due again on the 5th of the
    // next month.
    giftDue = !lastGift.looseEquals(date);
  }
  if (giftDue) {
    record.set(key::dailyGiftDate, date);
    gotoAndStop(15);
  }
  stop();
}

}  // namespace shell
