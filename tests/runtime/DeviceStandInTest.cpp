#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/app/ServiceSettings.h"
#include "runtime/device/Devices.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "tests/support/TestRuntime.h"

namespace {

using Kind = rt::DeviceRequest::Kind;

TEST(DeviceStandIns, EveryCallIsRecordedAndOnlySoundOnesAreCarriedOut) {
  struct Case {
    const char* name;
    bool supported;
    std::function<void()> call;
    Kind kind;
    bool carriedOut;
    const char* logged;  // fragment of the log line
  };
  // Vibrating for 0 ms is carried out, while NaN or negative durations are ignored even when
  // supported. Loading an interstitial before initialise, or with an empty unit, is recorded but
  // refused.
  const std::vector<Case> cases = {
      {"ads initialise", true, [] { rt::advertising().initialise("unit-1"); }, Kind::initialise,
       true, "initialised with unit unit-1"},
      {"ads interstitial", true,
       [] {
         rt::advertising().initialise("unit-1");
         rt::advertising().loadInterstitial("unit-1", true);
       },
       Kind::loadInterstitial, true, "shown when loaded"},
      {"ads interstitial before initialise", true,
       [] { rt::advertising().loadInterstitial("unit-1", true); }, Kind::loadInterstitial, false,
       "before initialise"},
      {"ads empty unit", true, [] { rt::advertising().initialise(""); }, Kind::initialise, false,
       "without a unit identifier"},
      {"ads empty interstitial unit", true,
       [] {
         rt::advertising().initialise("unit-1");
         rt::advertising().loadInterstitial("", true);
       },
       Kind::loadInterstitial, false, "without a unit identifier"},
      {"ads unsupported", false, [] { rt::advertising().initialise("unit-1"); }, Kind::initialise,
       false, "not supported"},
      {"ads unsupported interstitial", false,
       [] { rt::advertising().loadInterstitial("unit-1", true); }, Kind::loadInterstitial, false,
       "not supported"},
      {"vibrate", true, [] { rt::vibration().vibrate(1500); }, Kind::vibrate, true, "vibrate 1500"},
      {"vibrate 0", true, [] { rt::vibration().vibrate(0); }, Kind::vibrate, true, "vibrate 0"},
      {"vibrate unsupported", false, [] { rt::vibration().vibrate(1500); }, Kind::vibrate, false,
       "not supported"},
      {"vibrate NaN", true, [] { rt::vibration().vibrate(std::nan("")); }, Kind::vibrate, false,
       "ignored"},
      {"vibrate negative", true, [] { rt::vibration().vibrate(-1); }, Kind::vibrate, false,
       "ignored"},
  };
  for (const auto& c : cases) {
    zt::TestRuntime t;
    auto& devices = t.runtime().devices();
    devices.advertisingStandIn()->setSupported(c.supported);
    devices.vibrationStandIn()->setSupported(c.supported);
    EXPECT_NO_THROW(c.call()) << c.name;
    const rt::DeviceRecorder& recorder =
        c.kind == Kind::vibrate
            ? static_cast<const rt::DeviceRecorder&>(*devices.vibrationStandIn())
            : *devices.advertisingStandIn();
    const auto requests = recorder.requests(c.kind);
    ASSERT_FALSE(requests.empty()) << c.name;
    // requests(kind) holds only calls of that kind, so an initialise made first in an interstitial
    // case does not count here.
    EXPECT_EQ(requests.back().carriedOut, c.carriedOut) << c.name;
    EXPECT_TRUE(t.log().contains(c.logged)) << c.name;
  }
}

TEST(DeviceStandIns, RecordsWhatWhenAndAnswersSupportFromTheSetting) {
  zt::TestRuntime t;
  t.runtime().clock().useVirtualTime();
  rt::ServiceSettings settings;
  settings.vibrationSupported = false;
  rt::applyServiceSettings(t.runtime(), settings);
  // At 60 ticks a second, 49 ticks are 49000/60 = 816.67 ms, which the load records as 816.
  for (int i = 0; i < 49; ++i) t.runtime().deliverArrivals();
  EXPECT_TRUE(rt::advertising().isSupported());
  EXPECT_FALSE(rt::vibration().isSupported());
  rt::advertising().initialise("unit-7");
  rt::advertising().loadInterstitial("unit-7", true);
  rt::vibration().vibrate(50);

  auto* ads = t.runtime().devices().advertisingStandIn();
  // The isSupported query, the initialise and the load are recorded in that order, so the load is
  // at index 2.
  ASSERT_EQ(ads->requests().size(), 3u);
  const auto& load = ads->requests()[2];
  EXPECT_EQ(load.kind, Kind::loadInterstitial);
  EXPECT_EQ(load.unitId, "unit-7");
  EXPECT_TRUE(load.showWhenLoaded);
  EXPECT_EQ(load.tick, 49u);
  EXPECT_EQ(load.atMs, 816);
  auto* vibration = t.runtime().devices().vibrationStandIn();
  EXPECT_EQ(vibration->requests(Kind::isSupported).size(), 1u);
  // vibrations() lists only carried-out durations, so the vibrate(50) made while unsupported is
  // missing from it.
  EXPECT_TRUE(vibration->vibrations().empty());
  vibration->setSupported(true);
  rt::vibration().vibrate(1);
  rt::vibration().vibrate(1500);
  EXPECT_EQ(vibration->vibrations(), (std::vector<double>{1, 1500}));
}

// A long run calls without end (a vibration a hit): the stand-in keeps only the latest calls.
TEST(DeviceStandIns, KeepOnlyTheLatestCalls) {
  zt::TestRuntime t;
  auto* vibration = t.runtime().devices().vibrationStandIn();
  const std::size_t kept = rt::DeviceRecorder::kKeptRequests;
  // Say kept is 100: calls 1 to 500 leave 401 to 500, with the oldest at the front.
  for (std::size_t i = 1; i <= 5 * kept; ++i) rt::vibration().vibrate(static_cast<double>(i));
  ASSERT_EQ(vibration->requests().size(), kept);
  EXPECT_EQ(vibration->requests().front().durationMs, static_cast<double>(4 * kept + 1));
  EXPECT_EQ(vibration->vibrations().back(), static_cast<double>(5 * kept));
}

TEST(ServiceSettings, SeedMakesRunsRepeatAndVirtualTimeIsSwitchedOn) {
  std::vector<double> runs[2];
  for (auto& run : runs) {
    zt::TestRuntime t;
    rt::ServiceSettings settings;
    settings.randomSeed = 7;
    settings.virtualTime = true;
    // The same seed in two fresh runtimes must give the same five values.
    rt::applyServiceSettings(t.runtime(), settings);
    EXPECT_TRUE(t.runtime().clock().isVirtual());
    for (int i = 0; i < 5; ++i) run.push_back(rt::random());
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
