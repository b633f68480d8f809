/*
 * Checks how rt::Value converts to text, number and truth value, how loose and strict equality
 * behave, and how rt::Object orders and shares its keys. arrayOf wraps a list in an rt::Array
 * value, used where arrays convert through their joined text. NaN expectations go through
 * std::isnan because NaN never compares equal to itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/es/Value.h"
#include "tests/support/Values.h"

namespace {

using zt::kInf;
using zt::kNaN;

// The items are set after Array::make, and the Value holds the same array the pointer names.
rt::Value arrayOf(std::initializer_list<rt::Value> items) {
  auto a = rt::Array::make();
  a->items = items;
  return rt::Value(a);
}

TEST(Value, ToStringFollowsTheOriginal) {
  auto obj = rt::Object::make();
  struct Case {
    rt::Value value;
    const char* text;
  };
  // An array joins its items with commas, writing undefined and null as empty text, so {1, "a",
  // undefined, null, 2.5} gives "1,a,,,2.5". 1e21 switches to exponent form, dates print in GMT,
  // and a NaN time prints "Invalid Date".
  const Case cases[] = {
      {rt::Value(), "undefined"},
      {rt::Value(rt::Null{}), "null"},
      {rt::Value(true), "true"},
      {rt::Value(3.0), "3"},
      {rt::Value(-0.5), "-0.5"},
      {rt::Value(kNaN), "NaN"},
      {rt::Value(-kInf), "-Infinity"},
      {rt::Value(1e21), "1e+21"},
      {rt::Value("text"), "text"},
      {rt::Value(obj), "[object Object]"},
      {arrayOf({1, "a", rt::Value(), rt::Null{}, 2.5}), "1,a,,,2.5"},
      {rt::Value(rt::Date{0}), "Thu Jan 1 00:00:00 GMT+0000 1970"},
      {rt::Value(rt::Date{1234567890123.0}), "Fri Feb 13 23:31:30 GMT+0000 2009"},
      {rt::Value(rt::Date{kNaN}), "Invalid Date"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.value.toString());
}

TEST(Value, ToNumberFollowsTheOriginal) {
  struct Case {
    rt::Value value;
    double number;
  };
  // Strings are trimmed before parsing, and empty text gives 0. Arrays go through their text: []
  // gives "" and so 0, ["7"] gives 7, and [1,2] gives "1,2" and so NaN.
  const Case cases[] = {
      {rt::Value(), kNaN},     {rt::Value(rt::Null{}), 0},    {rt::Value(true), 1},
      {rt::Value(false), 0},   {rt::Value(" 12 "), 12},       {rt::Value(""), 0},
      {rt::Value("1x"), kNaN}, {rt::Value(rt::Date{5.0}), 5}, {arrayOf({}), 0},
      {arrayOf({"7"}), 7},     {arrayOf({1, 2}), kNaN},       {rt::Value(rt::Object::make()), kNaN},
  };
  for (const auto& c : cases) {
    double n = c.value.toNumber();
    if (std::isnan(c.number)) {
      EXPECT_TRUE(std::isnan(n)) << c.value.toString();
    } else {
      EXPECT_EQ(c.number, n) << c.value.toString();
    }
  }
}

TEST(Value, Truthiness) {
  // -0.0 and NaN are falsy like 0; the empty array and a Date holding a NaN time are truthy
  // because they are objects.
  for (const rt::Value& v : {rt::Value(), rt::Value(rt::Null{}), rt::Value(false), rt::Value(0.0),
                             rt::Value(-0.0), rt::Value(kNaN), rt::Value("")})
    EXPECT_FALSE(v.truthy()) << v.toString();
  for (const rt::Value& v : {rt::Value(true), rt::Value(-1), rt::Value("0"), rt::Value(" "),
                             rt::Value(rt::Object::make()), arrayOf({}), rt::Value(rt::Date{kNaN})})
    EXPECT_TRUE(v.truthy()) << v.toString();
}

TEST(Value, LooseAndStrictEquality) {
  auto obj = rt::Object::make();
  struct Case {
    rt::Value a, b;
    bool loose, strict;
  };
  // Each loose row is checked in both orders to hold the relation symmetric. null == undefined but
  // null != 0, and booleans turn into numbers first, so true == "1" but true != 2. Objects compare
  // by identity with objects and through their text with primitives.
  const Case cases[] = {
      {rt::Value(), rt::Value(rt::Null{}), true, false},
      {rt::Value(rt::Null{}), rt::Value(0.0), false, false},
      {rt::Value(1), rt::Value("1"), true, false},
      {rt::Value(0.0), rt::Value(""), true, false},
      {rt::Value(0.0), rt::Value(-0.0), true, true},
      {rt::Value(kNaN), rt::Value(kNaN), false, false},
      {rt::Value(true), rt::Value("1"), true, false},
      {rt::Value(false), rt::Value("0"), true, false},
      {rt::Value(true), rt::Value(2), false, false},
      {rt::Value("a"), rt::Value("a"), true, true},
      {rt::Value(obj), rt::Value(obj), true, true},
      {rt::Value(obj), rt::Value(rt::Object::make()), false, false},
      {rt::Value(obj), rt::Value("[object Object]"), true, false},
      {arrayOf({1, 2}), rt::Value("1,2"), true, false},
      {arrayOf({5}), rt::Value(5), true, false},
      {rt::Value(), rt::Value(0.0), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.loose, c.a.looseEquals(c.b)) << c.a.toString() << " == " << c.b.toString();
    EXPECT_EQ(c.loose, c.b.looseEquals(c.a)) << c.b.toString() << " == " << c.a.toString();
    EXPECT_EQ(c.strict, c.a.strictEquals(c.b)) << c.a.toString() << " === " << c.b.toString();
  }
}

TEST(Object, KeepsInsertionOrderAndSharesIdentity) {
  auto obj = rt::Object::make();
  obj->set("b", 1);
  obj->set("a", 2);
  obj->set("c", 3);
  // Overwriting a key keeps its place, while removing it and setting it again moves it to the end.
  obj->set("b", 4);  // keeps its place
  obj->remove("a");
  obj->set("a", 5);  // goes last again
  std::vector<std::string> keys;
  for (const auto& [k, v] : obj->entries()) keys.push_back(k);
  EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), keys);
  EXPECT_EQ(4, obj->get("b").asNumber());
  EXPECT_TRUE(obj->get("missing").isUndefined());
  EXPECT_FALSE(obj->has("missing"));

  rt::Value held(obj);
  // Copying a Value shares the same Object, so a write through the copy is seen through obj.
  rt::Value copy = held;
  copy.asObject()->set("d", "shared");
  EXPECT_EQ("shared", obj->get("d").asString());
  // A Value built from an empty object pointer counts as null.
  EXPECT_TRUE(rt::Value(std::shared_ptr<rt::Object>()).isNull());
}

}  // namespace
