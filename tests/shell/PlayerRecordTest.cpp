/*
 * Checks the shell's PlayerRecord over a plain rt::Object. Numbered keys are a name followed by
 * the number as the runtime prints numbers. Reads return the stored value with its stored type.
 * numberLogged writes a log line naming the key and the value when a value is not a number. Each
 * test makes a TestRuntime first, and the last test reads that runtime's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/core/Number.h"
#include "shell/PlayerRecord.h"
#include "tests/support/TestRuntime.h"

namespace {

TEST(PlayerRecord, NumberedKeysAreTheNameAndTheNumberAsTheGameWritesIt) {
  EXPECT_EQ(shell::key::wp_n(3), "wp_3");
  EXPECT_EQ(shell::key::costume_n(10), "costume_10");
  EXPECT_EQ(shell::key::dif_n(1), "dif_1");
  EXPECT_EQ(shell::key::social_n(2), "social_2");
  EXPECT_EQ(shell::key::ac_n(7), "ac_7");
  EXPECT_EQ(shell::key::tuto_n(4), "tuto_4");
  // Outside the families: keys no record has, never an integer conversion.
  EXPECT_EQ(shell::key::wp_n(1.5), "wp_1.5");
  EXPECT_EQ(shell::key::ac_n(rt::NaN), "ac_NaN");
}

// A key the stored record lacks stays missing; a value keeps its stored type.
TEST(PlayerRecord, ReadsTakeTheStoredValueAsItIs) {
  zt::TestRuntime runtime;
  auto data = rt::Object::make();
  data->set("lives", "lots");
  data->set("dif_1", "2");
  shell::PlayerRecord record(data);
  // A missing key: get is undefined, has is false, and number gives NaN rather than 0.
  EXPECT_TRUE(record.get(shell::key::coins).isUndefined());
  EXPECT_FALSE(record.has(shell::key::coins));
  EXPECT_TRUE(std::isnan(record.number(shell::key::coins)));
  EXPECT_TRUE(record.get(shell::key::lives).isString());
  EXPECT_TRUE(record.isSet(shell::key::dif_n(1)));  // "2" equals 2 loosely
  EXPECT_FALSE(record.isSet(shell::key::dif_n(2)));
  // set writes through to the wrapped object, which is read directly afterwards.
  record.set(shell::key::coins, 40);
  EXPECT_EQ(data->get("coins").asNumber(), 40);
}

TEST(PlayerRecord, ANumberThatIsNotOneIsLoggedWhenAsked) {
  zt::TestRuntime runtime;
  auto data = rt::Object::make();
  data->set("lives", "lots");
  data->set("coins", 3);
  shell::PlayerRecord record(data);
  // A real number reads back with no log line; the text "lots" reads as NaN and logs both the key
  // and the value.
  EXPECT_EQ(record.numberLogged(shell::key::coins), 3);
  EXPECT_FALSE(runtime.log().contains("not a number"));
  EXPECT_TRUE(std::isnan(record.numberLogged(shell::key::lives)));
  EXPECT_TRUE(runtime.log().contains("the player record's lives is not a number (lots)"));
}

}  // namespace
