/*
 * Implements the conversions and comparisons of Value and the key storage of Object. toString and
 * toNumber dispatch on the held alternative; numbers and text go through the rt::es text
 * functions, objects and arrays through their text. looseEquals reduces its operands step by step,
 * booleans to numbers and references to text through toPrimitive, until strictEquals or a numeric
 * comparison decides. Object keeps its entries in a vector searched linearly, in insertion order.
 */
#include "runtime/es/Value.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "runtime/es/Text.h"

namespace rt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The original's Date.toString, in UTC: "Thu Jan 1 00:00:00 GMT+0000 1970".
std::string dateToString(double ms) {
  // 8.64e15 ms is the largest time accepted either side of 1970; NaN and infinities give "Invalid
  // Date" too.
  if (!std::isfinite(ms) || std::abs(ms) > 8.64e15) return "Invalid Date";
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // floor rounds negative times down, so -1 ms reads as "Wed Dec 31 23:59:59 GMT+0000 1969".
  std::time_t seconds = static_cast<std::time_t>(std::floor(ms / 1000));
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT+0000 %d", kDays[tm.tm_wday],
                kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                tm.tm_year + 1900);
  return buf;
}

std::string arrayToString(const Array& a) {
  std::string out;
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    if (i) out += ',';
    const Value& v = a.items[i];
    // Undefined and null items become empty fields, e.g. [1, null, 2] gives "1,,2"; nested arrays
    // join through their own toString.
    if (!v.isUndefined() && !v.isNull()) out += v.toString();
  }
  return out;
}

// ToPrimitive for == and to-number: objects, arrays and dates become their text, except that
// a date converts to its time for numbers.
Value toPrimitive(const Value& v) {
  if (v.isObject() || v.isArray() || v.isDate()) return Value(v.toString());
  return v;
}

}  // namespace

// A null pointer makes a null value, so a Value built from a pointer never holds a null object
// pointer.
Value::Value(std::shared_ptr<Object> o) {
  if (o) {
    v_ = std::move(o);
  } else {
    v_ = Null{};
  }
}

Value::Value(std::shared_ptr<Array> a) {
  if (a) {
    v_ = std::move(a);
  } else {
    v_ = Null{};
  }
}

double Value::toNumber() const {
  if (isUndefined()) return kNaN;
  if (isNull()) return 0;
  if (isBool()) return asBool() ? 1 : 0;
  if (isNumber()) return asNumber();
  if (isString()) return es::toNumber(asString());
  if (isDate()) return asDate().ms;
  // Objects and arrays go through their text, e.g. [5] -> "5" -> 5, [] -> "" -> 0, and any object
  // -> "[object Object]" -> NaN.
  return es::toNumber(toString());
}

std::string Value::toString() const {
  if (isUndefined()) return "undefined";
  if (isNull()) return "null";
  if (isBool()) return asBool() ? "true" : "false";
  if (isNumber()) return es::numberToString(asNumber());
  if (isString()) return asString();
  if (isDate()) return dateToString(asDate().ms);
  if (isObject()) return "[object Object]";
  return arrayToString(*asArray());
}

bool Value::truthy() const {
  if (isUndefined() || isNull()) return false;
  if (isBool()) return asBool();
  if (isNumber()) return !(std::isnan(asNumber()) || asNumber() == 0);
  if (isString()) return !asString().empty();
  // Dates, objects and arrays are always truthy, even an invalid date or an empty array.
  return true;
}

bool Value::strictEquals(const Value& other) const {
  // The variant index decides the type, so 1 and "1" differ before any value is read.
  if (v_.index() != other.v_.index()) return false;
  // Numbers compare with ==, so NaN never equals itself and 0 equals -0.
  if (isNumber()) return asNumber() == other.asNumber();
  if (isString()) return asString() == other.asString();
  if (isBool()) return asBool() == other.asBool();
  if (isDate()) return asDate().ms == other.asDate().ms;
  if (isObject()) return asObject() == other.asObject();
  if (isArray()) return asArray() == other.asArray();
  return true;  // undefined, null
}

bool Value::looseEquals(const Value& other) const {
  const Value& a = *this;
  const Value& b = other;
  if (a.v_.index() == b.v_.index()) return a.strictEquals(b);
  bool aNullish = a.isUndefined() || a.isNull();
  bool bNullish = b.isUndefined() || b.isNull();
  if (aNullish || bNullish) return aNullish && bNullish;
  // A boolean becomes 0 or 1 first, so true == "1" goes on as 1 == "1" and then as 1 == 1.
  if (a.isBool()) return Value(a.toNumber()).looseEquals(b);
  if (b.isBool()) return a.looseEquals(Value(b.toNumber()));
  bool aPrimitive = a.isNumber() || a.isString();
  bool bPrimitive = b.isNumber() || b.isString();
  if (aPrimitive && bPrimitive) return a.toNumber() == b.toNumber();
  if (!aPrimitive && bPrimitive) return toPrimitive(a).looseEquals(b);
  if (aPrimitive && !bPrimitive) return a.looseEquals(toPrimitive(b));
  // Reached for two references of different kinds, such as an object and an array, or an array and
  // a date.
  return false;  // two references of different kinds
}

bool Object::has(std::string_view key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e.first == key; });
}

const Value& Object::get(std::string_view key) const {
  // A missing key returns a reference to this one shared undefined value.
  static const Value kUndefined;
  for (const auto& e : entries_)
    if (e.first == key) return e.second;
  return kUndefined;
}

void Object::set(std::string_view key, const Value& value) {
  set(key, Value(value));
}

void Object::set(std::string_view key, Value&& value) {
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  }
  // New keys are appended, which keeps insertion order for entries().
  entries_.emplace_back(std::string(key), std::move(value));
}

bool Object::remove(std::string_view key) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  // erase keeps the remaining entries in their order.
  entries_.erase(it);
  return true;
}

}  // namespace rt
