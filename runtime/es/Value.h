#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Object;
class Array;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};
// A date as milliseconds since 1970 (UTC); NaN is an invalid date.
struct Date {
  double ms;
};

// An untyped value of the original: undefined, null, boolean, number, string, date, object or
// array. Objects and arrays have shared identity (copies of a Value refer to the same one).
class Value {
 public:
  using Storage = std::variant<Undefined, Null, bool, double, std::string, Date,
                               std::shared_ptr<Object>, std::shared_ptr<Array>>;

  Value() : v_(Undefined{}) {}
  Value(Null) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Date d) : v_(d) {}
  Value(std::shared_ptr<Object> o);
  Value(std::shared_ptr<Array> a);

  bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
  bool isNull() const { return std::holds_alternative<Null>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isDate() const { return std::holds_alternative<Date>(v_); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
  bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(v_); }

  // Direct access; the value must hold that type.
  bool asBool() const { return std::get<bool>(v_); }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asString() const { return std::get<std::string>(v_); }
  Date asDate() const { return std::get<Date>(v_); }
  const std::shared_ptr<Object>& asObject() const { return std::get<std::shared_ptr<Object>>(v_); }
  const std::shared_ptr<Array>& asArray() const { return std::get<std::shared_ptr<Array>>(v_); }

  // The original's conversions.
  double toNumber() const;       // undefined NaN, null 0, bool 0/1, text as rt::es::toNumber
  std::string toString() const;  // "undefined", "null", "true", numbers as numberToString, ...
  bool truthy() const;           // false for undefined, null, false, 0, NaN, ""
  // Loose equality (==) of the original.
  bool looseEquals(const Value& other) const;
  // Strict equality (===): same type and value; objects by identity. Dates are values here and
  // compare by their time.
  bool strictEquals(const Value& other) const;

  const Storage& storage() const { return v_; }

 private:
  Storage v_;
};

// An insertion-ordered keyed map with shared identity (held by shared_ptr).
class Object {
 public:
  static std::shared_ptr<Object> make() { return std::make_shared<Object>(); }

  bool has(std::string_view key) const;
  // The value under key, undefined when missing. The reference stays valid until the object
  // changes (a copy is safe to keep).
  const Value& get(std::string_view key) const;
  // A new key goes last; an existing one keeps its place. By reference, so a wrapper passing on
  // its by-value parameter moves nothing inline (a Value made from a number and moved there makes
  // GCC 12 warn falsely that its string may be uninitialized).
  void set(std::string_view key, Value&& value);
  void set(std::string_view key, const Value& value);
  bool remove(std::string_view key);
  std::size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};

class Array {
 public:
  static std::shared_ptr<Array> make() { return std::make_shared<Array>(); }
  std::vector<Value> items;
};

}  // namespace rt
