/*
 * Exercises GIFRequest, which builds tracking hits from the buffer's cookie data and page
 * variables and sends them as image requests to a local Collector. The fixture sets up a clock
 * that moves only when a test advances it, a configuration that points at the collector, and a
 * debug configuration holding a recording layout. It also sets the session's hit count, token
 * count and last time, which the sender reads and updates. A test builds a sender, calls send, and
 * then waits in settle until the collector has the hits and every counted request has ended. A
 * request has ended once it shows a success alert or a "Gif Request #" message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analytics/core/GIFRequest.h"
#include "runtime/es/Text.h"
#include "runtime/net/NetSettings.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Collector.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::core::GIFRequest;
using wa::core::ServerOperationMode;

// The same instant as kVisitSeconds, in milliseconds: 1577880000 × 1000.
constexpr double kWallMs = 1577880000000.0;  // virtual wall clock at start
constexpr double kVisitSeconds = 1577880000;

struct GIFRequestTest : ::testing::Test {
  GIFRequestTest() {
    // Waiting for the network runs ticks: time moves only when a test moves it.
    rt.runtime().clock().useVirtualTime(rt::VirtualTimeOptions{.advancePerTick = false});
    rt.runtime().clock().advanceVirtualTime(1000);  // a request done at 0 ms looks unfinished
    rt.runtime().clock().setVirtualWallClock(kWallMs);
    config->remoteGIFpath = collector.url();
    debug->layout = layout;
    // Each test starts with no hits counted, a full bucket of 10 tokens, and the last refill at
    // the visit's start in seconds.
    session()->trackCount(0);
    session()->token(10);
    session()->lastTime(kVisitSeconds);
  }
  std::shared_ptr<wa::utils::Environment> environment(const std::string& url = "app:/Main.swf") {
    auto dom = std::make_shared<wa::external::HTMLDOM>(debug);
    return std::make_shared<wa::utils::Environment>(url, "", "", debug, dom);
  }
  // Each call replaces gif, so the earlier sender and its request list are dropped.
  GIFRequest& sender(const std::string& url = "app:/Main.swf") {
    gif = std::make_unique<GIFRequest>(config, debug, buffer, environment(url));
    return *gif;
  }
  const std::shared_ptr<wa::data::UTMB>& session() { return buffer->utmb(); }
  // Waits until the collector got n hits in all and the sender heard of each.
  void settle(std::size_t hits) {
    ASSERT_TRUE(wat::pumpUntil(rt.runtime(), [&] {
      // Both conditions are needed: a hit can reach the collector before the sender's completion
      // handler runs.
      return collector.server.requests().size() >= hits && ended() >= gif->count();
    }));
    // A few more ticks let any late callbacks run before the test checks messages.
    wat::pumpSome(rt.runtime(), 5);
  }
  int ended() const {
    int n = 0;
    for (const auto& c : layout->calls) n += c.rfind("createSuccessAlert", 0) == 0;
    for (const auto& m : debug->messages) {
      // Matches both the "sent" info and the "failed" warning, so successes and failures both
      // count as ended.
      n += m.find("] Gif Request #") != std::string::npos;
    }
    return n;
  }
  std::size_t said(const std::string& text) const {
    return std::count(debug->messages.begin(), debug->messages.end(), text);
  }

  zt::TestRuntime rt;
  wat::Collector collector;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wat::RecordingLayout> layout = std::make_shared<wat::RecordingLayout>();
  std::shared_ptr<wa::core::Buffer> buffer =
      std::make_shared<wa::core::Buffer>(config, debug, true);
  std::unique_ptr<GIFRequest> gif;
};

wa::utils::Variables pageVariables() {
  wa::utils::Variables v;
  v.URIencode = true;
  for (const char* name : {"utmp", "utmcn", "utmr", "utmhid", "utmul", "utmfl", "utmcs"}) {
    // The utmfl value holds a blank, to show where the runtime's own escaping applies.
    v.set(name, rt::Value(std::string(name) == "utmfl" ? "15.0 r0" : "x"));
  }
  return v;
}

TEST_F(GIFRequestTest, ARemoteHitCarriesItsQueryInTheFixedOrder) {
  // A scripted random value of 0.5 gives utmn = 0.5 × 2^31 = 1073741824.
  rt.runtime().random().script({0.5});
  buffer->utma()->domainHash(1);
  buffer->utma()->sessionId(42);
  buffer->utma()->firstTime(kVisitSeconds);
  buffer->utma()->lastTime(kVisitSeconds);
  buffer->utma()->currentTime(kVisitSeconds);
  buffer->utma()->sessionCount(1);
  sender().send("UA-1-2", pageVariables());
  settle(1);

  ASSERT_EQ(collector.queries().size(), 1u);
  // Values go as built (no encoding of their own); the runtime escapes the blank.
  EXPECT_EQ(collector.queries()[0],
            "utmwv=4.3as&utmn=1073741824&utmcs=x&utmul=x&utmfl=15.0%20r0&utmhid=x&utmr=x&utmp=x"
            "&utmac=UA-1-2&utmcn=x&utmcc=__utma%3D1.42.1577880000.1577880000.1577880000.1%3B");
  // The page view is counted against the session but takes no token.
  EXPECT_EQ(session()->trackCount(), 1);
  EXPECT_EQ(session()->token(), 10);  // a page view spends no token
  ASSERT_EQ(gif->requests().size(), 1u);
  EXPECT_TRUE(gif->requests()[0].hasCompleted());
  EXPECT_EQ(said("info[-] Gif Request #0 sent"), 1u);
  EXPECT_EQ(gif->utmac(), "UA-1-2");
}

TEST_F(GIFRequestTest, TheCookieStringHoldsVisitorCampaignAndCustomVariable) {
  sender();
  // Nothing is set yet, so there is no cookie string at all. Once any field is set, each unset
  // field shows as "-".
  EXPECT_EQ(gif->utmcc(), "");
  buffer->utma()->sessionId(5);
  EXPECT_EQ(gif->utmcc(), "__utma=-.5.-.-.-.-;");
  buffer->utmz()->campaignTracking("utmcsr=(direct)");
  buffer->utmv()->value("my value");
  EXPECT_EQ(gif->utmcc(),
            "__utma=-.5.-.-.-.-;+__utmz=-.-.-.-.utmcsr=(direct);+__utmv=-.my%20value;");
  // The parts are joined by "+", and the value's own %20 is encoded again to %2520 when the whole
  // string is escaped.
  EXPECT_EQ(rt::es::encodeURIComponent(gif->utmcc()),
            "__utma%3D-.5.-.-.-.-%3B%2B__utmz%3D-.-.-.-.utmcsr%3D(direct)%3B%2B__utmv%3D-.my%2520"
            "value%3B");
}

TEST_F(GIFRequestTest, TheSessionLimitDropsHitsUnlessForced) {
  sender();
  // The limit is 500 hits per session: this send reaches it, and unforced hits after it are
  // dropped, events and page views alike.
  session()->trackCount(499);
  gif->send("UA-1-2");
  EXPECT_EQ(session()->trackCount(), 500);
  gif->send("UA-1-2");  // the 501st
  gif->send("UA-1-2", std::nullopt, false, true);
  EXPECT_EQ(session()->trackCount(), 500);
  EXPECT_EQ(session()->token(), 10);
  // A forced hit passes the limit, so the count goes past 500. Only the 500th hit and this one
  // reach the collector.
  gif->send("UA-1-2", std::nullopt, true, true);  // forced: no token taken
  EXPECT_EQ(session()->trackCount(), 501);
  EXPECT_EQ(session()->token(), 10);
  settle(2);
  EXPECT_EQ(collector.queries().size(), 2u);

  // Once the count is not a number, the limit check fails and the hit is neither counted nor sent.
  session()->trackCount(NAN);  // a count that is not a number fails the test
  gif->send("UA-1-2");
  EXPECT_EQ(gif->count(), 2);
}

TEST_F(GIFRequestTest, EventsSpendTokensThatComeBackOneEveryFiveSeconds) {
  sender();
  // Only 10 of the 12 events pass. The bucket starts full, and the first refill finds a huge gap
  // between the wall clock and the visit seconds, so it stays at 10.
  for (int i = 0; i < 12; ++i) gif->send("UA-1-2", std::nullopt, false, true);
  // The first refill compares milliseconds with the visit's seconds: the bucket fills up.
  EXPECT_EQ(session()->trackCount(), 10);
  EXPECT_EQ(session()->token(), 0);
  EXPECT_EQ(session()->lastTime(), kWallMs);

  // After 4999 ms no whole token has come back, and the last time is kept so the partial time is
  // not lost.
  rt.runtime().clock().advanceVirtualTime(4'999);
  gif->send("UA-1-2", std::nullopt, false, true);
  EXPECT_EQ(session()->trackCount(), 10);
  EXPECT_EQ(session()->lastTime(), kWallMs);  // fractions keep adding up
  rt.runtime().clock().advanceVirtualTime(1);
  // At 5000 ms one token returns, so only the first of these two events passes and the last time
  // moves on by 5000 ms.
  gif->send("UA-1-2", std::nullopt, false, true);
  gif->send("UA-1-2", std::nullopt, false, true);
  EXPECT_EQ(session()->trackCount(), 11);
  EXPECT_EQ(session()->lastTime(), kWallMs + 5'000);

  gif->send("UA-1-2");  // page views pass without tokens
  EXPECT_EQ(session()->trackCount(), 12);
  // 600 s would be worth 120 tokens, but the bucket is capped at 10.
  rt.runtime().clock().advanceVirtualTime(600'000);  // never more than the bucket holds
  gif->updateToken();
  EXPECT_EQ(session()->token(), 10);
  settle(12);
  EXPECT_EQ(collector.queries().size(), 12u);
}

TEST_F(GIFRequestTest, SampleRateAndHostNameAreAddedWhenTheyMatter) {
  // A rate of 0.25 is sent as utmsp=25, while a rate of 1 leaves the parameter out.
  config->sampleRate(0.25);
  sender("http://www.example.com/game/movie.swf").send("UA-1-2");
  settle(1);  // requests in flight together may arrive in any order
  config->sampleRate(1);
  gif->send("UA-1-2");
  settle(2);
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_NE(queries[0].find("&utmhn=www.example.com&"), std::string::npos) << queries[0];
  EXPECT_NE(queries[0].find("&utmsp=25"), std::string::npos) << queries[0];
  EXPECT_EQ(queries[1].find("utmsp"), std::string::npos);

  // On the device the domain name is empty: no host.
  sender().send("UA-1-2");
  settle(3);
  EXPECT_EQ(collector.queries()[2].find("utmhn"), std::string::npos);
}

TEST_F(GIFRequestTest, BothServerModesSendLocallyWithoutAccountThenRemotely) {
  // In both mode, the local hit goes to __utm.gif in the movie's own directory, without account or
  // cookies, and then the remote hit goes out.
  collector.server.serve("/dir/__utm.gif", wat::collectionImage(), "image/gif");
  config->serverMode = &ServerOperationMode::both;
  config->remoteGIFpath = collector.url("/remote/__utm.gif");
  collector.server.serve("/remote/__utm.gif", wat::collectionImage(), "image/gif");
  buffer->utma()->sessionId(5);
  sender(collector.url("/dir/movie.swf")).send("UA-1-2", pageVariables());
  // The hit pair counts once against the session.
  EXPECT_EQ(session()->trackCount(), 1);
  settle(2);
  auto local = collector.queries("/dir/__utm.gif");
  auto remote = collector.queries("/remote/__utm.gif");
  ASSERT_EQ(local.size(), 1u);
  ASSERT_EQ(remote.size(), 1u);
  EXPECT_EQ(local[0].find("utmac"), std::string::npos);
  EXPECT_EQ(local[0].find("utmcc"), std::string::npos);
  EXPECT_NE(remote[0].find("&utmac=UA-1-2&"), std::string::npos);
  EXPECT_NE(remote[0].find("&utmcc=__utma%3D"), std::string::npos);
  // The first recorded request is the local one.
  EXPECT_EQ(gif->requests()[0].request.url.rfind(collector.url("/dir/__utm.gif?"), 0), 0u);

  // Local only, with a full address as the local path.
  config->serverMode = &ServerOperationMode::local;
  // In local mode, a full address given as the local path is used as it stands, and no remote hit
  // is sent.
  config->localGIFpath = collector.url("/dir/__utm.gif");
  gif->send("UA-1-2");
  settle(3);
  EXPECT_EQ(collector.queries("/dir/__utm.gif").size(), 2u);
  EXPECT_EQ(collector.queries("/remote/__utm.gif").size(), 1u);
}

TEST_F(GIFRequestTest, AFailingCollectorGivesOneMessageAndNoRetry) {
  // A short total timeout lets the stalled request end as a failure within the test.
  rt::netSettings().totalTimeoutMs = 300;
  collector.server.serve("/missing/__utm.gif", "no", "text/plain", 404);
  collector.server.stall("/slow/__utm.gif");
  collector.server.cutShort("/short/__utm.gif", "GIF8", 400);
  const std::pair<const char*, std::string> cases[] = {
      {"refused", "http://127.0.0.1:" + std::to_string(zt::unusedPort()) + "/__utm.gif"},
      {"not found", collector.url("/missing/__utm.gif")},
      {"time-out", collector.url("/slow/__utm.gif")},
      {"cut short", collector.url("/short/__utm.gif")},
      {"malformed address", "http://[::1/__utm.gif"},
  };
  int number = 0;
  for (const auto& [what, url] : cases) {
    SCOPED_TRACE(what);
    config->remoteGIFpath = url;
    // One sender serves all the cases, so the request number in the message rises across them.
    if (!gif) sender();
    debug->messages.clear();
    gif->send("UA-1-2");
    ASSERT_TRUE(wat::pumpUntil(rt.runtime(), [&] { return ended() > 0; }));
    wat::pumpSome(rt.runtime(), 20);
    EXPECT_EQ(debug->messages, std::vector<std::string>{"warning[-] Gif Request #" +
                                                        std::to_string(number) + " failed"});
    EXPECT_FALSE(gif->requests().back().hasCompleted());
    ++number;
  }
  // Each failing address was requested only once, which shows the sender did not retry.
  for (const char* path : {"/missing/__utm.gif", "/short/__utm.gif"}) {
    EXPECT_EQ(collector.server.requestCount(path), 1u) << path;
  }
}

// Only the answer's status matters: its body, a picture or not, is never decoded.
TEST_F(GIFRequestTest, AnyAnswerWithASuccessStatusCompletesTheHit) {
  collector.server.serve("/text/__utm.gif", "<html>", "text/html");
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0", 24);
  // The large body has a PNG header and an image content type, but it is still only the status
  // that is judged.
  collector.server.serve("/huge/__utm.gif", png + std::string(60000, '\x55'), "image/png");
  for (const char* path : {"/text/__utm.gif", "/huge/__utm.gif"}) {
    SCOPED_TRACE(path);
    config->remoteGIFpath = collector.url(path);
    if (!gif) sender();
    gif->send("UA-1-2");
    ASSERT_TRUE(
        wat::pumpUntil(rt.runtime(), [&] { return gif->requests().back().hasCompleted(); }));
  }
  for (const auto& m : debug->messages) EXPECT_EQ(m.find("failed"), std::string::npos) << m;
}

TEST_F(GIFRequestTest, DebugOutputOfCompletionsAndFailures) {
  debug->GIFRequests = true;
  debug->mode("advanced");
  sender().send("UA-1-2");
  config->remoteGIFpath = "http://127.0.0.1:" + std::to_string(zt::unusedPort()) + "/__utm.gif";
  gif->send("UA-1-2");
  ASSERT_TRUE(wat::pumpUntil(rt.runtime(), [&] { return layout->calls.size() >= 2; }));
  // The two alerts can arrive in either order, and sorting puts the failure alert before the
  // success alert.
  std::sort(layout->calls.begin(), layout->calls.end());
  EXPECT_EQ(layout->calls[0], "createFailureAlert:Gif Request #1 failed \"" +
                                  config->remoteGIFpath + "\" does not exists or is unreachable");
  EXPECT_EQ(layout->calls[1],
            "createSuccessAlert:Gif Request #0 sent to \"" + collector.url() + "\"");
}

TEST_F(GIFRequestTest, AnActiveDebugLayerInterceptsRequestsUntilConfirmed) {
  debug->GIFRequests = true;
  debug->active(true);
  // With the layer active, each hit becomes a confirmation alert and is not sent or counted. The
  // alert text depends on the mode: in the default mode it names no address, in advanced mode it
  // shows the shortened collector address, and in geek mode it shows the full query.
  sender().send("UA-1-2");
  debug->mode("advanced");
  gif->send("UA-1-2");
  debug->mode("geek");
  gif->send("UA-1-2");
  EXPECT_EQ(gif->count(), 0);
  EXPECT_EQ(gif->alertCount(), 3);
  std::vector<std::string> alerts;
  for (const auto& c : layout->calls) {
    if (c.rfind("createGIFRequestAlert:", 0) == 0) alerts.push_back(c.substr(22));
  }
  ASSERT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[0], "Send remote Gif Request #0 ?");
  EXPECT_EQ(alerts[1], "Send Gif Request #1:\n" + GIFRequest::shortenURL(collector.url()) + " ?");
  EXPECT_EQ(alerts[2].rfind("Gif Request #2:\n" + collector.url() + "?utmwv=4.3as&utmn=", 0), 0u);
  wat::pumpSome(rt.runtime(), 20);
  EXPECT_TRUE(collector.queries().empty());

  // Calling sendRequest sends the given request directly, which the collector then records.
  gif->sendRequest(rt::URLRequest(collector.url() + "?confirmed=1"));
  settle(1);
  EXPECT_EQ(collector.queries(), std::vector<std::string>{"confirmed=1"});
}

TEST_F(GIFRequestTest, ALoadEndingAfterItsSenderIsGoneIsDropped) {
  sender().send("UA-1-2");
  // The hit still reaches the collector, but its completion produces no message from the gone
  // sender.
  gif.reset();  // a promotion tracker dropped while its hit is in flight
  ASSERT_TRUE(wat::pumpUntil(rt.runtime(), [&] { return collector.queries().size() == 1; }));
  wat::pumpSome(rt.runtime(), 20);
  EXPECT_TRUE(debug->messages.empty());
}

TEST(GIFRequestShortenURL, KeepsTheLastPiecesWithinSixtyCharacters) {
  const std::string sixty = "http://a.example/" + std::string(43, 'x');
  ASSERT_EQ(sixty.size(), 60u);
  EXPECT_EQ(GIFRequest::shortenURL(sixty), sixty);
  // Leading slash-separated pieces are dropped and replaced by "../" until the rest fits. Here the
  // 61-character address loses only "http:", which leaves the doubled slash.
  EXPECT_EQ(GIFRequest::shortenURL(sixty + "y"), "..//a.example/" + std::string(43, 'x') + "y");
  const std::string deep = "http://collect.example.com/some/long/path/to/the/collection/__utm.gif";
  // Whole pieces go: the result can be much shorter than 60 characters.
  EXPECT_EQ(GIFRequest::shortenURL(deep), "../some/long/path/to/the/collection/__utm.gif");
  // Even the last piece was too long.
  EXPECT_EQ(GIFRequest::shortenURL("http://h/" + std::string(70, 'z')), "../");
}

TEST(RequestObjectTest, TimesARequestOnTheRuntimeClock) {
  zt::TestRuntime rt;
  rt.runtime().clock().useVirtualTime();
  rt.runtime().clock().advanceVirtualTime(100);
  // The request is timed from its creation at 100 ms. Its duration reads 0 until complete is
  // called at 125 ms, after which it reads 25.
  wa::core::RequestObject request(rt::URLRequest("http://h/x"));
  EXPECT_FALSE(request.hasCompleted());
  EXPECT_EQ(request.duration(), 0);
  rt.runtime().clock().advanceVirtualTime(25);
  request.complete();
  EXPECT_EQ(request.duration(), 25);
  EXPECT_EQ(request.toString(), "{ duration: 25ms, url: http://h/x }");
}

}  // namespace
