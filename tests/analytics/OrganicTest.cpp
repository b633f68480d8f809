/*
 * Tests Organic, which holds search-engine sources (an engine name with its keyword parameter) and
 * two ignore lists, one for keywords and one for referrals. An Organic built directly starts
 * empty, while the one a Configuration holds starts with 42 built-in engines. The tests cover
 * table order, lookup by name, duplicate detection, keyword extraction from a query and clearing.
 * Duplicate additions are skipped silently, unless the static throwErrors flag is set, in which
 * case they throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "analytics/core/Organic.h"
#include "analytics/v4/Configuration.h"

namespace {

using wa::core::Organic;
using wa::v4::Configuration;

TEST(Organic, BuiltInEnginesInTableOrder) {
  Configuration c;
  std::vector<std::string> entries;
  for (const auto& source : c.organic().sources()) entries.push_back(source.toString());
  // Each source prints as "engine?keyword". Order matters because lookup by name returns the first
  // match, and "aol" appears three times, with query, encquery and q.
  EXPECT_EQ(entries, (std::vector<std::string>{"zorvex?q",
                                               "yahoo?p",
                                               "msn?q",
                                               "aol?query",
                                               "aol?encquery",
                                               "lycos?query",
                                               "ask?q",
                                               "altavista?q",
                                               "netscape?query",
                                               "cnn?query",
                                               "looksmart?qt",
                                               "about?terms",
                                               "mamma?query",
                                               "alltheweb?q",
                                               "gigablast?q",
                                               "voila?rdata",
                                               "virgilio?qs",
                                               "live?q",
                                               "baidu?wd",
                                               "alice?qs",
                                               "yandex?text",
                                               "najdi?q",
                                               "aol?q",
                                               "club-internet?q",
                                               "mama?query",
                                               "seznam?q",
                                               "search?q",
                                               "wp?szukaj",
                                               "onet?qt",
                                               "netsprint?q",
                                               "zorvex.interia?q",
                                               "szukacz?q",
                                               "yam?k",
                                               "pchome?q",
                                               "kvasir?searchexpr",
                                               "sesam?q",
                                               "ozu?q",
                                               "terra?query",
                                               "nostrum?query",
                                               "mynet?q",
                                               "ekolay?q",
                                               "search.ilse?search_for"}));
  EXPECT_EQ(c.organic().count(), 42);
  EXPECT_EQ(c.organic().ignoredKeywordsCount(), 0);
  EXPECT_EQ(c.organic().ignoredReferralsCount(), 0);
}

TEST(Organic, LookupByEngineUsesItsFirstEntry) {
  Configuration c;
  Organic& organic = c.organic();
  // match ignores case, so "YAHOO" matches. getReferrerByName compares exactly and returns the
  // first "aol" entry, "aol?query".
  EXPECT_TRUE(organic.match("aol"));
  ASSERT_TRUE(organic.getReferrerByName("aol"));
  EXPECT_EQ(organic.getReferrerByName("aol")->toString(), "aol?query");
  // An empty name matches no engine.
  EXPECT_FALSE(organic.match(""));
  EXPECT_TRUE(organic.match("YAHOO"));
  EXPECT_FALSE(organic.getReferrerByName("YAHOO"));  // the name must already be lower case
  EXPECT_FALSE(organic.match("example"));
  EXPECT_FALSE(organic.getReferrerByName("example"));
}

TEST(Organic, DuplicatesAreSkippedByTheirLowerCasedTextForm) {
  Configuration c;
  Organic& organic = c.organic();
  // "Yahoo","P" lower-cases to "yahoo?p", which equals the built-in entry, so it is skipped and
  // the count stays at 42.
  organic.addSource("Yahoo", "P");
  EXPECT_EQ(organic.count(), 42);
  // Only the keyword differs here, so this entry is new and is appended at the end.
  organic.addSource("yahoo", "q");
  EXPECT_EQ(organic.count(), 43);
  EXPECT_EQ(organic.sources().back().toString(), "yahoo?q");
  // Lookup by name still finds the earlier built-in entry, not the one appended.
  EXPECT_EQ(organic.getReferrerByName("yahoo")->toString(), "yahoo?p");
}

TEST(Organic, DuplicatesRaiseOnlyWhenAskedTo) {
  Organic organic;
  // throwErrors is static and so shared by every Organic. It is switched off again before the
  // expectations so that it stays off for later tests.
  Organic::throwErrors = true;
  organic.addSource("yahoo", "p");
  std::vector<std::string> messages;
  // Unary plus turns each captureless lambda into a plain function pointer, so all three share one
  // type and can sit in one initializer list.
  for (auto add : {+[](Organic& o) { o.addSource("YAHOO", "p"); },
                   +[](Organic& o) { o.addIgnoredKeyword("shoes"); },
                   +[](Organic& o) { o.addIgnoredReferral("example.org"); }}) {
    try {
      // For the source, this first call already throws, because "YAHOO?p" lower-cases to the entry
      // added above. For the keyword and the referral, the first call succeeds and the second one
      // throws.
      add(organic);
      add(organic);
    } catch (const std::runtime_error& e) {
      messages.push_back(e.what());
    }
  }
  Organic::throwErrors = false;
  // Source messages quote nothing and show the lower-cased text form, while keyword and referral
  // messages wrap the value in double quotes.
  EXPECT_EQ(messages,
            (std::vector<std::string>{"yahoo?p already exists, we don't add it.",
                                      "\"shoes\" already exists, we don't add it.",
                                      "\"example.org\" already exists, we don't add it."}));
  // Each rejected duplicate was not stored, so every list still holds exactly one entry.
  EXPECT_EQ(organic.count(), 1);
  EXPECT_EQ(organic.ignoredKeywordsCount(), 1);
  EXPECT_EQ(organic.ignoredReferralsCount(), 1);
}

TEST(Organic, KeywordValueFromAQuery) {
  struct Case {
    const char* keyword;
    const char* query;
    std::optional<std::string> value;
  };
  // The keyword must be a whole parameter name: "aq=1" contains "q=" but has no q entry. A '+'
  // becomes a space, and other escapes are decoded like decodeURI. An empty value gives "" rather
  // than nullopt, and a leading '?' is optional.
  const Case cases[] = {
      {"q", "?q=red+shoes&x=1", "red shoes"},
      {"q", "aq=1", std::nullopt},  // "q=" occurs, but no entry q
      {"p", "?x=1", std::nullopt},
      {"q", "x=1&q=%E4%BD%A0", "\xE4\xBD\xA0"},
      {"q", "q=c%2B%2B", "c%2B%2B"},  // decodeURI keeps reserved escapes
      {"q", "?q=", ""},
      {"szukaj", "?szukaj=a+b+c", "a b c"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Organic::getKeywordValueFromPath(c.keyword, c.query), c.value) << c.query;

  Configuration config;
  auto kvasir = config.organic().getReferrerByName("kvasir");
  ASSERT_TRUE(kvasir);
  // getKeywordValue reads the parameter named by the source's own keyword, here "searchexpr".
  EXPECT_EQ(config.organic().getKeywordValue(*kvasir, "?searchexpr=fjord"), "fjord");
}

TEST(Organic, IgnoreListsCompareExactly) {
  Organic organic;
  organic.addIgnoredKeyword("Shoes");
  // The second add is skipped silently because throwErrors is off.
  organic.addIgnoredKeyword("Shoes");
  organic.addIgnoredReferral("Example.org");
  EXPECT_EQ(organic.ignoredKeywordsCount(), 1);
  EXPECT_TRUE(organic.isIgnoredKeyword("Shoes"));
  // Unlike source duplicates, the ignore lists are case-sensitive.
  EXPECT_FALSE(organic.isIgnoredKeyword("shoes"));
  EXPECT_TRUE(organic.isIgnoredReferral("Example.org"));
  EXPECT_FALSE(organic.isIgnoredReferral("example.org"));
  // The keyword list and the referral list are separate, so a referral is not treated as an
  // ignored keyword.
  EXPECT_FALSE(organic.isIgnoredKeyword("Example.org"));
}

TEST(Organic, ClearEmptiesEverythingAndEachClearOnlyItsOwn) {
  Configuration c;
  Organic& organic = c.organic();
  organic.addIgnoredKeyword("k");
  organic.addIgnoredReferral("r");
  // Clearing the keywords leaves the referral list and the 42 engines untouched.
  organic.clearIgnoredKeywords();
  EXPECT_EQ(organic.ignoredKeywordsCount(), 0);
  EXPECT_FALSE(organic.isIgnoredKeyword("k"));
  EXPECT_EQ(organic.ignoredReferralsCount(), 1);
  EXPECT_EQ(organic.count(), 42);

  // clear() empties the sources and both ignore lists, and the built-in engines are not restored.
  organic.clear();
  EXPECT_EQ(organic.count(), 0);
  EXPECT_EQ(organic.ignoredReferralsCount(), 0);
  EXPECT_FALSE(organic.isIgnoredReferral("r"));
  EXPECT_FALSE(organic.match("yahoo"));

  organic.addSource("yahoo", "p");  // engines come back only when added again
  EXPECT_EQ(organic.getReferrerByName("yahoo")->toString(), "yahoo?p");
  EXPECT_EQ(organic.count(), 1);
}

}  // namespace
