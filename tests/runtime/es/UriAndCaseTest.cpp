/*
 * Checks the rt::es helpers that percent-encode and decode text, and the helpers that map letter
 * case. Each test walks a table in which one input goes to sibling functions side by side, such as
 * encodeURI, encodeURIComponent and escape, so a single row shows how they differ on the same
 * text. Decoders that must reject a row are marked with kThrows and checked through expectDecoded,
 * which then expects rt::es::UriError. The case tests cover mappings that change length,
 * title-case letters and the final sigma, which depends on the letters around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/es/Text.h"

namespace {

// A null pointer can never equal a real expected string, and expectDecoded compares against it by
// pointer, so a cell holding kThrows always means "must throw".
constexpr const char* kThrows = nullptr;

TEST(UriText, EncodersMatchTheOriginal) {
  struct Case {
    const char* text;
    const char* uri;
    const char* component;
    const char* escaped;
  };
  // Columns are the input, then the results of encodeURI, encodeURIComponent and escape. The URI
  // encoders write UTF-8 bytes, while escape writes code points below U+0100 as %XX and others as
  // %uXXXX UTF-16 units, so é gives %C3%A9 against %E9, and the emoji gives four bytes against two
  // %u units.
  const Case cases[] = {
      {"abc", "abc", "abc", "abc"},
      {"a b", "a%20b", "a%20b", "a%20b"},
      {"a'b)c*d!e(", "a'b)c*d!e(", "a'b)c*d!e(", "a%27b%29c*d%21e%28"},
      {";/?:@&=+$,#", ";/?:@&=+$,#", "%3B%2F%3F%3A%40%26%3D%2B%24%2C%23",
       "%3B/%3F%3A@%26%3D+%24%2C%23"},
      {"-_.!~*'()", "-_.!~*'()", "-_.!~*'()", "-_.%21%7E*%27%28%29"},
      {"\u00e9", "%C3%A9", "%C3%A9", "%E9"},
      {"\u20ac", "%E2%82%AC", "%E2%82%AC", "%u20AC"},
      {"\U0001F600", "%F0%9F%98%80", "%F0%9F%98%80", "%uD83D%uDE00"},
      {"\u00fc 100%", "%C3%BC%20100%25", "%C3%BC%20100%25", "%FC%20100%25"},
      {"<>\"{}|\\^`", "%3C%3E%22%7B%7D%7C%5C%5E%60", "%3C%3E%22%7B%7D%7C%5C%5E%60",
       "%3C%3E%22%7B%7D%7C%5C%5E%60"},
      {"\u00a0", "%C2%A0", "%C2%A0", "%A0"},
      {"a\nb", "a%0Ab", "a%0Ab", "a%0Ab"},
  };
  for (const auto& c : cases) {
    // Streaming the input after each check names the failing row in the report.
    EXPECT_EQ(c.uri, rt::es::encodeURI(c.text)) << c.text;
    EXPECT_EQ(c.component, rt::es::encodeURIComponent(c.text)) << c.text;
    EXPECT_EQ(c.escaped, rt::es::escape(c.text)) << c.text;
  }
}

// Taking the decoder as a function pointer lets one check serve both decodeURI and
// decodeURIComponent.
void expectDecoded(const char* expected, std::string (*decode)(std::string_view),
                   const char* text) {
  if (expected == kThrows) {
    EXPECT_THROW(decode(text), rt::es::UriError) << text;
  } else {
    EXPECT_EQ(expected, decode(text)) << text;
  }
}

TEST(UriText, DecodersMatchTheOriginalAndRejectMalformedEscapes) {
  struct Case {
    const char* text;
    const char* uri;
    const char* component;
    const char* unescaped;
  };
  // decodeURI keeps escapes of reserved characters such as %3B as written, while
  // decodeURIComponent decodes them. unescape never throws: it leaves broken escapes as text and
  // turns each %XX into the single code point of that value, so "%C3%A9" unescapes to two
  // characters, not to é. "%252" becomes "%2" because decoding runs only once.
  const Case cases[] = {
      {"a%20b", "a b", "a b", "a b"},
      {"%3B%2F%3F%3A%40%26%3D%2B%24%2C%23", "%3B%2F%3F%3A%40%26%3D%2B%24%2C%23", ";/?:@&=+$,#",
       ";/?:@&=+$,#"},
      {"%3b%2f", "%3b%2f", ";/", ";/"},
      {"%C3%A9", "\u00e9", "\u00e9", "\u00c3\u00a9"},
      {"%e2%82%ac", "\u20ac", "\u20ac", "\u00e2\u0082\u00ac"},
      {"%F0%9F%98%80", "\U0001F600", "\U0001F600", "\u00f0\u009f\u0098\u0080"},
      {"%", kThrows, kThrows, "%"},
      {"%2", kThrows, kThrows, "%2"},
      {"%ZZ", kThrows, kThrows, "%ZZ"},
      {"%C3", kThrows, kThrows, "\u00c3"},
      {"%C3%", kThrows, kThrows, "\u00c3%"},
      {"%C3%2", kThrows, kThrows, "\u00c3%2"},
      {"%80", kThrows, kThrows, "\u0080"},
      {"%C0%80", kThrows, kThrows, "\u00c0\u0080"},
      {"%ED%A0%80", kThrows, kThrows, "\u00ed\u00a0\u0080"},
      {"%F4%90%80%80", kThrows, kThrows, "\u00f4\u0090\u0080\u0080"},
      {"%FF", kThrows, kThrows, "\u00ff"},
      {"%C3A9", kThrows, kThrows, "\u00c3A9"},
      {"100%", kThrows, kThrows, "100%"},
      {"%41%42", "AB", "AB", "AB"},
      {"%252", "%2", "%2", "%2"},
  };
  for (const auto& c : cases) {
    expectDecoded(c.uri, rt::es::decodeURI, c.text);
    expectDecoded(c.component, rt::es::decodeURIComponent, c.text);
    // No row makes unescape throw, so it is compared directly rather than through expectDecoded.
    EXPECT_EQ(c.unescaped, rt::es::unescape(c.text)) << c.text;
  }
}

TEST(UriText, UnescapeReadsUnicodeEscapesAndLeavesBrokenOnes) {
  struct Case {
    const char* text;
    const char* unescaped;
  };
  // %u takes exactly four hex digits, so "%u12" and "%uZZZZ" stay as written, and two surrogate
  // escapes in a row join into one emoji.
  const Case cases[] = {
      {"%u00E9", "\u00e9"}, {"%u20ac", "\u20ac"}, {"%uD83D%uDE00", "\U0001F600"},
      {"%u12", "%u12"},     {"%uZZZZ", "%uZZZZ"}, {"%E9", "\u00e9"},
      {"a+b", "a+b"},       {"%", "%"},           {"%u00", "%u00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.unescaped, rt::es::unescape(c.text)) << c.text;
}

TEST(UriText, EncodeDecodeRoundTrip) {
  // The trailing % makes each round trip escape the escape sign itself, and é, € and the emoji
  // take two, three and four UTF-8 bytes.
  const std::string text = "a b&c=d/é€\U0001F600%";
  EXPECT_EQ(text, rt::es::decodeURIComponent(rt::es::encodeURIComponent(text)));
  EXPECT_EQ(text, rt::es::decodeURI(rt::es::encodeURI(text)));
  EXPECT_EQ(text, rt::es::unescape(rt::es::escape(text)));
}

TEST(CaseText, FullUnicodeCaseMapping) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  // Mappings may change length: ß uppercases to "SS", and İ lowercases to i plus a combining dot.
  // A capital sigma lowercases to ς at the end of a word and to σ elsewhere, as the Greek rows
  // show.
  const Case cases[] = {
      {"abc", "ABC", "abc"},
      {"\u00df", "SS", "\u00df"},
      {"stra\u00dfe", "STRASSE", "stra\u00dfe"},
      {"\u01c6", "\u01c4", "\u01c6"},
      {"\u01c5", "\u01c4", "\u01c6"},
      {"\u0130", "\u0130", "i\u0307"},
      {"\u03a3\u0391\u03a3", "\u03a3\u0391\u03a3", "\u03c3\u03b1\u03c2"},
      {"\u038c\u03a3\u039f\u03a3 \u03a3", "\u038c\u03a3\u039f\u03a3 \u03a3",
       "\u03cc\u03c3\u03bf\u03c2 \u03c3"},
      {"\u043f\u0440\u0438\u0432\u0435\u0442", "\u041f\u0420\u0418\u0412\u0415\u0422",
       "\u043f\u0440\u0438\u0432\u0435\u0442"},
      {"\u041f\u0420\u0418\u0412\u0415\u0422", "\u041f\u0420\u0418\u0412\u0415\u0422",
       "\u043f\u0440\u0438\u0432\u0435\u0442"},
      {"\u01c7", "\u01c7", "\u01c9"},
      {"\ufb01", "FI", "\ufb01"},
      {"\u0149", "\u02bcN", "\u0149"},
      {"ti\u1ebfng vi\u1ec7t", "TI\u1ebeNG VI\u1ec6T", "ti\u1ebfng vi\u1ec7t"},
      {"TI\u1ebeNG VI\u1ec6T", "TI\u1ebeNG VI\u1ec6T", "ti\u1ebfng vi\u1ec7t"},
      {"\u0540\u0561\u0575\u0565\u0580\u0565\u0576", "\u0540\u0531\u0545\u0535\u0550\u0535\u0546",
       "\u0570\u0561\u0575\u0565\u0580\u0565\u0576"},
      {"\u0390", "\u0399\u0308\u0301", "\u0390"},
      {"\u00b5", "\u039c", "\u00b5"},
      {"\u00ff", "\u0178", "\u00ff"},
      {"\U00010428", "\U00010400", "\U00010428"},
      {"i", "I", "i"},
      {"\u03a9", "\u03a9", "\u03c9"},
      {"K", "K", "k"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.upper, rt::es::toUpperCase(c.text)) << c.text;
    EXPECT_EQ(c.lower, rt::es::toLowerCase(c.text)) << c.text;
  }
}

TEST(CaseText, FinalSigmaLooksThroughCaseIgnorableCharacters) {
  struct Case {
    const char* text;
    const char* lower;
  };
  // A sigma becomes ς only after a cased letter and not before one, skipping case-ignorable
  // characters such as U+FEFF, combining marks and the period. "1Σ" gives σ because a digit is not
  // cased.
  const Case cases[] = {
      {"A\ufeff\u03a3", "a\ufeff\u03c2"},
      {"\u03a3\u03a3\ufeff\u01c5-z", "\u03c3\u03c3\ufeff\u01c6-z"},
      {"A\u03a3\u0301", "a\u03c2\u0301"},
      {"A\u03a3\u0301B", "a\u03c3\u0301b"},
      {"A.\u03a3", "a.\u03c2"},
      {"A\u03a3.B", "a\u03c3.b"},
      {"1\u03a3", "1\u03c3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lower, rt::es::toLowerCase(c.text)) << c.text;
}

TEST(CaseText, AsciiMappingLeavesOtherLettersAlone) {
  // Only a–z and A–Z change; é, É and ß pass through as they are.
  EXPECT_EQ("ABC é ß", rt::es::toUpperAscii("abC é ß"));
  EXPECT_EQ("abc É", rt::es::toLowerAscii("ABc É"));
}

}  // namespace
