/*
 * Builds the numbered record keys and reads record numbers with a warning when a value is not one.
 */
#include "shell/PlayerRecord.h"

#include <cmath>

#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"

namespace shell {

namespace key {

namespace {

// For example, ("wp", 3) gives "wp_3".
std::string numbered(std::string_view name, double n) {
  return std::string(name) + "_" + rt::es::numberToString(n);
}

}  // namespace

std::string dif_n(double n) {
  return numbered("dif", n);
}
std::string social_n(double n) {
  return numbered("social", n);
}
std::string wp_n(double n) {
  return numbered("wp", n);
}
std::string costume_n(double n) {
  return numbered("costume", n);
}
std::string ac_n(double n) {
  return numbered("ac", n);
}
std::string tuto_n(double n) {
  return numbered("tuto", n);
}

}  // namespace key

double PlayerRecord::numberLogged(std::string_view key) const {
  const rt::Value& value = get(key);
  double n = value.toNumber();
  // A missing key warns too, since undefined converts to NaN. Text such as "3" converts and does
  // not warn.
  if (std::isnan(n))
    rt::warnLog("the player record's " + std::string(key) + " is not a number (" +
                value.toString() + ")");
  return n;
}

}  // namespace shell
