/*
 * Tests the WATracker facade against a loopback collector: each test builds one through the
 * fixture, drives the harness runtime's virtual clock and reads what reached the collector or the
 * recording debug. The fixture points the configuration's collection path at the collector before
 * any facade exists, so every hit a built tracker sends lands there. WATracker::autobuild is a
 * static switch: tests that turn it off make the constructor leave the facade queuing until
 * build() is called, and the fixture's destructor turns it back on for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analytics/WATracker.h"
#include "analytics/components/WATrackerLibrary.h"
#include "analytics/events/AnalyticsEvent.h"
#include "analytics/v4/CollectionSettings.h"
#include "analytics/v4/Tracker.h"
#include "runtime/app/Capabilities.h"
#include "runtime/net/HttpClient.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Collector.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/Harness.h"

namespace {

using wa::WATracker;

struct WATrackerTest : ::testing::Test {
  WATrackerTest() : h(zt::kOneFrameMovie) {
    // Virtual time that does not move on each tick means only advanceVirtualTime moves the clock,
    // so the idle timings later are exact; the clock starts at 1,000 ms.
    h.runtime().clock().useVirtualTime(rt::VirtualTimeOptions{.advancePerTick = false});
    h.runtime().clock().advanceVirtualTime(1000);
    h.start();
    config->remoteGIFpath = collector.url();
  }
  // autobuild is static and outlives the test, so a test that cleared it would otherwise leave
  // later facades unbuilt.
  ~WATrackerTest() override { WATracker::autobuild = true; }
  std::unique_ptr<WATracker> facade(const std::string& account = "UA-1-2",
                                    const std::string& mode = "AS3", bool visual = false) {
    return std::make_unique<WATracker>(*h.root(), account, mode, visual, config, debug);
  }
  // Waits for at least the given number of requests, then pumps five more ticks so a surplus hit
  // would also arrive before the caller counts queries.
  void settle(std::size_t hits) {
    ASSERT_TRUE(
        wat::pumpUntil(h.runtime(), [&] { return collector.server.requests().size() >= hits; }));
    wat::pumpSome(h.runtime(), 5);
  }
  // Copies the debug messages from index first onward, to read only what a later step logged.
  std::vector<std::string> messagesFrom(std::size_t first) const {
    return {debug->messages.begin() + static_cast<std::ptrdiff_t>(first), debug->messages.end()};
  }
  bool said(const std::string& m) const {
    return std::count(debug->messages.begin(), debug->messages.end(), m) > 0;
  }

  zt::Harness h;
  wat::Collector collector;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
};

TEST_F(WATrackerTest, BuildsItsEngineInsideTheConstructorAndReportsAtOnce) {
  auto tracker = facade();
  // autobuild defaults to true, so the constructor has already built the engine and the facade is
  // ready without calling build().
  EXPECT_TRUE(tracker->isReady());
  EXPECT_EQ(tracker->mode(), "AS3");
  EXPECT_FALSE(tracker->visualDebug());
  EXPECT_EQ(tracker->config(), config);
  EXPECT_EQ(tracker->debug(), debug);
  EXPECT_EQ(debug->layout, nullptr);
  EXPECT_NE(dynamic_cast<wa::v4::Tracker*>(&tracker->receiver()), nullptr);
  EXPECT_EQ(debug->messages.at(0), "info[-] WATracker (AS3) v1.0.1.319\naccount: UA-1-2");
  EXPECT_EQ(tracker->environment()->locationSWFPath(), "app:/Main.swf");

  tracker->trackPageview("/GameLoaded");
  settle(1);
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_NE(collector.queries()[0].find("&utmp=/GameLoaded&utmac=UA-1-2&"), std::string::npos);
  EXPECT_EQ(tracker->getAccount(), "UA-1-2");
  EXPECT_EQ(tracker->getVersion(), "4.3as");
  EXPECT_EQ(WATracker::version().toString(), "1.0.1.319");
  // Both accessors return the same object, not equal copies, so the version exists once.
  EXPECT_EQ(&wa::components::WATrackerLibrary::version(), &WATracker::version());
}

// The facade reports the machine the runtime describes, not the device's fixed values.
TEST_F(WATrackerTest, HitsCarryTheRuntimesScreenLanguageAndSystem) {
  rt::Capabilities& machine = rt::capabilities();
  machine.screenResolutionX = 1920;
  machine.screenResolutionY = 1080;
  machine.language = "de";
  machine.os = "Linux 6.1.0";
  machine.manufacturer = "Adobe Linux";
  machine.version = "LNX 17,0,0,157";
  auto tracker = facade();
  EXPECT_EQ(tracker->environment()->platform(), "Linux");
  EXPECT_NE(
      tracker->environment()->userAgent().toString().find("(Linux; Desktop; Linux 6.1.0; de)"),
      std::string::npos)
      << tracker->environment()->userAgent().toString();
  tracker->trackPageview("/GameLoaded");
  settle(1);
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_NE(collector.queries()[0].find("&utmsr=1920x1080&utmsc=24-bit&utmul=de&"),
            std::string::npos)
      << collector.queries()[0];
}

// Without a collection address (sending off) a hit is prepared and recorded, never requested.
TEST_F(WATrackerTest, NoHitLeavesTheMachineWhenSendingIsOff) {
  wa::v4::collectionSettings().sendHits = false;
  auto tracker = facade();
  tracker->trackPageview("/GameLoaded");
  wat::pumpSome(h.runtime(), 5);
  // With sending off, the hit is still built and recorded as one GIF request, yet the HTTP client
  // starts nothing.
  EXPECT_EQ(tracker->gifRequest()->requests().size(), 1u);
  EXPECT_EQ(rt::net::HttpClient::current().startedCount(), 0u);
  EXPECT_TRUE(collector.queries().empty());
  EXPECT_TRUE(h.log().contains("no collection address is set: Gif Request #0 not sent"));
}

TEST_F(WATrackerTest, CallsBeforeALateBuildAreQueuedAndReplayedBeforeReady) {
  WATracker::autobuild = false;
  auto tracker = facade();
  EXPECT_FALSE(tracker->isReady());
  tracker->setVar("a");
  tracker->trackPageview();
  EXPECT_TRUE(tracker->trackEvent("c", "a"));
  // While unbuilt, getters give empty answers: no account and no event tracker.
  EXPECT_EQ(tracker->getAccount(), "");
  EXPECT_EQ(tracker->createEventTracker("x"), nullptr);

  std::vector<std::string> seen;
  int key = 0;
  tracker->addEventListener(wa::events::AnalyticsEvent::READY,
                            rt::listener(&key, [&](rt::Event& e) {
                              auto& ready = static_cast<wa::events::AnalyticsEvent&>(e);
                              // Records whether the event names this facade and whether the facade
                              // already counts as ready when READY fires.
                              seen.push_back(ready.tracker == tracker.get() ? "ready" : "other");
                              seen.push_back(tracker->isReady() ? "is ready" : "not ready");
                            }));
  EXPECT_TRUE(tracker->hasEventListener("ready"));
  const std::size_t before = debug->messages.size();
  tracker->build();
  // The second build is a no-op: seen stays at two entries, so READY fired only once.
  tracker->build();  // once only
  EXPECT_EQ(seen, (std::vector<std::string>{"ready", "is ready"}));
  auto after = messagesFrom(before);
  // Gives a message's index in after, or after.size() when it is absent, so the comparisons below
  // check both presence and replay order.
  auto at = [&](const std::string& m) {
    return std::find(after.begin(), after.end(), m) - after.begin();
  };
  EXPECT_LT(at("info[-] setVar( a )"), at("info[-] trackPageview(  )"));
  EXPECT_LT(at("info[-] trackPageview(  )"), at("info[-] trackEvent( c, a )"));
  EXPECT_LT(at("info[-] trackEvent( c, a )"), static_cast<std::ptrdiff_t>(after.size()));
  settle(3);
  // The three queued calls each produced one hit once replayed.
  EXPECT_EQ(collector.queries().size(), 3u);  // variable, page view and event hits
}

TEST_F(WATrackerTest, OnlyTheExactModeNameBuildsTheBridge) {
  // Only "Bridge" spelt exactly selects the bridge; lower case, empty and "AS2" all fall back to
  // the v4 tracker.
  for (const char* mode : {"bridge", "", "AS2"}) {
    auto tracker = facade("UA-1-2", mode);
    EXPECT_NE(dynamic_cast<wa::v4::Tracker*>(&tracker->receiver()), nullptr) << mode;
  }
  // Without a hosting page the bridge cannot be built: the facade is left unready.
  WATracker::autobuild = false;
  auto tracker = facade("UA-1-2", "Bridge");
  EXPECT_THROW(tracker->build(), std::runtime_error);
  EXPECT_FALSE(tracker->isReady());
  EXPECT_TRUE(said("info[-] WATracker (Bridge) v1.0.1.319\naccount: UA-1-2"));
  EXPECT_EQ(tracker->buffer(), nullptr);
  tracker->trackPageview("/queued");
  // After the failed build the receiver is still the cache, so the call is queued rather than
  // sent.
  EXPECT_NE(dynamic_cast<wa::core::TrackerCache*>(&tracker->receiver()), nullptr);
}

TEST_F(WATrackerTest, AFailedBuildLeavesTheFacadeQueuing) {
  // With autobuild on, the malformed account makes the constructor itself throw.
  EXPECT_THROW(facade("UA-x-1"), std::invalid_argument);
  WATracker::autobuild = false;
  auto tracker = facade("UA-x-1");
  EXPECT_THROW(tracker->build(), std::invalid_argument);
  EXPECT_FALSE(tracker->isReady());
  tracker->trackPageview("/GameLoaded");
  auto* queue = dynamic_cast<wa::core::TrackerCache*>(&tracker->receiver());
  ASSERT_NE(queue, nullptr);
  // The failed build did not drop the queue: the page view is its one entry.
  EXPECT_EQ(queue->size(), 1u);
  // A display object off the stage cannot be watched for pointer movement.
  WATracker::autobuild = true;
  auto offStage = std::make_shared<rt::Sprite>();
  // The sprite has no stage, so the constructor's build throws.
  EXPECT_THROW(WATracker(*offStage, "UA-1-2"), std::runtime_error);
}

TEST_F(WATrackerTest, VisualDebugMakesTheLayoutBeforeTheBuildReports) {
  auto tracker = facade("UA-1-2", "AS3", true);
  // The layout already exists once the constructor returns, since visual debug is on and autobuild
  // builds at once.
  EXPECT_NE(debug->layout, nullptr);
  EXPECT_TRUE(debug->active());
  EXPECT_TRUE(tracker->visualDebug());
}

TEST_F(WATrackerTest, TheIdleTimerEndsTheSessionButNotTheVisit) {
  auto tracker = facade();
  tracker->trackPageview("/GameLoaded");
  settle(1);
  auto& buffer = *tracker->buffer();
  EXPECT_EQ(buffer.utmb()->trackCount(), 1);
  // The visit count before the idle period, to show later that the session's end did not start a
  // new visit.
  const double visits = buffer.utma()->sessionCount();
  // No pointer movement: idle after 60 s, the session ends 1,800 s later.
  for (double t : {31'000.0, 61'000.0, 91'000.0, 1'862'000.0, 1'892'000.0}) {
    // Each step advances by the gap to the target, so the clock lands exactly on 31, 61, 91, 1,862
    // and 1,892 s; the last two lie past 1 s + 60 s + 1,800 s.
    h.runtime().clock().advanceVirtualTime(t - h.runtime().clock().elapsedMs());
    h.step();
  }
  // The session's page count is NaN once the idle timer has ended the session.
  EXPECT_TRUE(std::isnan(buffer.utmb()->trackCount()));
  tracker->trackPageview("/Back");
  EXPECT_EQ(buffer.utma()->sessionCount(), visits);
  // The next page view starts a fresh session count of 1 while the visit count is unchanged.
  EXPECT_EQ(buffer.utmb()->trackCount(), 1);
  EXPECT_EQ(buffer.utmb()->token(), 10);
  settle(2);
}

TEST_F(WATrackerTest, TwoFacadesShareOnlyTheStoredVisitor) {
  auto game = facade();
  game->trackPageview("/GameLoaded");
  const double id = game->buffer()->utma()->sessionId();
  // Saving writes the visitor to storage, which the second facade reads when it builds.
  game->buffer()->save();
  auto promotion = facade("UA-2-3");
  promotion->trackPageview("/AdLoaded");
  EXPECT_NE(game->buffer(), promotion->buffer());
  // The second facade reuses the stored visitor id yet keeps its own buffer.
  EXPECT_EQ(promotion->buffer()->utma()->sessionId(), id);
  EXPECT_EQ(promotion->buffer()->utma()->sessionCount(), 2);  // it began a visit of its own
  settle(2);
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 2u);
  // Exactly one of the two hits names the second account, so each facade reports under its own
  // account.
  EXPECT_EQ(std::count_if(queries.begin(), queries.end(),
                          [](const std::string& q) { return q.find("utmac=UA-2-3") != q.npos; }),
            1);
}

}  // namespace
