/*
 * Checks that TrackerCache queues tracking calls made while no receiver is set, and answers calls
 * that return a value at once with an empty result. Recorded calls keep their default arguments
 * and replay in order through flush once the public tracker pointer is set, which empties the
 * queue. A flush with no receiver leaves the queue as it was. The static CACHE_THROW_ERROR flag
 * makes the calls that return a value throw instead, and the test sets it back so later tests see
 * the default.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "analytics/core/TrackerCache.h"
#include "tests/analytics/RecordingAPI.h"

namespace {

using wa::core::TrackerCache;

// A receiver whose setVar fails.
struct FailingAPI : wat::RecordingAPI {
  // The call is recorded before the throw, so the test can see that the replay reached setVar
  // before it stopped.
  void setVar(const std::string& v) override {
    RecordingAPI::setVar(v);
    throw std::runtime_error("receiver failed");
  }
};

TEST(TrackerCache, RecordsCallsWithTheirDefaultsAndReplaysThemInOrder) {
  TrackerCache cache;
  cache.setVar("a");
  cache.trackPageview();
  EXPECT_TRUE(cache.trackEvent("c", "a"));
  cache.addItem("i", "s", "n", "c", 2.5, 3);
  cache.link("http://x");
  cache.setLocalServerMode();
  EXPECT_EQ(cache.size(), 6u);
  ASSERT_TRUE(cache.element());
  EXPECT_EQ(cache.element()->name, "setVar");

  cache.flush();  // no receiver: everything stays
  EXPECT_EQ(cache.size(), 6u);

  wat::RecordingAPI receiver;
  cache.tracker = &receiver;
  cache.flush();
  EXPECT_TRUE(cache.isEmpty());
  EXPECT_EQ(cache.tracker, &receiver);
  // Defaults appear in the replayed text: a missing label reads none, a missing value NaN, and
  // link's second argument false.
  EXPECT_EQ(receiver.calls,
            (std::vector<std::string>{"setVar(a)", "trackPageview()", "trackEvent(c, a, none, NaN)",
                                      "addItem(i, s, n, c, 2.5, 3)", "link(http://x, false)",
                                      "setLocalServerMode()"}));
}

TEST(TrackerCache, CallsWithAResultAnswerAtOnceAndAreNotRecorded) {
  TrackerCache cache;
  EXPECT_EQ(cache.getAccount(), "");
  EXPECT_EQ(cache.getVersion(), "");
  EXPECT_EQ(cache.getLocalGifPath(), "");
  EXPECT_FALSE(cache.getClientInfo());
  EXPECT_FALSE(cache.getDetectFlash());
  EXPECT_FALSE(cache.getDetectTitle());
  EXPECT_EQ(cache.getServiceMode(), nullptr);
  EXPECT_EQ(cache.addTrans("1", "a", 1, 2, 3, "c", "s", "n"), nullptr);
  EXPECT_EQ(cache.createEventTracker("x"), nullptr);
  EXPECT_TRUE(cache.isEmpty());
  EXPECT_FALSE(cache.element());

  // The flag is static and shared by every cache, so it is set back to false at the end of the
  // test.
  TrackerCache::CACHE_THROW_ERROR = true;
  try {
    cache.getDetectFlash();
    ADD_FAILURE();
  } catch (const wa::core::IllegalOperationError& e) {
    EXPECT_STREQ(e.what(),
                 "The tracker is not ready and you can use the 'getDetectFlash' method for the "
                 "moment.");
  }
  EXPECT_THROW(cache.createEventTracker("x"), wa::core::IllegalOperationError);
  EXPECT_TRUE(cache.trackEvent("c", "a"));  // recorded calls never throw
  TrackerCache::CACHE_THROW_ERROR = false;
}

TEST(TrackerCache, UnknownNamesAreDroppedAndAFailingReceiverStopsTheReplay) {
  TrackerCache cache;
  // Without a name the call is refused. An unknown name is accepted here, yet after the failed
  // flush below it is no longer queued.
  EXPECT_FALSE(cache.enqueue(std::nullopt, {1}));
  EXPECT_TRUE(cache.enqueue("noSuchOperation", {1}));
  cache.setVar("x");
  cache.trackPageview("/later");
  FailingAPI receiver;
  cache.tracker = &receiver;
  // The exception leaves flush right after setVar reaches the receiver. The replayed call has left
  // the queue, and the page view stays at its head with its argument.
  EXPECT_THROW(cache.flush(), std::runtime_error);
  EXPECT_EQ(receiver.calls, std::vector<std::string>{"setVar(x)"});
  ASSERT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.element()->name, "trackPageview");
  EXPECT_EQ(cache.element()->args.at(0).toString(), "/later");
  cache.clear();
  EXPECT_TRUE(cache.isEmpty());
}

}  // namespace
