// The HTTP client's own name lookups, through its lookup seam: a lookup that never answers (a
// name server that swallows queries) blocks no frame, no cancel and no exit.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "runtime/net/HttpClient.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/URLLoader.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using zt::EventLog;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A lookup that answers only when the test ends (so no thread outlives the test program).
struct SilentNameServer {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ~SilentNameServer() { release.set_value(); }
  rt::net::HttpClient::Lookup lookup() {
    return [gate = released](const std::string&, std::string& error) {
      gate.wait();
      error = "the test ended";
      return std::vector<std::string>{};
    };
  }
};

TEST(NameLookup, FoundAddressesReachTheServerUnderTheNameAsked) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad_ratio.txt", "3");
  std::vector<std::string> asked;
  rt::net::HttpClient::current().setLookup([&](const std::string& host, std::string&) {
    asked.push_back(host);
    return std::vector<std::string>{"127.0.0.1"};
  });
  EventLog log;
  auto loader = zt::watchedTextLoader(log);
  const std::string address =
      "http://promo.zindrel-test:" + std::to_string(server.port()) + "/ad_ratio.txt";
  loader->load(rt::URLRequest(address));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  EXPECT_EQ(log.types.back(), "complete") << log.lastError;
  EXPECT_EQ(loader->data(), "3");
  EXPECT_EQ(asked, std::vector<std::string>{"promo.zindrel-test"});
  ASSERT_EQ(server.requests().size(), 1u);
  const auto request = server.requests()[0];
  auto host = request.headers.find("Host");
  ASSERT_NE(host, request.headers.end());
  EXPECT_EQ(host->second, "promo.zindrel-test:" + std::to_string(server.port()));

  // A name that does not exist fails its load with the lookup's reason.
  rt::net::HttpClient::current().setLookup([](const std::string&, std::string& error) {
    error = "Name or service not known";
    return std::vector<std::string>{};
  });
  EventLog failed;
  auto second = zt::watchedTextLoader(failed);
  second->load(rt::URLRequest("http://nowhere.zindrel-test/x"));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return failed.ended(); }));
  EXPECT_EQ(failed.types, std::vector<std::string>{"ioError"});
  EXPECT_NE(failed.lastError.find("Could not resolve host: nowhere.zindrel-test (Name or service "
                                  "not known)"),
            std::string::npos)
      << failed.lastError;
}

TEST(NameLookup, ALookupThatNeverAnswersHoldsNothingUp) {
  SilentNameServer silent;
  auto start = Clock::now();
  {
    zt::TestRuntime rt;
    rt::netSettings().connectTimeoutMs = 200;
    auto& http = rt::net::HttpClient::current();
    http.setLookup(silent.lookup());

    // The load fails once the connect time-out has passed.
    EventLog log;
    auto loader = zt::watchedTextLoader(log);
    loader->load(rt::URLRequest("http://collector.zindrel-test/__utm.gif"));
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    EXPECT_EQ(log.types, std::vector<std::string>{"ioError"});
    EXPECT_NE(log.lastError.find("Could not resolve host: collector.zindrel-test (no answer within "
                                 "200 ms)"),
              std::string::npos)
        << log.lastError;

    // A cancel does not wait for the lookup.
    auto cancelled = zt::watchedTextLoader(log);
    cancelled->load(rt::URLRequest("http://other.zindrel-test/x"));
    auto beforeCancel = Clock::now();
    cancelled->close();
    EXPECT_LT(secondsSince(beforeCancel), 0.1);
    EXPECT_EQ(http.inFlight(), 0u);

    // The exit: the settling gives up at its budget (the load fails), and the client's end
    // waits for nothing.
    EventLog ended;
    auto pending = zt::watchedTextLoader(ended);
    pending->load(rt::URLRequest("http://third.zindrel-test/x"));
    auto beforeSettle = Clock::now();
    http.settle(std::chrono::milliseconds(100));
    EXPECT_LT(secondsSince(beforeSettle), 0.5);
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_EQ(ended.types, std::vector<std::string>{"ioError"});
  }
  EXPECT_LT(secondsSince(start), 2.0);
}

}  // namespace
