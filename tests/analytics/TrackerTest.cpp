/*
 * Drives the Tracker engine end to end against a loopback Collector. Each EngineRun sets up a test
 * runtime on a data directory with a virtual clock and a fixed wall clock. It then wires
 * configuration, a recording debug, environment, buffer, GIF request and ad globals into a
 * Tracker. Tests script the random draws and call tracking operations, then settle until the
 * collector holds the expected requests. After that they compare query strings, visitor and
 * session records, and debug messages. Running the exit hooks stores the visitor, so a second
 * EngineRun on the same directory sees it; the fixture deletes the directory after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "analytics/core/EventTracker.h"
#include "analytics/v4/Tracker.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Collector.h"
#include "tests/analytics/Doubles.h"
#include "tests/analytics/FakePage.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::v4::Tracker;
// Both constants are the same instant. The records and queries hold seconds, so times are compared
// against kStartSeconds.
constexpr double kStartMs = 1'600'000'000'000.0;  // wall clock of the first run
constexpr double kStartSeconds = 1'600'000'000;

// One run of the program on a data directory that outlives it: the engine and its parts, built
// as the facade builds them, sending to a loopback collector.
struct EngineRun {
  EngineRun(const std::filesystem::path& dir, const wat::Collector& collector,
            double wallMs = kStartMs)
      : rt(dir) {
    // Waiting for the network runs ticks: time moves only when a test moves it.
    rt.runtime().clock().useVirtualTime(rt::VirtualTimeOptions{.advancePerTick = false});
    rt.runtime().clock().advanceVirtualTime(1000);  // a request done at 0 ms looks unfinished
    // The wall clock gives the visitor its times: kStartMs shows up as 1600000000 in the records
    // and in the queries.
    rt.runtime().clock().setVirtualWallClock(wallMs);
    // Every hit is sent to the loopback collector, where collector.queries() can read it.
    config->remoteGIFpath = collector.url();
  }
  // Each call rebuilds every part and replaces the members. The order matters because each part
  // takes those built before it: the buffer takes config, the GIF request takes the buffer and
  // environment, and the Tracker takes all of them. The Tracker reads or creates the visitor
  // record while it is built. If its constructor throws, as it does for a bad account, the
  // exception leaves before tracker is assigned.
  Tracker& engine(const std::string& account = "UA-1-2", const std::string& movie = "app:/Main.swf",
                  std::shared_ptr<wa::external::PageBridge> page = nullptr) {
    auto dom = std::make_shared<wa::external::HTMLDOM>(debug);
    env = std::make_shared<wa::utils::Environment>(movie, "", "", debug, dom);
    buffer = std::make_shared<wa::core::Buffer>(config, debug);
    gif = std::make_shared<wa::core::GIFRequest>(config, debug, buffer, env);
    auto adGlobals = page ? std::make_shared<wa::external::PageAdGlobals>(debug, page)
                          : std::make_shared<wa::external::PageAdGlobals>(debug);
    tracker = std::make_unique<Tracker>(account, config, debug, env, buffer, gif, adGlobals);
    return *tracker;
  }
  // Waits until the collector holds `hits` requests and their loads have completed.
  void settle(const wat::Collector& collector, std::size_t hits) {
    // Counting requests at the server is not enough: waiting on hasCompleted as well lets the
    // engine see every load finish before the test reads its state. If pumpUntil returns false,
    // the ASSERT fails the test.
    ASSERT_TRUE(wat::pumpUntil(rt.runtime(), [&] {
      const auto& requests = gif->requests();
      return collector.server.requests().size() >= hits &&
             std::all_of(requests.begin(), requests.end(),
                         [](const auto& r) { return r.hasCompleted(); });
    }));
  }
  // A message must match whole, so messages of several lines are given with their line feeds.
  bool said(const std::string& message) const {
    return std::count(debug->messages.begin(), debug->messages.end(), message) > 0;
  }
  // Call these only after engine(), which is where buffer is set.
  const wa::data::UTMA& visitor() { return *buffer->utma(); }
  const wa::data::UTMB& session() { return *buffer->utmb(); }

  // rt is declared first, so it is built before the other members and destroyed after them.
  zt::TestRuntime rt;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wa::utils::Environment> env;
  std::shared_ptr<wa::core::Buffer> buffer;
  std::shared_ptr<wa::core::GIFRequest> gif;
  std::unique_ptr<Tracker> tracker;
};

struct TrackerTest : ::testing::Test {
  // Each test gets its own directory, removed in the destructor; tests that build two EngineRuns
  // reuse it to read stored data.
  std::filesystem::path dir = zt::makeTempDir();
  wat::Collector collector;
  ~TrackerTest() override { std::filesystem::remove_all(dir); }
};

// Draws: visitor identifier, hit identifier of the debug text, hit identifier, request number.
const std::vector<double> kFirstStartDraws = {0.25, 0.5, 0.5, 0.75};

TEST_F(TrackerTest, AFirstStartSendsOnePageViewOfANewVisitor) {
  EngineRun run(dir, collector);
  run.rt.runtime().random().script(kFirstStartDraws);
  Tracker& engine = run.engine();
  EXPECT_TRUE(run.said("info[advanced] create a new utma"));
  // The identifier is not hard-coded. visitorText is rebuilt from it with numberToString, so its
  // text form matches the engine's.
  const double id = run.visitor().sessionId();
  EXPECT_EQ(run.visitor().firstTime(), kStartSeconds);
  EXPECT_EQ(run.visitor().lastTime(), kStartSeconds);
  EXPECT_EQ(run.visitor().currentTime(), kStartSeconds);
  EXPECT_EQ(run.visitor().sessionCount(), 1);
  // Hash 1 stands for no domain, and the app: movie URL has none.
  EXPECT_EQ(run.visitor().domainHash(), 1);
  EXPECT_EQ(run.session().trackCount(), 0);
  EXPECT_EQ(run.session().token(), 10);
  EXPECT_EQ(run.session().lastTime(), kStartSeconds);

  engine.trackPageview("/GameLoaded");
  run.settle(collector, 1);
  const std::string visitorText =
      "1." + rt::es::numberToString(id) + ".1600000000.1600000000." + "1600000000.1";
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_EQ(collector.queries()[0],
            "utmwv=4.3as&utmn=1610612735&utmcs=UTF-8&utmsr=800x480&utmsc=24-bit&utmul=en&utmje=0"
            "&utmfl=15.0%20r0&utmhid=1073741824&utmr=-&utmp=/GameLoaded&utmac=UA-1-2&utmcn=1"
            "&utmcc=__utma%3D" +
                visitorText +
                "%3B%2B__utmz%3D1.1600000000.1.1.utmcsr%3D(direct)%7Cutmccn%3D(direct)%7Cutmcmd%3D("
                "none)%3B");
  // Sending the page view raises the session's track count from 0 to 1.
  EXPECT_EQ(run.session().trackCount(), 1);
  EXPECT_TRUE(run.said("info[-] trackPageview( /GameLoaded )"));
  EXPECT_EQ(engine.getAccount(), "UA-1-2");
  EXPECT_EQ(engine.getVersion(), "4.3as");
}

TEST_F(TrackerTest, ASecondPageViewAndASecondStartKeepTheVisitor) {
  double id;
  {
    // The block ends the first run, destroying its runtime, before the second run opens the same
    // directory.
    EngineRun run(dir, collector);
    run.rt.runtime().random().script(kFirstStartDraws);
    Tracker& engine = run.engine();
    id = run.visitor().sessionId();
    engine.trackPageview("/GameLoaded");
    run.rt.runtime().clock().advanceVirtualTime(60'000);
    engine.trackPageview("/AdLoaded");  // same run: the live session goes on
    run.settle(collector, 2);
    EXPECT_EQ(run.visitor().sessionId(), id);
    EXPECT_EQ(run.visitor().sessionCount(), 1);
    EXPECT_EQ(run.session().trackCount(), 2);
    run.rt.runtime().runExitHooks();  // the store is written at an orderly exit
  }
  // The second run starts one hour later (3,600,000 ms), so currentTime becomes kStartSeconds +
  // 3600. lastTime keeps the first run's time, the session count rises to 2, and the new session
  // starts at 0 tracks.
  EngineRun second(dir, collector, kStartMs + 3'600'000);
  Tracker& engine = second.engine();
  EXPECT_FALSE(second.said("info[advanced] create a new utma"));
  EXPECT_EQ(second.visitor().sessionId(), id);
  EXPECT_EQ(second.visitor().sessionCount(), 2);
  EXPECT_EQ(second.visitor().firstTime(), kStartSeconds);
  EXPECT_EQ(second.visitor().lastTime(), kStartSeconds);
  EXPECT_EQ(second.visitor().currentTime(), kStartSeconds + 3600);
  EXPECT_EQ(second.session().trackCount(), 0);
  engine.trackPageview("/GameLoaded");
  second.settle(collector, 3);
  const std::string third = collector.queries()[2];
  EXPECT_NE(third.find("utmcc=__utma%3D1." + rt::es::numberToString(id) +
                       ".1600000000.1600000000.1600003600.2%3B"),
            std::string::npos)
      << third;
  // A direct visit does not replace the recorded campaign: no new campaign is reported.
  EXPECT_EQ(third.find("&utmcn="), std::string::npos) << third;
}

// A hosting page that shares its advertising values for this domain (hash 1: no domain) sets
// the new visitor's times and identifier, and says so in the debug messages.
TEST_F(TrackerTest, APageSharingItsAdvertisingValuesOverridesTheNewVisitor) {
  EngineRun run(dir, collector);
  // Verbose output is turned on before engine(), because the override messages checked below are
  // written while the Tracker is built.
  run.debug->verbose(true);
  auto page = std::make_shared<wat::FakePage>();
  // waGlobal is set to an object, and the dotted names hold its fields as text. vid holds the
  // identifier and the first time, 777 and 1200000000. sid 1300000000 sets both currentTime and
  // lastTime.
  page->properties["waGlobal"] = rt::Value(rt::Object::make());
  page->properties["waGlobal.dh"] = "1";
  page->properties["waGlobal.sid"] = "1300000000";
  page->properties["waGlobal.vid"] = "777.1200000000";
  run.engine("UA-1-2", "app:/Main.swf", page);
  EXPECT_EQ(run.visitor().currentTime(), 1300000000);
  EXPECT_EQ(run.visitor().lastTime(), 1300000000);
  EXPECT_EQ(run.visitor().sessionId(), 777);
  EXPECT_EQ(run.visitor().firstTime(), 1200000000);
  EXPECT_TRUE(run.said(
      "info[geek] PageAd sid found\nOverride currentTime(1300000000) from PageAd sid(1300000000)"));
  EXPECT_TRUE(run.said(
      "info[geek] PageAd sid found (new visitor)\nOverride lastTime(1300000000) from PageAd "
      "sid(1300000000)"));
  EXPECT_TRUE(
      run.said("info[geek] PageAd vid found (new visitor)\nOverride sessionId(777) from PageAd "
               "vid(777)\nOverride firstTime(1200000000) from PageAd vid(1200000000)"));
}

TEST_F(TrackerTest, EventsAreRateLimitedTenInABurstThenOneEveryFiveSeconds) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  // trackEvent returns true for all twelve, yet only ten reach the collector.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(engine.trackEvent("Game", "Start"));
  run.settle(collector, 10);
  // After five seconds one more event is let through, so only the first of the next two arrives,
  // for eleven in all.
  run.rt.runtime().clock().advanceVirtualTime(5'000);
  engine.trackEvent("Game", "Start", "Level1", 3);
  engine.trackEvent("Game", "Start", "Level1", 3);
  run.settle(collector, 11);
  // Pumping further gives any extra request time to arrive, so the count of eleven below proves
  // none was sent late.
  wat::pumpSome(run.rt.runtime(), 10);
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 11u);
  EXPECT_EQ(queries[0].rfind("utmwv=4.3as&utmn=", 0), 0u);
  EXPECT_NE(queries[0].find("&utmt=event&utme=5(Game*Start)&utmcs=UTF-8&"), std::string::npos)
      << queries[0];
  // Events carry an empty page parameter.
  EXPECT_NE(queries[0].find("&utmp=&"), std::string::npos) << queries[0];
  // The label joins the first group and the value forms a second one: 5(Game*Start*Level1)(3).
  EXPECT_NE(queries[10].find("&utme=5(Game*Start*Level1)(3)&"), std::string::npos);
  // Only sent hits count: the three rate-limited calls do not raise trackCount.
  EXPECT_EQ(run.session().trackCount(), 11);
  EXPECT_TRUE(run.said("info[geek] valid event tracking call\ncategory: Game\naction: Start"));
  EXPECT_TRUE(run.said("info[-] trackEvent( Game, Start, Level1, 3 )"));
}

TEST_F(TrackerTest, InvalidEventsSendNothing) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  // An empty category makes the call return false, with a warning that lists the arguments.
  EXPECT_FALSE(engine.trackEvent("", "Start"));
  EXPECT_TRUE(
      run.said("warning[geek] event tracking call is not valid, failed!\ncategory: "
               "\naction: Start"));
  EXPECT_TRUE(run.said("info[-] trackEvent( , Start )"));
  // A fractional value such as 2.5 fails the call, while an integer value such as 3 is accepted.
  EXPECT_FALSE(engine.trackEvent("Game", "Start", "Level1", 2.5));
  EXPECT_TRUE(run.said("info[-] trackEvent( Game, Start, Level1, 2.5 )"));
  EXPECT_TRUE(engine.trackEvent("Game", "Start", std::nullopt, 3));  // no label: value ignored
  run.settle(collector, 1);
  // Pumping further proves the refused calls sent nothing late: exactly one request arrives.
  wat::pumpSome(run.rt.runtime(), 10);
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_NE(collector.queries()[0].find("&utme=5(Game*Start)&"), std::string::npos);
}

TEST_F(TrackerTest, FiveHundredHitsASessionAndNotOneMore) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  // Of 501 page views, the last one (/p500, since names start at /p0) is not sent, and trackCount
  // stops at 500.
  for (int i = 0; i < 501; ++i) {
    engine.trackPageview("/p" + std::to_string(i));
    if (i < 500) run.settle(collector, i + 1);  // one load at a time is the fastest here
  }
  run.settle(collector, 500);
  // After the last settle, more pumping gives a 501st request the chance to appear before the
  // count is checked.
  wat::pumpSome(run.rt.runtime(), 10);
  EXPECT_EQ(collector.queries().size(), 500u);
  EXPECT_EQ(run.session().trackCount(), 500);
  EXPECT_EQ(collector.queries().back().find("utmp=/p500"), std::string::npos);
}

TEST_F(TrackerTest, ACustomVariableTravelsInTheCookieString) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  // An empty value is only warned about and sends nothing. The first request comes from the next
  // setVar, as a hit of type var.
  engine.setVar("");
  EXPECT_TRUE(run.said("warning[-] setVar \"\" is ignored"));
  engine.setVar("gold member");
  run.settle(collector, 1);
  engine.trackPageview("/GameLoaded");
  run.settle(collector, 2);
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_NE(queries[0].find("&utmt=var&"), std::string::npos) << queries[0];
  for (const auto& q : queries) {
    // The value is encoded twice: the space becomes %20 in the cookie, and that % becomes %25,
    // giving %2520. Every later hit carries it.
    EXPECT_NE(q.find("%2B__utmv%3D1.gold%2520member%3B"), std::string::npos) << q;
  }
  EXPECT_EQ(run.buffer->utmv()->value(), "gold member");
}

TEST_F(TrackerTest, SamplingKeepsOrDropsAVisitorForGood) {
  struct Case {
    double sampleRate;
    double draw;  // decides the visitor identifier
    bool sampled;
  };
  // The draw 0 gives a visitor identifier whose remainder by 10000 is 2672.
  for (const Case& c : {Case{0.25, 0.0, false}, Case{0.27, 0.0, true}, Case{NAN, 0.0, false}}) {
    SCOPED_TRACE(c.sampleRate);
    // Each case uses its own directory and collector, so a visitor stored in one case cannot reach
    // the next.
    std::filesystem::path own = zt::makeTempDir();
    wat::Collector sink;
    EngineRun run(own, sink);
    run.rt.runtime().random().script({c.draw});
    Tracker& engine = run.engine();
    engine.setSampleRate(c.sampleRate);
    const double remainder = std::fmod(run.visitor().sessionId(), 10000);
    // This guards the premise of the table: if the draw gave another remainder, the cases would
    // prove nothing.
    ASSERT_EQ(remainder, 2672);
    engine.trackPageview("/GameLoaded");
    engine.trackEvent("Game", "Start");
    if (c.sampled) {
      run.settle(sink, 2);
      EXPECT_NE(sink.queries()[0].find("&utmsp=27"), std::string::npos) << sink.queries()[0];
    }
    // In the dropped cases this pumping gives any request the chance to arrive, so a count of zero
    // is meaningful.
    wat::pumpSome(run.rt.runtime(), 10);
    EXPECT_EQ(sink.queries().size(), c.sampled ? 2u : 0u);
    std::filesystem::remove_all(own);
  }
}

TEST_F(TrackerTest, ANegativeSampleRateIsIgnored) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  engine.setSampleRate(0.5);
  // The negative value is refused with a warning, and the earlier 0.5 stays in the configuration.
  engine.setSampleRate(-1);
  EXPECT_TRUE(run.said("warning[-] sample rate can not be negative, ignoring value."));
  EXPECT_EQ(run.config->sampleRate(), 0.5);
  EXPECT_TRUE(run.said("info[-] setSampleRate( 0.5 )"));
}

TEST_F(TrackerTest, AnInvalidAccountIsRefused) {
  // The check is exact and case-sensitive. A lower-case prefix, a trailing blank or another prefix
  // throws invalid_argument with the message, and the same text is logged as a warning. UA--
  // passes because the number parts may be empty.
  for (const char* account : {"ua-1-2", "UA-1-2 ", "XX-1-2"}) {
    EngineRun run(dir, collector);
    std::string message = std::string("Account \"") + account + "\" is not valid.";
    try {
      run.engine(account);
      ADD_FAILURE() << account;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), message);
    }
    EXPECT_TRUE(run.said("warning[-] " + message));
  }
  EngineRun run(dir, collector);
  EXPECT_NO_THROW(run.engine("UA--"));
}

TEST_F(TrackerTest, AnEventWithoutTrackingAllowedAtSetUpSendsWithoutBrowserVariables) {
  {
    EngineRun run(dir, collector);
    run.engine().trackPageview("/GameLoaded");
    run.settle(collector, 1);
    // The first run stores a visitor, so the second run starts with a known one.
    run.rt.runtime().runExitHooks();
  }
  EngineRun run(dir, collector);
  // Set before engine(), so the Tracker is built with local tracking disallowed.
  run.config->allowLocalTracking = false;
  Tracker& engine = run.engine();
  engine.trackPageview("/GameLoaded");
  EXPECT_TRUE(run.said("warning[-] trackPageview( /GameLoaded ) failed"));
  // Events do not ask whether tracking is allowed; the known visitor is in the sample.
  EXPECT_TRUE(engine.trackEvent("Game", "Start"));
  run.settle(collector, 2);
  const std::string event = collector.queries()[1];
  EXPECT_NE(event.find("&utme=5(Game*Start)&"), std::string::npos) << event;
  // The event lacks utmcs and utmcn, which the page view in the first test carried.
  EXPECT_EQ(event.find("&utmcs="), std::string::npos) << event;
  EXPECT_EQ(event.find("&utmcn="), std::string::npos) << event;
}

TEST_F(TrackerTest, AfterResetSessionTheNextHitBeginsAVisitAtTheSetUpTime) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  engine.trackPageview("/a");
  run.rt.runtime().clock().advanceVirtualTime(120'000);
  // resetSession removes the session record. Then the next page view starts visit 2, yet
  // currentTime stays kStartSeconds even though 120 s have passed.
  engine.resetSession();
  EXPECT_FALSE(run.buffer->hasUTMB());
  engine.trackPageview("/b");
  EXPECT_EQ(run.visitor().sessionCount(), 2);
  EXPECT_EQ(run.visitor().currentTime(), kStartSeconds);
  EXPECT_EQ(run.session().trackCount(), 1);

  // The idle timer's end of session recreates both records: no new visit.
  run.buffer->resetCurrentSession();
  // Asking the buffer for utmb and utmc recreates both records, so /c runs in a fresh session with
  // 1 track and does not count as a new visit.
  run.buffer->utmb();
  run.buffer->utmc();
  engine.trackPageview("/c");
  EXPECT_EQ(run.visitor().sessionCount(), 2);
  EXPECT_EQ(run.session().trackCount(), 1);
  EXPECT_EQ(run.session().token(), 10);
  // Waiting for all three loads lets every request reach the collector and complete before the run
  // is destroyed.
  run.settle(collector, 3);
}

TEST_F(TrackerTest, SettingOperationsWriteTheConfigurationAndReport) {
  EngineRun run(dir, collector);
  Tracker& engine = run.engine();
  engine.setAllowHash(false);
  engine.setCampNameKey("cn");
  engine.setSessionTimeout(60);
  engine.setLocalRemoteServerMode();
  engine.setDomainName("example.com");
  engine.link("http://x", true);
  engine.addTrans("1", "a", 2.5, 0, 1, "c", "s", "n");
  run.debug->mode("geek");
  engine.setCampTermKey("kw");
  EXPECT_FALSE(run.config->allowDomainHash);
  EXPECT_EQ(run.config->campaignKey.UCCN, "cn");
  EXPECT_EQ(run.config->sessionTimeout, 60);
  // After setLocalRemoteServerMode, getServiceMode returns the address of the static both mode and
  // logs the call.
  EXPECT_EQ(engine.getServiceMode(), &wa::core::ServerOperationMode::both);
  EXPECT_EQ(run.config->domainName, "example.com");
  for (const char* message : {
           "info[-] setAllowHash( false )",
           "info[-] setCampNameKey( cn )",
           "info[-] setSessionTimeout( 60 )",
           "info[-] setLocalRemoteServerMode()",
           "info[-] setDomainName( example.com )",
           "warning[-] link( http://x, true ) not implemented",
           "warning[-] addTrans( 1, a, 2.5, 0, 1, c, s, n ) not implemented",
           "info[-] setCampTermKey( kw ) [UCTR]",
           "info[-] getServiceMode()",
       }) {
    EXPECT_TRUE(run.said(message)) << message;
  }
  // The returned tracker takes the action alone; the name Menu is sent as the category, as the
  // EventTracker test shows.
  auto events = engine.createEventTracker("Menu");
  EXPECT_TRUE(run.said("info[-] createEventTracker( Menu )"));
  EXPECT_TRUE(events->trackEvent("Open"));
}

}  // namespace
