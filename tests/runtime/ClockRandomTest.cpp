/*
 * Drives the runtime clock and random source through a test runtime. In virtual time, the clock
 * moves only when arrivals are delivered (one tick each) or when it is stepped by hand, so timer
 * and date values can be checked exactly. Real mode reads the machine clock and zone. Random
 * values come first from a script, then from a seeded generator that the script leaves untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "tests/support/TestRuntime.h"

namespace {

// Each delivery of arrivals is one tick of the clock.
void ticks(rt::Runtime& runtime, int n) {
  for (int i = 0; i < n; ++i) runtime.deliverArrivals();
}

TEST(Clock, VirtualTimeMovesOnlyByTicksAndSteps) {
  zt::TestRuntime t;
  t.runtime().clock().useVirtualTime();
  struct Step {
    int ticks;
    double advanceMs;
    double getTimer;
  };
  // 60 ticks make exactly one second; fractions of a frame stay until they add up.
  const std::vector<Step> steps = {
      {0, 0, 0}, {1, 0, 16}, {2, 0, 50}, {57, 0, 1000}, {0, 250.5, 1250}, {1, 0, 1267},
  };
  // Each tick adds 1000/60 ms, and getTimer floors the total. One tick is 16.67, shown as 16;
  // three are 50; sixty are exactly 1000. A 250.5 ms step gives 1250.5, shown as 1250, and one
  // more tick gives 1267.17, shown as 1267.
  for (const auto& s : steps) {
    ticks(t.runtime(), s.ticks);
    if (s.advanceMs > 0) t.runtime().clock().advanceVirtualTime(s.advanceMs);
    EXPECT_EQ(rt::getTimer(), s.getTimer) << "after " << s.ticks << " ticks";
  }
  EXPECT_EQ(rt::wallClockMs(), 1577880000000.0 + 1267);
  // A hand step adds time but no tick, so the count is 60 + 1.
  EXPECT_EQ(t.runtime().clock().ticks(), 61u);
}

TEST(Clock, BadStepsAndRealModeStepsAreLoggedAndIgnored) {
  zt::TestRuntime t;
  auto& clock = t.runtime().clock();
  clock.advanceVirtualTime(1000);  // real mode
  EXPECT_TRUE(t.log().contains("ignored in real time"));
  rt::VirtualTimeOptions manual;
  manual.advancePerTick = false;
  clock.useVirtualTime(manual);
  ticks(t.runtime(), 10);
  // NaN, negative and infinite steps are each refused with a warning, giving four warnings in all
  // with the real-mode one. With advancePerTick off, the ten ticks add nothing, so the timer stays
  // 0.
  for (double bad : {std::nan(""), -5.0, HUGE_VAL}) clock.advanceVirtualTime(bad);
  EXPECT_EQ(clock.getTimer(), 0);
  EXPECT_EQ(t.log().lines(rt::LogLevel::warning).size(), 4u);
}

TEST(Clock, LocalDatePartsInAFixedZone) {
  struct Case {
    double offsetMinutes;
    double wallMs;
    rt::LocalDate expected;
  };
  // Month counts from 0, day is the weekday with Sunday as 0, and timezoneOffset is in minutes
  // with the sign reversed, so a zone 60 minutes east reports -60. That offset turns 23:30 UTC
  // into 0:30 on the next day.
  const std::vector<Case> cases = {
      {0, 1425686400123.0, {2015, 2, 7, 6, 0, 0, 0, 123, 0}},      // the date line 2015/3/7
      {60, 1456788600000.0, {2016, 2, 1, 2, 0, 30, 0, 0, -60}},    // 29 Feb 23:30 UTC, east
      {120, 1451601000000.0, {2016, 0, 1, 5, 0, 30, 0, 0, -120}},  // new year's eve 22:30 UTC
      {-300, 1425686400000.0, {2015, 2, 6, 5, 19, 0, 0, 0, 300}},  // west: still the day before
      {0, -43200000.0, {1969, 11, 31, 3, 12, 0, 0, 0, 0}},         // before 1970
  };
  for (const auto& c : cases) {
    zt::TestRuntime t;
    t.runtime().clock().useVirtualTime(
        {.wallStartMs = c.wallMs, .utcOffsetMinutes = c.offsetMinutes});
    const rt::LocalDate d = rt::localDate();
    const auto& e = c.expected;
    const std::vector<double> got = {d.fullYear, d.month,        d.date,
                                     d.day,      d.hours,        d.minutes,
                                     d.seconds,  d.milliseconds, d.timezoneOffset};
    const std::vector<double> want = {e.fullYear, e.month,        e.date,
                                      e.day,      e.hours,        e.minutes,
                                      e.seconds,  e.milliseconds, e.timezoneOffset};
    EXPECT_EQ(got, want) << "at " << c.wallMs << " offset " << c.offsetMinutes;
    // wallMsOfLocal takes no milliseconds, so they are added back before comparing with the start.
    const double back = t.runtime().clock().wallMsOfLocal(
        static_cast<int>(d.fullYear), static_cast<int>(d.month), static_cast<int>(d.date),
        static_cast<int>(d.hours), static_cast<int>(d.minutes), static_cast<int>(d.seconds));
    EXPECT_EQ(back + d.milliseconds, c.wallMs);
  }
}

TEST(Clock, RealModeUsesTheMachineZoneAndNaNGivesNaNParts) {
  // TZ is saved and restored afterwards so later tests see the machine's zone again; tzset makes
  // each change take effect.
  std::optional<std::string> savedTz;
  if (const char* tz = std::getenv("TZ")) savedTz = tz;
  setenv("TZ", "<+03>-3", 1);  // UTC+3, no daylight saving
  tzset();
  zt::TestRuntime t;
  // At UTC+3, 22:30 UTC is 1:30 on the next day, a Sunday, with offset -180.
  const rt::LocalDate d = t.runtime().clock().localDateOf(1425767400000.0);  // 7 Mar 22:30 UTC
  EXPECT_EQ(std::vector<double>({d.fullYear, d.month, d.date, d.day, d.hours, d.timezoneOffset}),
            std::vector<double>({2015, 2, 8, 0, 1, -180}));
  EXPECT_EQ(t.runtime().clock().wallMsOfLocal(2015, 2, 8, 1, 30, 0), 1425767400000.0);
  if (savedTz) {
    setenv("TZ", savedTz->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();

  const rt::LocalDate bad = t.runtime().clock().localDateOf(std::nan(""));
  EXPECT_TRUE(std::isnan(bad.fullYear) && std::isnan(bad.date) && std::isnan(bad.hours));
  EXPECT_GE(rt::getTimer(), 0);
  EXPECT_GT(rt::wallClockMs(), 1577880000000.0);
}

TEST(Random, ScriptedValuesComeFirstThenTheSeededSequence) {
  zt::TestRuntime t;
  auto& random = t.runtime().random();
  random.seed(42);
  random.script({0.25, 0, 0.999999});
  EXPECT_EQ(rt::random(), 0.25);
  EXPECT_EQ(rt::random(), 0);
  EXPECT_EQ(rt::random(), 0.999999);
  EXPECT_EQ(random.scriptedLeft(), 0u);

  std::vector<double> first;
  // The script did not advance the generator, so these values match a fresh generator seeded 42.
  for (int i = 0; i < 1000; ++i) first.push_back(rt::random());
  rt::Random again;
  again.seed(42);
  rt::Random other;
  other.seed(43);
  std::vector<double> second, third;
  for (int i = 0; i < 1000; ++i) {
    second.push_back(again.next());
    third.push_back(other.next());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);
  for (double v : first) ASSERT_TRUE(v >= 0 && v < 1) << v;
}

TEST(Random, ScriptOutsideTheRangeIsRefusedWhole) {
  zt::TestRuntime t;
  for (double bad : {1.0, -0.1, std::nan("")}) {
    // 1.0 is outside because values lie in [0, 1). One bad entry refuses the whole script,
    // including the valid 0.5.
    EXPECT_THROW(t.runtime().random().script({0.5, bad}), std::invalid_argument) << bad;
    EXPECT_EQ(t.runtime().random().scriptedLeft(), 0u);
  }
}

}  // namespace
