/*
 * Checks how Variables turns name/value pairs into a query string. Pairs are sorted by UTF-16 code
 * units. Pairs whose names start with a pre name move to the front and those of a post name to the
 * end. Percent-encoding is optional and can be switched off along with sorting. Pairs can also be
 * decoded from a query string and merged from other sets.
 */
#include <gtest/gtest.h>

#include "analytics/utils/Variables.h"

namespace {

using wa::utils::Variables;

// Pairs are set in list order, so a repeated name keeps its last value.
Variables withEntries(std::initializer_list<std::pair<const char*, rt::Value>> entries) {
  Variables v;
  for (const auto& [name, value] : entries) v.set(name, value);
  return v;
}

TEST(Variables, PreNamesLeadInListOrderAndPostNamesEnd) {
  Variables v = withEntries({{"a", 1}, {"c", 3}, {"d", 4}, {"b", 2}});
  v.pre = {"b", "a"};
  v.post = {"c"};
  // Sorted order would be a, b, c, d. The pre names put b and then a first, the post name puts c
  // last, and d stays between.
  EXPECT_EQ(v.toString(), "b=2&a=1&d=4&c=3");
  EXPECT_EQ(v.pre, (std::vector<std::string>{"b", "a"}));  // restored after use
}

TEST(Variables, NamesMatchPairsAsPrefixes) {
  Variables v = withEntries({{"x", 3}, {"abc", 2}, {"ab", 1}});
  v.pre = {"ab"};
  // Several pairs of one pre name end up in the reverse of their sorted order.
  EXPECT_EQ(v.toString(), "abc=2&ab=1&x=3");
  // A pre name that matches no pair leaves the sorted order as it is.
  v.pre = {"zz"};
  EXPECT_EQ(v.toString(), "ab=1&abc=2&x=3");
  v.pre = {};
  // The post name a matches ab and abc, which move after x in their sorted order.
  v.post = {"a"};
  EXPECT_EQ(v.toString(), "x=3&ab=1&abc=2");
  // A pair of several pre names moves once for each, the first name last.
  v.set("a", 0);
  v.post = {};
  v.pre = {"ab", "a"};
  EXPECT_EQ(v.toString(), "ab=1&abc=2&a=0&x=3");
  // With a first, the pairs a, ab and abc keep their sorted order at the front.
  v.pre = {"a", "ab"};
  EXPECT_EQ(v.toString(), "a=0&ab=1&abc=2&x=3");
}

TEST(Variables, SortComparesUtf16CodeUnits) {
  Variables v =
      withEntries({{"b", 1}, {"B", 2}, {"a", 3}, {"\xEF\xBC\xA1", 4}, {"\xF0\x90\x80\x80", 5}});
  // Upper case first; U+10000 (surrogates D800 DC00) sorts before U+FF21 in UTF-16 although
  // its UTF-8 bytes are greater.
  EXPECT_EQ(v.toString(), "B=2&a=3&b=1&\xF0\x90\x80\x80=5&\xEF\xBC\xA1=4");
}

// Pre names that have no pair, such as utmt or utme, are skipped. The remaining pairs utmac, utmcr
// and utmsp sort between the pre pairs and utmcc, which the post list puts last.
TEST(Variables, HitQueryOrder) {
  Variables v = withEntries({{"utmcc", "__utma%3D1.2.3.4.5.6%3B"},
                             {"utmsp", 50},
                             {"utmac", "UA-1-2"},
                             {"utmp", "/GameLoaded"},
                             {"utmn", 1234},
                             {"utmhn", "example.org"},
                             {"utmwv", "4.3as"},
                             {"utmcr", 1}});
  v.pre = {"utmwv", "utmn",  "utmhn", "utmt",  "utme",   "utmcs", "utmsr", "utmsc",
           "utmul", "utmje", "utmfl", "utmdt", "utmhid", "utmr",  "utmp"};
  v.post = {"utmcc"};
  EXPECT_EQ(v.toString(),
            "utmwv=4.3as&utmn=1234&utmhn=example.org&utmp=/GameLoaded&utmac=UA-1-2&utmcr=1&"
            "utmsp=50&utmcc=__utma%3D1.2.3.4.5.6%3B");
}

TEST(Variables, ValuesBecomeTextAndAreEncodedOnRequest) {
  Variables v = withEntries({{"n", 0.5}, {"m", 100}, {"s", "a b"}, {"r", "x&y=z;/?#"}});
  // Numbers print as written, and no character is escaped until URIencode is set.
  EXPECT_EQ(v.toString(), "m=100&n=0.5&r=x&y=z;/?#&s=a b");
  v.URIencode = true;
  // With encoding, the space becomes %20 while &, =, ;, /, ? and # stay raw. A later é becomes
  // %C3%A9 and % becomes %25.
  EXPECT_EQ(v.toString(), "m=100&n=0.5&r=x&y=z;/?#&s=a%20b");
  v.set("u", "\xC3\xA9%");
  EXPECT_EQ(v.toString(), "m=100&n=0.5&r=x&y=z;/?#&s=a%20b&u=%C3%A9%25");
}

TEST(Variables, UnsortedKeepsInsertionOrder) {
  Variables v = withEntries({{"b", 1}, {"a", 2}});
  // With sorting off the order of insertion is kept, and replacing a value keeps its place.
  v.sort = false;
  EXPECT_EQ(v.toString(), "b=1&a=2");
  v.set("b", 3);  // an existing entry keeps its place
  EXPECT_EQ(v.toString(), "b=3&a=2");
}

TEST(Variables, Decode) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // Pairs without '=' are dropped, and a value ends at a second '='. The last of two equal names
  // wins. Escapes of reserved characters such as + and & stay escaped, and malformed escapes are
  // kept as written.
  const Case cases[] = {
      {"x=1&y&z=%41", {{"x", "1"}, {"z", "A"}}},
      {"a=b=c", {{"a", "b"}}},
      {"a=1&a=2", {{"a", "2"}}},
      {"q=%E4%BD%A0%20x", {{"q", "\xE4\xBD\xA0 x"}}},
      {"q=c%2B%2B%26", {{"q", "c%2B%2B%26"}}},              // reserved characters stay escaped
      {"q=%E0%A4%A&r=%", {{"q", "%E0%A4%A"}, {"r", "%"}}},  // malformed: kept as written
      {"", {}},
      {"plain", {}},
  };
  for (const Case& c : cases) {
    Variables v(c.text);
    std::vector<std::pair<std::string, std::string>> actual;
    for (const auto& [name, value] : v.entries()) actual.emplace_back(name, value.asString());
    EXPECT_EQ(actual, c.entries) << c.text;
  }
}

TEST(Variables, ConstructorListsReplaceTheEmptyOnes) {
  // Non-empty pre and post lists given to the constructor are used: b leads and a ends. Sorting
  // defaults to on and encoding to off.
  Variables v("b=2&a=1", std::vector<std::string>{"b"}, std::vector<std::string>{"a"});
  EXPECT_EQ(v.toString(), "b=2&a=1");
  EXPECT_TRUE(v.sort);
  EXPECT_FALSE(v.URIencode);
  EXPECT_EQ(Variables().toString(), "");
}

TEST(Variables, JoinMergesInOrderAndSkipsAbsentSets) {
  Variables v = withEntries({{"a", 1}});
  Variables first = withEntries({{"b", 2}, {"a", 5}});
  Variables second = withEntries({{"b", 3}});
  // The sets are merged in order, so the later b=3 overrides b=2 and first's a=5 replaces a=1; a
  // null entry is skipped.
  v.join({&first, nullptr, &second});
  EXPECT_EQ(v.toString(), "a=5&b=3");
  v.join({nullptr});
  EXPECT_EQ(v.toString(), "a=5&b=3");
}

}  // namespace
