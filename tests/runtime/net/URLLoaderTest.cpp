/*
 * Exercises URLLoader against a loopback HTTP server inside a TestRuntime. Each test starts loads,
 * then drives the runtime's arrival step with pumpUntil or pumpSome until its EventLog shows an
 * end, and checks the events, the loaded data and what the server recorded. Listeners are never
 * called inside load itself: results arrive from deliverArrivals or, at the program's end, from
 * HttpClient::settle. Tests that change netSettings do so before their loads start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/core/TaskQueue.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/URLLoader.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using zt::EventLog;

TEST(URLLoader, LoadsATextAndCompletesBetweenTicksNeverInsideLoad) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/prod/appPromotion/ad_ratio.txt", "3\n");
  EventLog log;
  auto loader = zt::watchedTextLoader(log);

  loader->load(rt::URLRequest(server.url("/prod/appPromotion/ad_ratio.txt")));
  // Nothing may be dispatched synchronously, even though the server is local: the completion has
  // to wait for an arrival step.
  EXPECT_TRUE(log.types.empty());
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  // The extra arrival steps show that no second complete or stray event follows the first.
  zt::pumpSome(rt.runtime());

  EXPECT_EQ(1u, log.count("complete"));
  EXPECT_EQ(0u, log.count("ioError"));
  EXPECT_EQ("complete", log.types.back());
  EXPECT_EQ("3\n", loader->data());
  // "3\n" is two bytes, so bytesLoaded is 2 and the newline is kept in data.
  EXPECT_EQ(2, loader->bytesLoaded());
  ASSERT_EQ(1u, server.requests().size());
  EXPECT_EQ("GET", server.requests()[0].method);
}

// A text load carries a small file: past 1 MB its answer is refused.
TEST(URLLoader, ATextPastOneMegabyteFails) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  // One byte over 1 << 20 = 1048576, the limit the error text names.
  server.serve("/ad_ratio.txt", std::string((1 << 20) + 1, '7'));
  EventLog log;
  auto loader = zt::watchedTextLoader(log);
  loader->load(rt::URLRequest(server.url("/ad_ratio.txt")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  EXPECT_EQ(log.types.back(), "ioError");
  EXPECT_NE(log.lastError.find("larger than 1048576 bytes"), std::string::npos) << log.lastError;
  EXPECT_TRUE(loader->data().empty());
}

TEST(URLLoader, EveryFailureEndsInOneIOErrorEvent) {
  zt::TestRuntime rt;
  // A 300 ms total time-out lets the stalled "/slow" case fail quickly, and a 1000-byte text cap
  // makes the 5000-byte "/big" answer the too-large case.
  rt::netSettings().totalTimeoutMs = 300;
  rt::netSettings().maxTextBytes = 1000;
  zt::LoopbackServer server;
  // This server answers with a line that is not an HTTP status line, for the garbage case.
  zt::RawReplyServer garbage("this is not HTTP\r\n\r\n");
  server.serve("/missing", "not here", "text/plain", 404);
  server.serve("/broken", "oops", "text/plain", 500);
  server.stall("/slow");
  server.cutShort("/cut", "only half", 5000);
  server.serve("/big", std::string(5000, 'x'));
  // A redirect to itself never ends. "/to-file" sends the client to a non-web scheme, which has to
  // fail like a bad address given directly.
  server.redirect("/loop", "/loop");
  server.redirect("/to-file", "file:///etc/passwd");
  const std::pair<const char*, std::string> cases[] = {
      {"not found", server.url("/missing")},
      {"server error", server.url("/broken")},
      {"refused", "http://127.0.0.1:" + std::to_string(zt::unusedPort()) + "/x"},
      {"time-out", server.url("/slow")},
      {"cut short", server.url("/cut")},
      {"too large", server.url("/big")},
      {"garbage", garbage.url("/x")},
      {"endless redirects", server.url("/loop")},
      {"redirect to a file", server.url("/to-file")},
      {"file scheme", "file:///etc/passwd"},
      {"ftp scheme", "ftp://127.0.0.1/x"},
      {"no scheme", "ad_ratio.txt"},
      {"empty", ""},
  };
  // Every case gets a fresh loader and log but shares the runtime, so the settings set above hold
  // for all of them.
  for (const auto& [what, url] : cases) {
    SCOPED_TRACE(what);
    EventLog log;
    auto loader = zt::watchedTextLoader(log);
    loader->load(rt::URLRequest(url));
    // Failures known at once, such as a bad scheme or an empty address, must not be reported
    // inside load either.
    EXPECT_TRUE(log.types.empty());
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    zt::pumpSome(rt.runtime(), 5);
    // Exactly one ioError and no complete: no failure is reported twice, or also as a success.
    EXPECT_EQ(1u, log.count("ioError"));
    EXPECT_EQ(0u, log.count("complete"));
    // Every failure text carries this same error code, whatever the cause.
    EXPECT_NE(std::string::npos, log.lastError.find("Error #2032")) << log.lastError;
  }
}

TEST(URLLoader, FollowsARedirect) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.redirect("/old", "/new");
  server.serve("/new", "moved here");
  EventLog log;
  auto loader = zt::watchedTextLoader(log);
  loader->load(rt::URLRequest(server.url("/old")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  EXPECT_EQ(1u, log.count("complete"));
  EXPECT_EQ("moved here", loader->data());
  // The new path was fetched exactly once, reached only through the redirect from "/old".
  EXPECT_EQ(1u, server.requestCount("/new"));
}

TEST(URLLoader, ManyLoadsRunAtOnce) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  constexpr int kLoads = 24;
  // Sized up front and never grown: each listener keeps a reference to its EventLog, so a
  // reallocation would leave those references dangling.
  std::vector<EventLog> logs(kLoads);
  std::vector<std::shared_ptr<rt::URLLoader>> loaders;
  for (int i = 0; i < kLoads; ++i) {
    server.serve("/file" + std::to_string(i), "body " + std::to_string(i));
    loaders.push_back(zt::watchedTextLoader(logs[i]));
    loaders.back()->load(rt::URLRequest(server.url("/file" + std::to_string(i))));
  }
  // All 24 loads are started before any arrival step runs, so they are in flight together.
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] {
    for (const auto& l : logs)
      if (!l.ended()) return false;
    return true;
  }));
  for (int i = 0; i < kLoads; ++i) {
    EXPECT_EQ(1u, logs[i].count("complete")) << i;
    EXPECT_EQ("body " + std::to_string(i), loaders[i]->data());
  }
}

TEST(URLLoader, TheRequestTargetIsNormalised) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.handle("/a b", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok", "text/plain");
  });
  EventLog log;
  auto loader = zt::watchedTextLoader(log);
  // A raw space and a non-ASCII letter get escaped; an existing escape is left alone.
  loader->load(rt::URLRequest(server.url("/a b?q=x y&r=%41&s=\u00e9|")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  ASSERT_EQ(1u, server.requests().size());
  // "/a b" reaches the handler as "/a%20b". The é is escaped as its UTF-8 bytes C3 A9, "|" becomes
  // %7C, and the existing %41 passes through unchanged.
  EXPECT_EQ("/a%20b?q=x%20y&r=%41&s=%C3%A9%7C", server.requests()[0].target);
}

TEST(URLLoader, PostSendsTheBodyAndGetAppendsData) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/hit", "ok");
  EventLog postLog, getLog;
  auto post = zt::watchedTextLoader(postLog);
  rt::URLRequest postRequest(server.url("/hit"));
  postRequest.method = rt::URLRequestMethod::POST;
  postRequest.data = "a=1&b=2";
  post->load(postRequest);
  auto get = zt::watchedTextLoader(getLog);
  rt::URLRequest getRequest(server.url("/hit?x=1"));
  // On a GET, data is joined to the query that is already there with "&", giving "/hit?x=1&y=2".
  getRequest.data = "y=2";
  get->load(getRequest);
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return postLog.ended() && getLog.ended(); }));
  auto requests = server.requests();
  ASSERT_EQ(2u, requests.size());
  // The two requests may reach the server in either order, so each one is checked by its method.
  for (const auto& r : requests) {
    if (r.method == "POST") {
      EXPECT_EQ("a=1&b=2", r.body);
    } else {
      EXPECT_EQ("/hit?x=1&y=2", r.target);
    }
  }
}

TEST(URLLoader, CloseAndANewLoadDropTheEarlierOne) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/first", "first");
  server.serve("/second", "second");
  EventLog log;
  auto loader = zt::watchedTextLoader(log);
  loader->load(rt::URLRequest(server.url("/first")));
  // The second load replaces the first before any tick, so only one complete arrives, and it is
  // for "/second".
  loader->load(rt::URLRequest(server.url("/second")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  zt::pumpSome(rt.runtime());
  EXPECT_EQ(1u, log.count("complete"));
  EXPECT_EQ("second", loader->data());

  loader->load(rt::URLRequest(server.url("/first")));
  // Closed before any tick: a hundred arrival steps must bring no new complete.
  loader->close();
  zt::pumpSome(rt.runtime(), 100);
  EXPECT_EQ(1u, log.count("complete"));
}

TEST(URLLoader, ALoaderNobodyHoldsStillFinishes) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/x", "kept");
  EventLog log;
  std::weak_ptr<rt::URLLoader> weak;
  {
    auto loader = zt::watchedTextLoader(log);
    loader->load(rt::URLRequest(server.url("/x")));
    weak = loader;
  }
  // Once the scope has ended, the in-flight load keeps the loader alive so that it can finish.
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  EXPECT_EQ(1u, log.count("complete"));
  zt::pumpSome(rt.runtime(), 3);
  EXPECT_TRUE(weak.expired());  // released once done
}

// The program's end settles the loads in flight with no tick to follow: their results are
// delivered by the settling itself, a load past its budget fails, and nothing else queued runs.
TEST(URLLoader, TheEndsSettlingDeliversWhatItSettles) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad_ratio.txt", "3\n");
  server.serve("/missing", "not here", "text/plain", 404);
  server.stall("/slow");
  EventLog found, missing, slow;
  auto ok = zt::watchedTextLoader(found);
  ok->load(rt::URLRequest(server.url("/ad_ratio.txt")));
  auto notFound = zt::watchedTextLoader(missing);
  notFound->load(rt::URLRequest(server.url("/missing")));
  auto stalled = zt::watchedTextLoader(slow);
  stalled->load(rt::URLRequest(server.url("/slow")));
  bool otherRan = false;
  // A task queued for between ticks, which settle must not run.
  rt::postBetweenTicks([&] { otherRan = true; });

  auto& http = rt::net::HttpClient::current();
  // settle waits up to 300 ms. The found and missing loads end normally, and the stalled one fails
  // when the budget runs out.
  http.settle(std::chrono::milliseconds(300));
  EXPECT_EQ(http.inFlight(), 0u);
  EXPECT_EQ(found.count("complete"), 1u);
  EXPECT_EQ(ok->data(), "3\n");
  EXPECT_EQ(missing.count("ioError"), 1u);
  EXPECT_NE(missing.lastError.find("(HTTP status 404)"), std::string::npos) << missing.lastError;
  EXPECT_EQ(slow.count("ioError"), 1u);
  EXPECT_NE(slow.lastError.find("(no answer within the 300 ms the program's end waits)"),
            std::string::npos)
      << slow.lastError;
  // settle delivered all three loads' events itself but ran no other queued work.
  EXPECT_FALSE(otherRan);

  // Nothing of theirs is left for a tick.
  zt::pumpSome(rt.runtime(), 3);
  // The next arrival step runs the queued task.
  EXPECT_TRUE(otherRan);
  // There are still three events in all: settling left nothing to be delivered a second time on a
  // tick.
  EXPECT_EQ(found.count("complete") + missing.count("ioError") + slow.count("ioError"), 3u);
}

TEST(URLLoader, ARuntimeEndingWithLoadsInFlightShutsDownCleanly) {
  zt::LoopbackServer server;
  server.stall("/slow");
  EventLog log;
  std::shared_ptr<rt::URLLoader> held;
  {
    zt::TestRuntime rt;
    held = zt::watchedTextLoader(log);
    held->load(rt::URLRequest(server.url("/slow")));
    auto dropped = zt::watchedTextLoader(log);
    dropped->load(rt::URLRequest(server.url("/slow")));
    // One arrival step while both loads stall. The runtime then ends with both still in flight,
    // one of them no longer held by the test.
    rt.runtime().deliverArrivals();
  }
  // held outlives its runtime; closing it afterwards must deliver nothing.
  held->close();
  EXPECT_TRUE(log.types.empty());
}

}  // namespace
