/*
 * Checks the rt::es helpers that treat UTF-8 std::string text as if it were a UTF-16 string, so
 * lengths, indexes, comparison, slicing and searching all count UTF-16 code units. kMixed is
 * shared by several tests, and its emoji fills units 3 and 4, so some cases land inside a
 * surrogate pair. Invalid UTF-8 and lone surrogates are expected to turn into U+FFFD when
 * converting in either direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/es/Text.h"
#include "tests/support/Values.h"

namespace {

using zt::kNaN;
// "a", e acute, euro sign, an emoji (two code units), "b": 6 code units.
const std::string kMixed = "a\u00e9\u20ac\U0001F600b";

TEST(Utf16Text, LengthCountsCodeUnits) {
  struct Case {
    const char* text;
    std::size_t length;
  };
  // A code point above U+FFFF counts as two units, so "a\U0001F600b" is 1 + 2 + 1 = 4.
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"\u00e9", 1}, {"\u20ac", 1}, {"\U0001F600", 2}, {"a\U0001F600b", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(c.length, rt::es::utf16Length(c.text)) << c.text;
}

// Each byte of an overlong or encoded-surrogate sequence becomes its own replacement character,
// three for "\xED\xA0\x80", while a sequence cut short becomes one.
TEST(Utf16Text, InvalidUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(u"a\uFFFDb", rt::es::toUtf16("a\xFF"
                                         "b"));
  EXPECT_EQ(u"\uFFFD\uFFFD", rt::es::toUtf16("\xC0\x80"));            // overlong
  EXPECT_EQ(u"\uFFFD\uFFFD\uFFFD", rt::es::toUtf16("\xED\xA0\x80"));  // encoded surrogate
  EXPECT_EQ(u"x\uFFFD", rt::es::toUtf16("x\xE2\x82"));                // cut short
  EXPECT_EQ("\uFFFDz", rt::es::fromUtf16(u"\xD83Dz"));                // lone surrogate
}

TEST(Utf16Text, CharCodeAtReadsCodeUnits) {
  EXPECT_EQ(97, rt::es::charCodeAt(kMixed, 0));
  EXPECT_EQ(0x20AC, rt::es::charCodeAt(kMixed, 2));
  // Indexes 3 and 4 read the two surrogate halves of the emoji, not its code point.
  EXPECT_EQ(55357, rt::es::charCodeAt(kMixed, 3));
  EXPECT_EQ(56832, rt::es::charCodeAt(kMixed, 4));
  // A NaN index reads as 0, while an index past the end or below zero gives NaN.
  EXPECT_EQ(97, rt::es::charCodeAt(kMixed, kNaN));
  EXPECT_TRUE(std::isnan(rt::es::charCodeAt(kMixed, 6)));
  EXPECT_TRUE(std::isnan(rt::es::charCodeAt(kMixed, -1)));
  EXPECT_EQ("\u20ac", rt::es::fromCharCode(0x20AC));
}

TEST(Utf16Text, ComparisonIsByCodeUnitsNotCodePoints) {
  // U+FF61 sorts after an emoji in UTF-16 although its code point is smaller.
  EXPECT_GT(rt::es::compareUtf16("\uFF61", "\U0001F600"), 0);
  EXPECT_LT(rt::es::compareUtf16("a", "b"), 0);
  EXPECT_GT(rt::es::compareUtf16("ab", "a"), 0);
  // The empty text orders before any other text.
  EXPECT_LT(rt::es::compareUtf16("", "a"), 0);
  EXPECT_EQ(0, rt::es::compareUtf16("\u00e9", "\u00e9"));
}

// The comparison reads the UTF-8 texts in place: every pair of a set of awkward texts orders as
// their UTF-16 forms do (private use and U+FFFx against pairs, pairs with one lead, prefixes,
// broken bytes that read as U+FFFD, whose bytes order otherwise).
TEST(Utf16Text, ComparisonInPlaceAgreesWithTheUtf16Forms) {
  const std::string texts[] = {"",
                               "a",
                               "ab",
                               "a\u00e9",
                               "a\u00e9b",
                               "\u007f",
                               "\u0080",
                               "\u07ff",
                               "\u0800",
                               "\ud7ff",
                               "\ue000",
                               "\uff61x",
                               "\uffff",
                               "\U00010000",
                               "\U0001F600",
                               "\U0001F601",
                               "\U0001F600a",
                               "\U00010400",
                               "\U0010FFFF",
                               "a\xFF",
                               "a\xFE",
                               "a\xFF"
                               "b",
                               "\xC0\x80",
                               "\xED\xA0\x80",
                               "x\xE2\x82",
                               "x\xE2\x82\xAC",
                               "\xEF\xBF\xBD"};
  // Only the sign of a comparison is checked, so results such as 5 and 1 count as equal.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& a : texts) {
    for (const auto& b : texts) {
      // The expected order comes from converting both texts to std::u16string and using its
      // compare, and the in-place result must match for every ordered pair, each text against
      // itself included.
      int expected = sign(rt::es::toUtf16(a).compare(rt::es::toUtf16(b)));
      EXPECT_EQ(expected, sign(rt::es::compareUtf16(a, b))) << '"' << a << "\" vs \"" << b << '"';
    }
  }
}

TEST(Utf16Text, SlicingUsesCodeUnitIndexes) {
  // substring(1, 3) takes units 1 and 2, é and €. A negative start clamps to 0, and in these cases
  // a NaN end reaches the end of the text.
  EXPECT_EQ("\u00e9\u20ac", rt::es::substring(kMixed, 1, 3));
  EXPECT_EQ("\u00e9\u20ac", rt::es::substring(kMixed, 3, 1));  // swapped
  EXPECT_EQ(kMixed, rt::es::substring(kMixed, -5, kNaN));
  EXPECT_EQ("\U0001F600b", rt::es::substring(kMixed, 3, 99));
  EXPECT_EQ("\u00e9\u20ac", rt::es::substr(kMixed, 1, 2));
  EXPECT_EQ("", rt::es::substr(kMixed, 2, -1));
  // substr(-3, …) starts at 6 - 3 = 3, the emoji; slice(-3, -1) spans units 3 to 5, and slice(4,
  // 2) is empty because slice does not swap its bounds.
  EXPECT_EQ("\U0001F600b", rt::es::substr(kMixed, -3, kNaN));
  EXPECT_EQ("\U0001F600", rt::es::slice(kMixed, -3, -1));
  EXPECT_EQ("\u20ac\U0001F600b", rt::es::slice(kMixed, 2, kNaN));
  EXPECT_EQ("", rt::es::slice(kMixed, 4, 2));
  // Cutting a pair in half leaves a replacement character, never broken UTF-8.
  EXPECT_EQ("\u00e9\u20ac\uFFFD", rt::es::substring(kMixed, 1, 4));
}

TEST(Utf16Text, Searching) {
  // Results are in code units, so "b" is at 5. A negative start clamps to 0, and an empty search
  // text with a start past the end returns the length, 6.
  EXPECT_EQ(5, rt::es::indexOf(kMixed, "b"));
  EXPECT_EQ(-1, rt::es::indexOf(kMixed, "\u20ac", 3));
  EXPECT_EQ(2, rt::es::indexOf(kMixed, "\u20ac", -4));
  EXPECT_EQ(6, rt::es::indexOf(kMixed, "", 10));
  EXPECT_EQ(0, rt::es::lastIndexOf(kMixed, "a"));
  EXPECT_EQ(-1, rt::es::lastIndexOf(kMixed, "x"));
  // lastIndexOf returns the start of the last match, 2 in "abab".
  EXPECT_EQ(2, rt::es::lastIndexOf("abab", "ab"));
}

TEST(Utf16Text, TrimRemovesUnicodeBlanks) {
  // Besides ASCII blanks, trim strips U+3000, no-break space U+00A0 and U+FEFF.
  EXPECT_EQ("x y", rt::es::trim("  \u3000x y\u00a0\n"));
  EXPECT_EQ("", rt::es::trim(" \t\uFEFF "));
  EXPECT_EQ("a", rt::es::trim("a"));
}

}  // namespace
