// The one check of a stored player record, where it becomes the hub's (loadGo).
#include <cmath>
#include <string>

#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "shell/PlayerRecord.h"

namespace shell {

namespace {

// The number a stored value stands for: a number, or a text as the game converts it (the
// record keeps "3" for 3); any other kind stands for none.
double numberOf(const rt::Value& v) {
  return v.isNumber() || v.isString() ? v.toNumber() : rt::NaN;
}

bool isWhole(double n) {
  return std::isfinite(n) && n == std::floor(n);
}

std::string described(const rt::Value& v) {
  if (v.isUndefined()) return "missing";
  if (v.isString()) return "\"" + v.asString() + "\"";
  if (v.isObject()) return "an object";
  if (v.isArray()) return "a list";
  if (v.isDate()) return "a date";
  return v.toString();
}

class RecordCheck {
 public:
  explicit RecordCheck(rt::Object& record) : record_(record) {}

  // A whole number in low..high; `needed`: the game cannot do without the key, so a record
  // that lacks it gets `fallback` too.
  void wholeIn(std::string_view key, double low, double high, double fallback, bool needed) {
    const rt::Value& v = record_.get(key);
    if (v.isUndefined() && !needed) return;
    double n = numberOf(v);
    if (isWhole(n) && n >= low && n <= high) return;
    repair(key, fallback,
           "a whole number from " + rt::es::numberToString(low) + " to " +
               rt::es::numberToString(high));
  }

  // A count: a whole number from 0. A negative one is 0, a fraction is rounded down, anything
  // else is `fallback`.
  void count(std::string_view key, double fallback, bool needed) {
    const rt::Value& v = record_.get(key);
    if (v.isUndefined() && !needed) return;
    double n = numberOf(v);
    if (isWhole(n) && n >= 0) return;
    repair(key, !std::isfinite(n) ? fallback : n < 0 ? 0 : std::floor(n), "a count");
  }

  // A flag: 1 (no) or 2 (yes). A record that lacks one keeps lacking it.
  void flag(std::string_view key, double fallback) {
    const rt::Value& v = record_.get(key);
    if (v.isUndefined()) return;
    double n = numberOf(v);
    if (n == 1 || n == 2) return;
    repair(key, fallback, "a flag (1 or 2)");
  }

  // The day of the month of the last gift, or "" before the first.
  void day(std::string_view key) {
    const rt::Value& v = record_.get(key);
    if (v.isUndefined() || (v.isString() && v.asString().empty())) return;
    double n = numberOf(v);
    if (isWhole(n) && n >= 1 && n <= 31) return;
    repair(key, "", "a day of the month or empty");
  }

  // The costume worn: one of the shop's 1..7 that the record owns (the original always does).
  void costume() {
    const rt::Value& v = record_.get(key::costume);
    double n = numberOf(v);
    bool owned = n == 1 || record_.get(key::costume_n(n)).looseEquals(2);
    if (isWhole(n) && n >= 1 && n <= 7 && owned) return;
    repair(key::costume, 1,
           isWhole(n) && n >= 1 && n <= 7 ? "a costume the record owns"
                                          : "a whole number from 1 to 7");
  }

 private:
  void repair(std::string_view key, rt::Value used, const std::string& wanted) {
    const rt::Value& bad = record_.get(key);
    std::string is = bad.isUndefined() ? "is missing" : "is " + described(bad) + ", not " + wanted;
    rt::warnLog("the player record's " + std::string(key) + " " + is + ": " + described(used) +
                " is used");
    record_.set(key, std::move(used));
  }

  rt::Object& record_;
};

}  // namespace

void checkStoredRecord(rt::Object& record) {
  RecordCheck check(record);
  check.count(key::coins, 0, true);
  check.wholeIn(key::lvl, 1, key::kLastLevel, 1, true);
  check.count(key::lives, 5, true);
  check.count(key::objectsBroken, 0, true);
  check.day(key::dailyGiftDate);
  check.wholeIn(key::dif, 1, 3, 1, true);
  for (int n = 1; n <= key::kDifficulties; ++n) check.flag(key::dif_n(n), 1);
  for (int n = 1; n <= key::kSocials; ++n) check.flag(key::social_n(n), 1);
  for (int n = 1; n <= key::kItemsInPlay; ++n) check.count(key::wp_n(n), 0, false);
  for (int n = 1; n <= key::kCostumesInShop; ++n) check.flag(key::costume_n(n), n == 1 ? 2 : 1);
  for (int n = 1; n <= key::kAchievementsInPlay; ++n) check.flag(key::ac_n(n), 1);
  for (int n = 1; n <= key::kHintsInPlay; ++n) check.flag(key::tuto_n(n), 1);
  check.costume();  // after the costumes owned
}

}  // namespace shell
