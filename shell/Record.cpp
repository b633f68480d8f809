// The player record and the settings kept in the shared object "Zindrel_001".
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/time/Clock.h"
#include "shell/PlayerRecord.h"
#include "shell/ShellHub.h"

namespace shell {

std::shared_ptr<rt::Object> ShellHub::newRecord() {
  auto data = rt::Object::make();
  PlayerRecord record(data);
  record.set(key::coins, 0);
  record.set(key::lvl, 1);
  record.set(key::lives, 5);
  record.set(key::costume, 1);
  record.set(key::objectsBroken, 0);
  record.set(key::dailyGiftDate, "");
  record.set(key::dif, 1);
  for (int n = 1; n <= key::kDifficulties; ++n) record.set(key::dif_n(n), 1);
  for (int n = 1; n <= key::kSocials; ++n) record.set(key::social_n(n), 1);
  for (int n = 1; n <= key::kItems; ++n) record.set(key::wp_n(n), 0);
  for (int n = 1; n <= key::kCostumes; ++n) record.set(key::costume_n(n), n == 1 ? 2 : 1);
  for (int n = 1; n <= key::kAchievements; ++n) record.set(key::ac_n(n), 1);
  for (int n = 1; n <= key::kTutorials; ++n) record.set(key::tuto_n(n), 1);
  return data;
}

// Stores the record itself (not a copy): later changes reach the file with the next flush.
void ShellHub::saveGo() {
  rt::SharedObject& shared = store();
  shared.data()->set(stored::userVars, userVars ? rt::Value(userVars) : rt::Value(rt::Null{}));
  shared.flush();
}

// Takes the stored record whole, checked: values the game cannot use are repaired in it.
void ShellHub::loadGo() {
  rt::Value saved = store().data()->get(stored::userVars);
  if (saved.isUndefined() || saved.isNull()) return;
  if (!saved.isObject()) {
    rt::warnLog("the stored player record is not a record (" + saved.toString() +
                "): the new record is kept");
    return;
  }
  userVars = saved.asObject();
  checkStoredRecord(*userVars);
  costume = record().number(key::costume);
}

// A stored language outside the table's 1..11 would leave every text blank: it reads as 1.
void ShellHub::loadLangue() {
  rt::Value saved = store().data()->get(stored::langue);
  if (!saved.truthy()) return;
  double number = saved.toNumber();
  if (number >= 1 && number <= 11 && number == std::floor(number)) {
    setLangue(number);
    return;
  }
  rt::warnLog("the stored language " + saved.toString() +
              " is not one of 1..11: language 1 is used");
  setLangue(1);
}

// A stored switch other than 1 (off) or 2 (on) would stick the options' switch: it reads as 1.
void ShellHub::loadVibrationOn() {
  rt::Value saved = store().data()->get(stored::vibrationOn);
  if (!saved.truthy()) return;
  double number = saved.toNumber();
  if (number == 1 || number == 2) {
    vibrationOn = number;
    return;
  }
  rt::warnLog("the stored vibration switch " + saved.toString() +
              " is not 1 (off) or 2 (on): 1 is used");
  vibrationOn = 1;
}

// Today's local date as text, and its line in the log ("2015/3/7").
void ShellHub::writeDateStrings() {
  double now = rt::wallClockMs();
  dateObj = rt::Date{now};
  rt::LocalDate local = rt::Runtime::current().clock().localDateOf(now);
  year = rt::es::numberToString(local.fullYear);
  month = rt::es::numberToString(local.month + 1);
  date = rt::es::numberToString(local.date);
  rt::trace(year + "/" + month + "/" + date);
}

}  // namespace shell
