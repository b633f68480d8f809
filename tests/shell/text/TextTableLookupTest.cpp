/*
 * Checks lookups in the shipped table by language number and text number. It covers composed
 * numbers that fall in empty rows, an argument outside the table or not a whole number throwing
 * `rt::ScriptAbort` with a message naming both arguments, and `load` reporting the name of a file
 * it cannot read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/core/ScriptAbort.h"
#include "runtime/resources/Resources.h"
#include "shell/text/TextTable.h"
#include "tests/support/TestRuntime.h"

namespace {

// Loads the table the same way as the data test fixture. A failed load stops the test in SetUp.
class TextTableLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::setResourceRoot(ZINDREL_DATA_DIR);
    auto loaded = shell::TextTable::load();
    ASSERT_TRUE(loaded.table) << loaded.error;
    table = std::move(*loaded.table);
  }
  zt::TestRuntime runtime;
  shell::TextTable table;
};

TEST_F(TextTableLookup, SameNumberInTwoLanguages) {
  EXPECT_EQ(table.text(1, 4), "Language");
  EXPECT_EQ(table.text(4, 4), "Sprache");
  // The number may be composed from a base plus an offset: 50 + 3 = 53 reaches "Rooftop".
  EXPECT_EQ(table.text(1, 50 + 3), "Rooftop");
  EXPECT_EQ(table.text(6, 128), "Autres jeux par Vornak studio");
}

TEST_F(TextTableLookup, ComposedNumbersPastTheNamesAreEmpty) {
  // Loop counters are doubles because `text` is called with doubles, just as with composed numbers
  // elsewhere.
  for (double langue = 1; langue <= 11; ++langue) {
    // 50 + 8 = 58 and 30 + 8…10 = 38…40 are all in the empty rows, so such lookups give "" instead
    // of throwing.
    EXPECT_EQ(table.text(langue, 50 + 8), "") << "level 8, language " << langue;
    for (double costume = 8; costume <= 10; ++costume)
      EXPECT_EQ(table.text(langue, 30 + costume), "") << costume << ", language " << langue;
  }
}

TEST_F(TextTableLookup, Text112KeepsItsTrailingBlank) {
  EXPECT_EQ(table.text(1, 112), "This will give you an energy boost. ");
}

TEST_F(TextTableLookup, NoMemberOutsideTheTableEndsTheCall) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Languages 0, 12 and −1, text numbers 0, 141 and −1, fractions, NaN and infinity all count as
  // outside the table.
  std::vector<std::pair<double, double>> absent{{0, 4},   {12, 4},  {-1, 4},   {nan, 4}, {inf, 4},
                                                {1.5, 4}, {1, 0},   {1, 141},  {1, -1},  {1, nan},
                                                {1, inf}, {1, 4.5}, {nan, nan}};
  for (auto [langue, n] : absent)
    EXPECT_THROW(table.text(langue, n), rt::ScriptAbort) << langue << ", " << n;
  // A default-constructed table holds nothing, so even (1, 4) throws.
  EXPECT_THROW(shell::TextTable().text(1, 4), rt::ScriptAbort);
  try {
    table.text(nan, 4);
  } catch (const rt::ScriptAbort& e) {
    // The message is "no text txx_" followed by the language and the text number joined with "_";
    // NaN prints as "NaN".
    EXPECT_STREQ(e.what(), "no text txx_NaN_4");
  }
}

TEST(TextTableLoad, UnreadableFileIsAnErrorNamingIt) {
  zt::TestRuntime runtime;
  rt::setResourceRoot(ZINDREL_DATA_DIR);
  // `load` also accepts a file name; the missing file is looked up under the resource root set
  // just above.
  auto loaded = shell::TextTable::load("no-such-texts.tsv");
  EXPECT_FALSE(loaded.table);
  EXPECT_NE(loaded.error.find("no-such-texts.tsv"), std::string::npos) << loaded.error;
}

}  // namespace
