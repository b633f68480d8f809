// The player record and the settings kept in the shared object "Zindrel_001".
#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/time/Clock.h"
#include "shell/MainTimeline.h"

namespace shell {

namespace {

rt::Object& storedData(const std::shared_ptr<rt::SharedObject>& user) {
  if (!user) throw rt::ScriptAbort("the shared object user is null");
  return *user->data();
}

std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

}  // namespace

std::shared_ptr<rt::Object> MainTimeline::newRecord() {
  auto record = rt::Object::make();
  record->set("coins", 0);
  record->set("lvl", 1);
  record->set("lives", 5);
  record->set("costume", 1);
  record->set("objectsBroken", 0);
  record->set("dailyGiftDate", "");
  record->set("dif", 1);
  for (int n = 1; n <= 3; ++n) record->set(numbered("dif_", n), 1);
  for (int n = 1; n <= 3; ++n) record->set(numbered("social_", n), 1);
  for (int n = 1; n <= 10; ++n) record->set(numbered("wp_", n), 0);
  for (int n = 1; n <= 10; ++n) record->set(numbered("costume_", n), n == 1 ? 2 : 1);
  for (int n = 1; n <= 10; ++n) record->set(numbered("ac_", n), 1);
  for (int n = 1; n <= 10; ++n) record->set(numbered("tuto_", n), 1);
  return record;
}

// Stores the record itself (not a copy): later changes reach the file with the next flush.
void MainTimeline::saveGo() {
  rt::Object& data = storedData(user);
  data.set("userVars", userVars ? rt::Value(userVars) : rt::Value(rt::Null{}));
  user->flush();
}

// Takes the stored record whole: keys it lacks stay missing.
void MainTimeline::loadGo() {
  rt::Value stored = storedData(user).get("userVars");
  if (stored.isUndefined() || stored.isNull()) return;
  if (!stored.isObject()) {
    rt::warnLog("the stored player record is not a record (" + stored.toString() +
                "): the new record is kept");
    return;
  }
  userVars = stored.asObject();
  costume = userVars->get("costume").toNumber();
}

void MainTimeline::loadLangue() {
  rt::Value stored = storedData(user).get("langue");
  if (stored.truthy()) langue = stored.toNumber();
}

void MainTimeline::loadVibrationOn() {
  rt::Value stored = storedData(user).get("vibrationOn");
  if (stored.truthy()) vibrationOn = stored.toNumber();
}

// Today's local date as text, and its line in the log ("2015/3/7").
void MainTimeline::writeDateStrings() {
  double now = rt::wallClockMs();
  dateObj = rt::Date{now};
  rt::LocalDate local = rt::Runtime::current().clock().localDateOf(now);
  year = rt::es::numberToString(local.fullYear);
  month = rt::es::numberToString(local.month + 1);
  date = rt::es::numberToString(local.date);
  rt::trace(year + "/" + month + "/" + date);
}

}  // namespace shell
