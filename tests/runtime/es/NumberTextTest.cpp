/*
 * Checks the runtime's conversions between numbers and text: numberToString with and without a
 * radix, toFixed, toNumber, parseInt, parseFloat, toInt32 and toUint32. Each test walks a table of
 * inputs and expected results. Results that are numbers go through expectSameNumber, so a NaN
 * result and the sign of a zero are checked too. The last test feeds numberToString's output back
 * into toNumber to show the shortest digits lose nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/es/Text.h"
#include "tests/support/Values.h"

namespace {

using zt::kInf;
using zt::kNaN;

// Same value, NaN equal to NaN, and -0 apart from +0.
void expectSameNumber(double expected, double actual, const std::string& what) {
  // NaN never equals itself, so EXPECT_EQ would always fail here; isnan on both sides is the only
  // way to match it.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << " gave " << actual;
  } else {
    EXPECT_EQ(expected, actual) << what;
    // EXPECT_EQ counts -0 and +0 as equal, so the sign bit is compared on its own; this is how
    // toNumber("-0") is held to -0.
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what << " sign";
  }
}

// Whole numbers print in full up to 1e20, and 1e21 and above take exponent form; 0.000001 prints
// in full and 1e-7 takes exponent form. -0 prints as "0". Fractions print the shortest digits that
// read back as the same double, e.g. "0.30000000000000004".
TEST(NumberText, NumberToStringMatchesTheOriginal) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.0, "-1"},
      {1e-1, "0.1"},
      {5e-1, "0.5"},
      {1.5e0, "1.5"},
      {123456789.0, "123456789"},
      {1e21, "1e+21"},
      {100000000000000000000.0, "100000000000000000000"},
      {1.23e21, "1.23e+21"},
      {1.5e21, "1.5e+21"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {1.2345e-7, "1.2345e-7"},
      {1.234e-6, "0.000001234"},
      {3.0000000000000004e-1, "0.30000000000000004"},
      {3.333333333333333e-1, "0.3333333333333333"},
      {6.666666666666666e-1, "0.6666666666666666"},
      {-6.666666666666666e-1, "-0.6666666666666666"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {9007199254740991.0, "9007199254740991"},
      {9007199254740992.0, "9007199254740992"},
      {-1700000000000.0, "-1700000000000"},
      {18446744073709552000.0, "18446744073709552000"},
      {4.35e0, "4.35"},
      {100.0, "100"},
      {1e100, "1e+100"},
      {1.23456e2, "123.456"},
      {-1.23456e32, "-1.23456e+32"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {1.5e-5, "0.000015"},
      {1e-5, "0.00001"},
      {25.0, "25"},
      {3.14159e0, "3.14159"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, rt::es::numberToString(c.value)) << c.text;
}

// With a radix, fractions print in that base, e.g. 3.75 in base 16 is "3.c" because 0.75 is 12/16.
// -0 still prints as "0".
TEST(NumberText, NumberToStringInARadix) {
  struct Case {
    double value;
    int radix;
    const char* text;
  };
  const Case cases[] = {
      {255.0, 16, "ff"},
      {255.0, 2, "11111111"},
      {-255.0, 36, "-73"},
      {5e-1, 2, "0.1"},
      {1e-1, 3, "0.0022002200220022002200220022002201"},
      {3.75e0, 16, "3.c"},
      {1152921504606847000.0, 3, "21200101122222021102111220121112210000"},
      {1e21, 16, "3635c9adc5dea00000"},
      {35.0, 36, "z"},
      {kNaN, 16, "NaN"},
      {3e-1, 16, "0.4ccccccccccccc"},
      {1.23456e2, 8, "173.3513615237574734"},
      {-0.0, 2, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, rt::es::numberToString(c.value, c.radix)) << c.text;
}

// Rounding works on the double's exact binary value, not on the literal. 1.005 is stored just
// below 1.005, so it gives "1.00". 0.125 is exact, so a tie rounds away from zero to "0.13". At
// 1e21 and above, the plain number text is returned. -1e-10 keeps its sign as "-0.00", but -0
// prints as "0.00".
TEST(NumberText, ToFixedRoundsTheExactDecimalHalfUp) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {1.25e-1, 2, "0.13"},
      {1.005e0, 2, "1.00"},
      {1.5e0, 0, "2"},
      {2.5e0, 0, "3"},
      {-2.5e0, 0, "-3"},
      {5e-1, 0, "1"},
      {-5e-1, 0, "-1"},
      {1.45e0, 1, "1.4"},
      {1.55e0, 1, "1.6"},
      {1e21, 2, "1e+21"},
      {100000000000000000000.0, 2, "100000000000000000000.00"},
      {1.23456e2, 0, "123"},
      {0.0, 2, "0.00"},
      {-0.0, 2, "0.00"},
      {-1e-10, 2, "-0.00"},
      {1e-6, 7, "0.0000010"},
      {9.99995e2, 2, "1000.00"},
      {9.995e0, 2, "9.99"},
      {kNaN, 2, "NaN"},
      {kInf, 1, "Infinity"},
      {1.23456789e0, 20, "1.23456788999999989009"},
      {1e-1, 20, "0.10000000000000000555"},
      {5e-324, 3, "0.000"},
      {12345678901234567000.0, 5, "12345678901234567168.00000"},
      {-1.5e0, 0, "-2"},
      {5e-2, 1, "0.1"},
      {9.95e1, 0, "100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, rt::es::toFixed(c.value, c.digits)) << c.value << " to " << c.digits;
}

// Empty or blank text is 0. A hex prefix is accepted only without a sign. "Infinity" must match
// case exactly. Overflow gives ±Infinity and underflow gives 0. Any trailing non-space text,
// including a second number, gives NaN. The non-ASCII space after "1" is trimmed like any other
// whitespace.
TEST(NumberText, TextToNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0.0},
      {"  ", 0.0},
      {" 12 ", 12.0},
      {"0x1A", 26.0},
      {"0XFF", 255.0},
      {"-0x10", kNaN},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {".5", 5e-1},
      {"5.", 5.0},
      {".", kNaN},
      {"+.5e-2", 5e-3},
      {"Infinity", kInf},
      {"-Infinity", -kInf},
      {"+Infinity", kInf},
      {"infinity", kNaN},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0.0},
      {"12abc", kNaN},
      {"\t\n 7 ", 7.0},
      {"1_000", kNaN},
      {"0x", kNaN},
      {"00012", 12.0},
      {"-0", -0.0},
      {"1.7976931348623159e308", kInf},
      {"0.0000001e-320", 0.0},
      {"9007199254740993", 9007199254740992.0},
      {" 1　", 1.0},
      {"0b11", kNaN},
      {"1 2", kNaN},
      {"+-1", kNaN},
      {"e5", kNaN},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& c : cases)
    expectSameNumber(c.value, rt::es::toNumber(c.text), std::string("toNumber ") + c.text);
}

// Radix 0 means the text decides: a 0x prefix selects 16, otherwise 10. Radix 10 stops at the x,
// giving 0. A radix outside 2..36 gives NaN. Reading stops at the first digit invalid for the
// radix, so "12" in base 2 is 1, and "+8" in base 8 has no digits at all and gives NaN.
TEST(NumberText, ParseInt) {
  struct Case {
    const char* text;
    int radix;
    double value;
  };
  const Case cases[] = {
      {"42px", 0, 42.0},
      {"  -17", 0, -17.0},
      {"0x1f", 0, 31.0},
      {"0x1f", 16, 31.0},
      {"0x1f", 10, 0.0},
      {"1f", 16, 31.0},
      {"z", 36, 35.0},
      {"Z1", 36, 1261.0},
      {"12", 1, kNaN},
      {"12", 37, kNaN},
      {"", 0, kNaN},
      {"abc", 0, kNaN},
      {"-0", 0, -0.0},
      {"3.9", 0, 3.0},
      {"1e3", 0, 1.0},
      {"101", 2, 5.0},
      {"12", 2, 1.0},
      {"+8", 8, kNaN},
      {"  0xG", 0, kNaN},
      {"123456789012345678901234567890", 0, 1.2345678901234568e29},
      {"ffffffffffffffffff", 16, 4.722366482869645e21},
      {"-", 0, kNaN},
      {"0x", 0, kNaN},
      {"7", -1, kNaN},
  };
  for (const auto& c : cases)
    expectSameNumber(c.value, rt::es::parseInt(c.text, c.radix),
                     std::string("parseInt ") + c.text + " radix " + std::to_string(c.radix));
}

TEST(NumberText, ParseIntRoundsLongDigitStringsOnce) {
  // Gathered exactly, then rounded to the nearest double: no error piles up digit by digit.
  EXPECT_EQ(1152921504606846976.0, rt::es::parseInt(std::string(60, '1'), 2));
  EXPECT_EQ(3.777893186295716e+22, rt::es::parseInt("vvvvvvvvvvvvvvv", 32));
  EXPECT_EQ(1.0314424798490537e+28, rt::es::parseInt("zzzzzzzzzzzzzzzzzz", 36));
  // In radix 35 the letters of "Infinity" are ordinary digits, not the word Infinity.
  EXPECT_EQ(6.308944966275328e+19, rt::es::parseInt("InfinityC1A0x", 35));
  // Halfway between two doubles (2^53 + 1): ties go to even.
  EXPECT_EQ(9007199254740992.0,
            rt::es::parseInt("100000000000000000000000000000000000000000000000000001", 2));
  // 2^53 + 3 lies halfway between 2^53 + 2 and 2^53 + 4. Halved, these are 2^52 + 1 (odd) and 2^52
  // + 2 (even), so the tie goes to 2^53 + 4, which is 9007199254740996.
  EXPECT_EQ(9007199254740996.0,
            rt::es::parseInt("100000000000000000000000000000000000000000000000000011", 2));
}

// The longest prefix that forms a decimal number is read and the rest ignored. "0x10" stops after
// the 0, giving 0. An exponent with no digits ("1e", "1e+") is dropped, and a bare sign or empty
// text gives NaN.
TEST(NumberText, ParseFloat) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"3.14abc", 3.14e0},  {"  -0.5e2x", -50.0}, {".5", 5e-1}, {"-.5", -5e-1}, {"Infinityx", kInf},
      {"-Infinity", -kInf}, {"e5", kNaN},         {"", kNaN},   {"0x10", 0.0},  {"1e", 1.0},
      {"1e+", 1.0},         {"1.2.3", 1.2e0},     {"+", kNaN},  {"5.", 5.0},    {"    7", 7.0},
  };
  for (const auto& c : cases)
    expectSameNumber(c.value, rt::es::parseFloat(c.text), std::string("parseFloat ") + c.text);
}

// Values are truncated toward zero and then wrapped modulo 2^32. For example, 4294967301 becomes
// 5, and -1.9 becomes -1, which as unsigned is 4294967295. NaN and ±Infinity give 0.
TEST(NumberText, ToInt32AndToUint32) {
  struct Case {
    double value;
    std::int32_t int32;
    std::uint32_t uint32;
  };
  const Case cases[] = {
      {0.0, 0, 0u},
      {-0.0, 0, 0u},
      {1.9e0, 1, 1u},
      {-1.9e0, -1, 4294967295u},
      {2147483648.0, -2147483648, 2147483648u},
      {4294967296.0, 0, 0u},
      {4294967301.0, 5, 5u},
      {-2147483649.0, 2147483647, 2147483647u},
      {4.2949672955e9, -1, 4294967295u},
      {100000000000000000000.0, 1661992960, 1661992960u},
      {-100000000000000000000.0, -1661992960, 2632974336u},
      {kNaN, 0, 0u},
      {kInf, 0, 0u},
      {-kInf, 0, 0u},
      {9007199254740994.0, 2, 2u},
      {-5.0, -5, 4294967291u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.int32, rt::es::toInt32(c.value)) << c.value;
    EXPECT_EQ(c.uint32, rt::es::toUint32(c.value)) << c.value;
  }
}

// The literal 9007199254740993.0 already rounds to 9007199254740992 when compiled, so it checks
// that even value.
TEST(NumberText, NumberToTextRoundTripsEveryDigit) {
  // Shortest digits must still read back as the same double.
  for (double v : {0.1, 1.0 / 3, 2.0 / 3, 1e-7, 123456789.123, 5e-324, 1.7976931348623157e308,
                   9007199254740993.0, 0.30000000000000004})
    EXPECT_EQ(v, rt::es::toNumber(rt::es::numberToString(v))) << v;
}

}  // namespace
