/*
 * Exercises the six cookie record types: their dotted text and URL forms, number formatting, debug
 * text, lifetimes and expiry, the keyed object form used for storing and loading, and the
 * write-through to a CookieProxy on every field change. The Records fixture puts the runtime clock
 * on virtual time at 1,000,000 ms, so creation and expiration stamps can be computed exactly. The
 * static default lifetimes of UTMB and UTMZ outlive each test, so the tests that depend on them
 * set them explicitly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analytics/data/UTMA.h"
#include "analytics/data/UTMB.h"
#include "analytics/data/UTMC.h"
#include "analytics/data/UTMK.h"
#include "analytics/data/UTMV.h"
#include "analytics/data/UTMZ.h"
#include "runtime/time/Clock.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/Values.h"

namespace {

using namespace wa::data;

// Unset numeric fields hold NaN, and the text forms write each one as "-".
constexpr double NaN = UTMCookie::NaN;

// Keeps what the records write through.
struct RecordingProxy : CookieProxy {
  // Each entry holds the record name and the whole keyed object, in call order.
  std::vector<std::pair<std::string, rt::Value>> writes;
  void update(const std::string& name, const rt::Value& value) override {
    writes.emplace_back(name, value);
  }
};

// Records read the runtime's wall clock, virtual here.
struct Records : ::testing::Test {
  zt::TestRuntime rt;
  Records() {
    // Virtual time has to be on so that setNow and advance govern what the records read as the
    // current time.
    rt.runtime().clock().useVirtualTime();
    setNow(1'000'000);
  }
  void setNow(double ms) { rt.runtime().clock().setVirtualWallClock(ms); }
  void advance(double ms) { rt.runtime().clock().advanceVirtualTime(ms); }
  // Reads the same wall clock the records use, so expectations follow any setNow or advance.
  static double now() { return rt::wallClockMs(); }
};

TEST_F(Records, TextAndUrlFormsOfEachRecord) {
  struct Case {
    std::string text;
    std::string url;
  };
  const Case cases[] = {
      {UTMA().valueOf(), UTMA().toURLString()},
      {UTMB(123, 0, 10).valueOf(), UTMB(123, 0, 10).toURLString()},
      {UTMC(5).valueOf(), UTMC(5).toURLString()},
      {UTMK().valueOf(), UTMK().toURLString()},
      {UTMV(7, "a b").valueOf(), UTMV(7, "a b").toURLString()},
      {UTMZ().valueOf(), UTMZ().toURLString()},
      {UTMZ(1, 1300000000, 1, 1, "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)").valueOf(),
       UTMZ(1, 1300000000, 1, 1, "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)").toURLString()},
  };
  // Fields are joined by dots, with "-" for each unset field. The URL form prefixes "__" and the
  // record name and percent-encodes the text, as the space in the custom variable shows.
  const Case expected[] = {
      {"-.-.-.-.-.-", "__utma=-.-.-.-.-.-"},
      {"123.0.10.-", "__utmb=123.0.10.-"},
      {"5", "__utmc=5"},
      {"-", "__utmk=-"},
      {"7.a b", "__utmv=7.a%20b"},
      {"-.-.-.-.-", "__utmz=-.-.-.-.-"},
      {"1.1300000000.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)",
       "__utmz=1.1300000000.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].text, expected[i].text);
    EXPECT_EQ(cases[i].url, expected[i].url);
  }
}

TEST_F(Records, NumbersUseTheOriginalNumberText) {
  // Numbers are printed as the shortest text that reads back as the same double. Negative zero
  // prints as "0", values from 1e21 up use exponent form, and NaN prints as "-".
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {1300000000, "1300000000"},
      {9007199254740992.0, "9007199254740992"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {NaN, "-"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(UTMC(number).valueOf(), text);
}

TEST_F(Records, UrlFormOfTheCustomVariableIsUriEncoded) {
  EXPECT_EQ(UTMV(7, "a b").toURLString(), "__utmv=7.a%20b");
  // Reserved characters stay, others are escaped as UTF-8 bytes.
  EXPECT_EQ(UTMV(1, "x=1;y&z/\xC3\xA9%").toURLString(), "__utmv=1.x=1;y&z/%C3%A9%25");
}

TEST_F(Records, DebugText) {
  // The debug text names only the fields that are set. toString(true) appends the creation and
  // expiration stamps after the fields.
  EXPECT_EQ(UTMB(123, 0, 10).toString(), "UTMB {domainHash: 123, trackCount: 0, token: 10}");
  EXPECT_EQ(UTMA().toString(), "UTMA {}");
  // An empty value text still counts as set and is shown quoted, while the NaN field is left out.
  EXPECT_EQ(UTMV(NaN, "").toString(), "UTMV {value: \"\"}");
  EXPECT_EQ(UTMZ(9, NaN, NaN, NaN, "utmcsr=x").toString(),
            "UTMZ {domainHash: 9, campaignTracking: \"utmcsr=x\"}");
  std::string stamped = UTMB(123).toString(true);
  EXPECT_EQ(stamped.rfind("UTMB {domainHash: 123} creation:", 0), 0u) << stamped;
  EXPECT_NE(stamped.find(", expiration:"), std::string::npos) << stamped;
}

TEST_F(Records, LifetimesAndExpiry) {
  // defaultTimespan is static and given in seconds. Records made now expire after their lifetime
  // in milliseconds: UTMA and UTMV after 63,072,000,000 ms (730 days), UTMB after 1,800,000 and
  // UTMZ after 15,768,000,000.
  UTMB::defaultTimespan = 1800;
  UTMZ::defaultTimespan = 15768000;
  const std::pair<double, double> cases[] = {
      {UTMA().expiration().ms, 1'000'000 + 63072000000.0},
      {UTMB().expiration().ms, 1'000'000 + 1800000.0},
      {UTMV().expiration().ms, 1'000'000 + 63072000000.0},
      {UTMZ().expiration().ms, 1'000'000 + 15768000000.0},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

  // Starting at 1,000,000 ms, this session expires at 2,800,000. One millisecond before that it is
  // still live, and at that exact instant it counts as expired.
  UTMB session(1);
  advance(1800000 - 1);
  EXPECT_FALSE(session.isExpired());
  advance(1);
  EXPECT_TRUE(session.isExpired());  // zero left counts as expired
}

TEST_F(Records, TheStoreSetsTheSessionAndCampaignLifetimesForNewRecords) {
  // A default of 60 s gives a timespan() of 60,000, so the static is in seconds and the record
  // reports milliseconds. The values are restored afterwards because the statics outlive the test.
  UTMB::defaultTimespan = 60;
  UTMZ::defaultTimespan = 120;
  EXPECT_EQ(UTMB().timespan(), 60000);
  EXPECT_EQ(UTMZ().timespan(), 120000);
  UTMB::defaultTimespan = 1800;
  UTMZ::defaultTimespan = 15768000;
}

TEST_F(Records, MarkerAndDigestNeverExpire) {
  UTMC marker(1);
  UTMK digest(42);
  // Their expiration is always one second after the current time, so even after an advance of 1e12
  // ms it is still ahead of the clock.
  advance(1e12);
  EXPECT_FALSE(marker.isExpired());
  EXPECT_FALSE(digest.isExpired());
  EXPECT_EQ(marker.expiration().ms, now() + 1000);
  EXPECT_EQ(digest.expiration().ms, now() + 1000);
}

// With a proxy attached, every field setter writes the record through. Each write restamps
// creation to now and expiration to now plus the lifetime, and carries only the fields set so far:
// the first write has trackCount, and the second adds token.
TEST_F(Records, EveryFieldChangeRestampsAndWritesTheWholeRecordThrough) {
  RecordingProxy proxy;
  UTMB session;
  session.proxy = &proxy;
  setNow(2'000'000);
  session.trackCount(3);
  setNow(2'500'000);
  session.token(9);

  ASSERT_EQ(proxy.writes.size(), 2u);
  EXPECT_EQ(proxy.writes[0].first, "utmb");
  const rt::Object& first = *proxy.writes[0].second.asObject();
  EXPECT_EQ(zt::keysOf(first), (std::vector<std::string>{"trackCount", "creation", "expiration"}));
  EXPECT_EQ(first.get("trackCount").asNumber(), 3);
  EXPECT_EQ(first.get("creation").asDate().ms, 2'000'000);
  EXPECT_EQ(first.get("expiration").asDate().ms, 2'000'000 + 1800000);

  const rt::Object& second = *proxy.writes[1].second.asObject();
  EXPECT_EQ(zt::keysOf(second),
            (std::vector<std::string>{"trackCount", "token", "creation", "expiration"}));
  EXPECT_EQ(second.get("creation").asDate().ms, 2'500'000);
  EXPECT_EQ(second.get("expiration").asDate().ms, 2'500'000 + 1800000);
  // The record's own creation follows the latest restamp.
  EXPECT_EQ(session.creation()->ms, 2'500'000);
}

TEST_F(Records, KeyedFormKeepsZeroAndEmptyTextAndLeavesNaNOut) {
  // Zero and empty text count as set and stay in the keyed form, NaN fields are left out, and
  // creation and expiration are always present.
  auto empty = UTMA().toSharedObject();
  EXPECT_EQ(zt::keysOf(*empty), (std::vector<std::string>{"creation", "expiration"}));

  auto session = UTMB(0, NaN, 10).toSharedObject();
  EXPECT_EQ(zt::keysOf(*session),
            (std::vector<std::string>{"domainHash", "token", "creation", "expiration"}));
  EXPECT_EQ(session->get("domainHash").asNumber(), 0);

  auto variable = UTMV().toSharedObject();
  EXPECT_EQ(zt::keysOf(*variable), (std::vector<std::string>{"value", "creation", "expiration"}));
  EXPECT_EQ(variable->get("value").asString(), "");

  // Without a lifetime the expiration written is one second after the moment of writing.
  setNow(5000);
  auto marker = UTMC(1).toSharedObject();
  // UTMC has no lifetime, so its expiration is 5,000 + 1,000.
  EXPECT_EQ(marker->get("expiration").asDate().ms, 6000);
}

// fromSharedObject loads only truthy values, so the zero trackCount and token stay NaN. The stored
// creation and expiration replace the fresh stamps, which makes this session already expired at
// 1,000,000 ms.
TEST_F(Records, LoadingTakesTruthyFieldsAndKeepsTheStoredDates) {
  auto stored = rt::Object::make();
  stored->set("domainHash", rt::Value(123));
  stored->set("trackCount", rt::Value(0));  // 0 is not loaded
  stored->set("token", rt::Value(0));
  stored->set("lastTime", rt::Value(1300000000));
  stored->set("creation", rt::Value(rt::Date{100}));
  stored->set("expiration", rt::Value(rt::Date{200}));

  RecordingProxy proxy;
  UTMB session;
  session.proxy = &proxy;
  session.fromSharedObject(*stored);

  EXPECT_EQ(session.valueOf(), "123.-.-.1300000000");
  EXPECT_TRUE(std::isnan(session.trackCount()));
  EXPECT_TRUE(std::isnan(session.token()));
  EXPECT_EQ(session.creation()->ms, 100);
  EXPECT_EQ(session.expiration().ms, 200);
  EXPECT_TRUE(session.isExpired());
  // Each loaded field wrote a refreshed copy through.
  ASSERT_EQ(proxy.writes.size(), 2u);
  // The copy written through is stamped with the current time, while the record itself keeps the
  // loaded creation of 100.
  EXPECT_EQ(proxy.writes[1].second.asObject()->get("creation").asDate().ms, now());
}

TEST_F(Records, LoadingCoercesStoredValuesToTheFieldTypes) {
  auto stored = rt::Object::make();
  // The text "77" becomes the number 77, "many" becomes NaN and prints as "-", and the number 5
  // becomes the text "5" in the campaign tracking field.
  stored->set("domainHash", rt::Value("77"));
  stored->set("campaignSessions", rt::Value("many"));
  stored->set("campaignTracking", rt::Value(5));
  UTMZ campaign;
  campaign.fromSharedObject(*stored);
  EXPECT_EQ(campaign.valueOf(), "77.-.-.-.5");
}

TEST_F(Records, EmptinessAndReset) {
  // A record is empty only while every field is unset; a single zero, or non-empty text, makes it
  // non-empty.
  EXPECT_TRUE(UTMA().isEmpty());
  EXPECT_TRUE(UTMV().isEmpty());
  EXPECT_FALSE(UTMA(NaN, NaN, NaN, NaN, NaN, 0).isEmpty());
  EXPECT_FALSE(UTMV(NaN, "x").isEmpty());

  RecordingProxy proxy;
  UTMZ campaign(1, 2, 3, 4, "t");
  campaign.proxy = &proxy;
  setNow(3'000'000);
  // reset clears every field, restamps and writes through exactly once. The cleared text field
  // still appears in the keyed form, while the cleared numeric fields are left out.
  campaign.reset();
  EXPECT_TRUE(campaign.isEmpty());
  EXPECT_EQ(campaign.valueOf(), "-.-.-.-.-");
  ASSERT_EQ(proxy.writes.size(), 1u);
  EXPECT_EQ(zt::keysOf(*proxy.writes[0].second.asObject()),
            (std::vector<std::string>{"campaignTracking", "creation", "expiration"}));
  EXPECT_EQ(campaign.creation()->ms, 3'000'000);
}

TEST_F(Records, ResetTimestampCanChangeTheLifetime) {
  UTMA visitor;
  setNow(10);
  // With an argument, resetTimestamp replaces the lifetime in milliseconds and restamps: 10 +
  // 5,000 = 5,010. Without an argument it keeps the lifetime, giving 20 + 5,000 = 5,020.
  visitor.resetTimestamp(5000);
  EXPECT_EQ(visitor.timespan(), 5000);
  EXPECT_EQ(visitor.expiration().ms, 5010);
  setNow(20);
  visitor.resetTimestamp();
  EXPECT_EQ(visitor.expiration().ms, 5020);
}

TEST_F(Records, NamesAndFieldOrder) {
  UTMA a;
  UTMZ z;
  // name is the key used in proxy writes, inURL prefixes the URL form, and fields gives the order
  // of valueOf's dotted text.
  EXPECT_EQ(a.name, "utma");
  EXPECT_EQ(a.inURL, "__utma");
  EXPECT_EQ(a.fields, (std::vector<std::string>{"domainHash", "sessionId", "firstTime", "lastTime",
                                                "currentTime", "sessionCount"}));
  EXPECT_EQ(z.fields,
            (std::vector<std::string>{"domainHash", "campaignCreation", "campaignSessions",
                                      "responseCount", "campaignTracking"}));
  EXPECT_EQ(UTMA(1, 2, 3, 4, 5, 6).valueOf(), "1.2.3.4.5.6");
  EXPECT_EQ(UTMB(1, 2, 3, 4).valueOf(), "1.2.3.4");
}

}  // namespace
