/*
 * Pins down helper behaviour with worked tables: the text hash, the account check, the 31-bit
 * random number drawn from a scripted value, and trimming in both modes. It also checks the
 * Timespan lifetimes in seconds and how Domain's name follows each DomainNameMode, including the
 * leading-period warning given through a debug configuration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/core/Domain.h"
#include "analytics/core/Utils.h"
#include "analytics/utils/Timespan.h"
#include "runtime/random/Random.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::core::Domain;
using wa::core::DomainNameMode;
using wa::core::Utils;

TEST(Utils, HashOfWorkedExamples) {
  // The empty text hashes to 1, the domain hash the tracker tests expect for a movie without a
  // domain.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"", 1},
      {"a", 1589345},
      {"abc", 37651568},
      {"aa", 103307408},      // bits 21 to 27 folded back
      {"aabx", 269366369},    // above 2^28: the last addition is not masked
      {"\xC3\xA9", 3817704},  // one UTF-16 unit (233), not two UTF-8 bytes
  };
  for (const auto& [text, hash] : cases) EXPECT_EQ(Utils::generateHash(text), hash) << text;
}

TEST(Utils, HashOfLongTextStaysNonNegative) {
  // The 5000 characters plus a surrogate pair drive many additions past 2^28, and the result must
  // still never be negative.
  std::string text(5000, '\x7f');
  text += "\xF0\x9F\x98\x80";  // a surrogate pair
  EXPECT_GE(Utils::generateHash(text), 0);
}

TEST(Utils, AccountCheck) {
  // An account must be upper-case UA with exactly two hyphen-separated digit runs, which may be
  // empty, and nothing before or after.
  const std::pair<const char*, bool> cases[] = {
      {"UA-12-3", true},  {"UA--", true},      {"UA-1-2", true},    {"UA-123456-78", true},
      {"ua-12-3", false}, {"UA-12", false},    {"UA-12-3x", false}, {"UA-12-3 ", false},
      {"XX-1-2", false},  {"UA-1-2\n", false}, {" UA-1-2", false},  {"UA-1-2-3", false},
      {"", false},
  };
  for (const auto& [account, valid] : cases)
    EXPECT_EQ(Utils::validateAccount(account), valid) << '"' << account << '"';
}

// Each draw is multiplied by 2^31-1 = 2147483647 and rounded half up. For example, 0.25 gives
// 536870911.75 and so 536870912, and the draw just below 1 gives the top value.
TEST(Utils, RandomNumberRoundsTheDrawHalfUpOverThe31BitRange) {
  const std::pair<double, std::int32_t> cases[] = {
      {0.0, 0},
      {0.5, 1073741824},  // 1073741823.5 rounds up
      {0.25, 536870912},  // 536870911.75
      {0.9999999999999999, 2147483647},
  };
  zt::TestRuntime rt;
  for (const auto& [draw, expected] : cases) {
    // Each script call supplies the single draw the next generate32bitRandom consumes.
    rt.runtime().random().script({draw});
    EXPECT_EQ(Utils::generate32bitRandom(), expected) << draw;
  }
}

TEST(Utils, Trim) {
  struct Case {
    const char* text;
    bool everything;
    const char* expected;
  };
  // With everything false only the ends are stripped: blanks, tabs, CR and LF go, and inner line
  // breaks stay.
  const Case cases[] = {
      {"", false, ""},
      {"  a b\t\n", false, "a b"},
      {"\r\n\t a\r\nb \t", false, "a\r\nb"},
      {" \r\n\t ", false, ""},
      {"", true, ""},
      {" a\tb c\t", true, "a\tbc\t"},      // no line feed: the search stops, tabs stay
      {"a b\nc\rd\te f", true, "abcdef"},  // every kind occurs: all removed
      {"a\tb\n", true, "a\tb\n"},          // no blank: nothing is removed
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::trim(c.text, c.everything), c.expected)
        << '"' << c.text << "\" " << c.everything;
}

TEST(Timespan, LifetimesInSeconds) {
  // Two years of 365 days is 2 × 365 × 86400 = 63072000 s. Six months is half of that, 15768000 s,
  // and thirty minutes is 1800 s.
  EXPECT_EQ(wa::utils::Timespan::twoyears, 63072000);
  EXPECT_EQ(wa::utils::Timespan::sixmonths, 15768000);
  EXPECT_EQ(wa::utils::Timespan::thirtyminutes, 1800);
}

TEST(Domain, ModeDefaultsToAutoAndNoneEmptiesTheName) {
  EXPECT_EQ(DomainNameMode::auto_.valueOf(), 1);
  EXPECT_EQ(DomainNameMode::auto_.toString(), "auto");
  EXPECT_EQ(DomainNameMode::none.toString(), "none");
  EXPECT_EQ(DomainNameMode::custom.valueOf(), 2);

  // A null mode falls back to auto_. custom keeps the given name, while none makes name() empty.
  Domain domain(nullptr, "example.org");
  EXPECT_EQ(&domain.mode(), &DomainNameMode::auto_);
  EXPECT_EQ(domain.name(), "example.org");
  domain.mode(DomainNameMode::custom);
  EXPECT_EQ(domain.name(), "example.org");
  domain.mode(DomainNameMode::none);
  EXPECT_EQ(domain.name(), "");
}

TEST(Domain, CustomNameWithoutLeadingPeriodWarnsAtGeek) {
  zt::TestRuntime rt;
  auto debug = std::make_shared<wat::RecordingDebug>();
  // The warning is written once when the custom domain is built without a period and once when
  // automatic's name is set later. The name with a period and automatic's construction stay
  // silent.
  Domain custom(&DomainNameMode::custom, "example.org", debug);
  custom.name(".example.org");
  Domain automatic(&DomainNameMode::auto_, "example.org", debug);  // not checked
  automatic.name("sub.example.org");
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{
                "warning[geek] missing leading period \".\", cookie will only be accessible on "
                "example.org",
                "warning[geek] missing leading period \".\", cookie will only be accessible on "
                "sub.example.org"}));
  EXPECT_EQ(custom.name(), ".example.org");
  EXPECT_EQ(automatic.name(), "sub.example.org");

  // With no debug configuration nothing is reported, and the name is kept as given, without a
  // period.
  Domain quiet(&DomainNameMode::custom, "example.org");  // no debug configuration: no warning
  EXPECT_EQ(quiet.name(), "example.org");
}

}  // namespace
