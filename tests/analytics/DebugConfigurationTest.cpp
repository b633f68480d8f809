/*
 * Tests DebugConfiguration on its own, with a RecordingLayout double standing in for the visual
 * layer. The tests cover which message kinds reach the layer and the trace log, how the visual
 * mode filters messages, how mode text is parsed, how trace output is formatted, and how
 * activation initialises and destroys the layer. The fixture puts the runtime clock on virtual
 * time so the geek-mode clock prefix is predictable, and reads back log lines captured at trace
 * level.
 */
#include <gtest/gtest.h>

#include "analytics/debug/DebugConfiguration.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::debug::DebugConfiguration;
using wa::debug::VisualDebugMode;

struct DebugFixture : ::testing::Test {
  zt::TestRuntime rt;
  DebugFixture() { rt.runtime().clock().useVirtualTime(); }
  DebugConfiguration debug;
  std::shared_ptr<wat::RecordingLayout> layout = std::make_shared<wat::RecordingLayout>();

  // Only the lines captured at trace level, which is where trace output is written.
  std::vector<std::string> logLines() { return rt.log().lines(rt::LogLevel::trace); }
};

// With no layer and traceOutput off, none of the message calls produces anything, so the captured
// log stays empty.
TEST_F(DebugFixture, DefaultsLeaveEveryMessageWithoutEffect) {
  EXPECT_EQ(debug.showHideKey, 32);
  EXPECT_EQ(debug.destroyKey, 8);
  EXPECT_EQ(&debug.mode(), &VisualDebugMode::basic);
  EXPECT_FALSE(debug.verbose());
  EXPECT_FALSE(debug.active());
  EXPECT_TRUE(debug.showInfos);
  EXPECT_TRUE(debug.showWarnings);
  EXPECT_EQ(debug.infoTimeout, 1000);
  EXPECT_EQ(debug.warningTimeout, 1500);
  EXPECT_EQ(debug.layout, nullptr);

  debug.info("i");
  debug.warning("w");
  debug.alert("a");
  debug.failure("f");
  debug.success("s");
  EXPECT_TRUE(rt.log().captured().empty());
}

TEST_F(DebugFixture, EachMessageKindReachesItsLayerCallAndItsLogForm) {
  debug.layout = layout;
  debug.traceOutput = true;
  debug.info("hello");
  debug.warning("careful");
  debug.alert("look");
  debug.failure("broken");
  debug.success("done");
  EXPECT_EQ(layout->calls, (std::vector<std::string>{
                               "createInfo:hello", "createWarning:careful", "createAlert:look",
                               "createFailureAlert:broken", "createSuccessAlert:done"}));
  // traceOutput also sends each message to the log, marked by kind: warnings between "##", alerts
  // followed by "!!", and failures and successes prefixed with "[-]" and "[+]".
  EXPECT_EQ(logLines(), (std::vector<std::string>{"hello", "## careful ##", "!! look !!",
                                                  "[-] broken !!", "[+] done !!"}));
}

TEST_F(DebugFixture, ShowSwitchesKeepInfosAndWarningsOffTheLayerButInTheLog) {
  debug.layout = layout;
  debug.traceOutput = true;
  // The show switches only gate the layer calls; the log lines are still written.
  debug.showInfos = false;
  debug.showWarnings = false;
  debug.info("hello");
  debug.warning("careful");
  EXPECT_TRUE(layout->calls.empty());
  EXPECT_EQ(logLines(), (std::vector<std::string>{"hello", "## careful ##"}));
}

TEST_F(DebugFixture, ModeFilterDropsMessagesAtOrAboveTheConfiguredMode) {
  struct Case {
    const VisualDebugMode* configured;
    const VisualDebugMode* message;
    bool delivered;
  };
  const VisualDebugMode* basic = &VisualDebugMode::basic;
  const VisualDebugMode* advanced = &VisualDebugMode::advanced;
  const VisualDebugMode* geek = &VisualDebugMode::geek;
  // A message is delivered when it carries no mode, or a mode lower than the configured one. A
  // message at or above the configured mode is dropped, so in basic mode only messages without a
  // mode pass.
  const Case cases[] = {
      {basic, nullptr, true},    {basic, basic, false},   {basic, geek, false},
      {advanced, nullptr, true}, {advanced, basic, true}, {advanced, advanced, false},
      {geek, basic, true},       {geek, advanced, true},  {geek, geek, false},
  };
  debug.traceOutput = true;
  for (const Case& c : cases) {
    debug.mode(*c.configured);
    // Clearing the capture makes each case see only its own lines.
    rt.log().clearCapture();
    debug.info("i", c.message);
    debug.warning("w", c.message);
    std::vector<std::string> expected;
    if (c.delivered) expected = {"i", "## w ##"};
    // The geek prefix is the run-time clock, 0 here.
    if (c.delivered && c.configured == geek) expected = {"0 - i", "0 - ## w ##"};
    EXPECT_EQ(logLines(), expected)
        << c.configured->toString() << " / " << (c.message ? c.message->toString() : "none");
  }
}

TEST_F(DebugFixture, AlertsAreNeverFiltered) {
  debug.traceOutput = true;
  debug.mode(VisualDebugMode::advanced);
  // Alerts, failures and successes take no mode, so all three are logged even in advanced mode.
  debug.alert("a");
  debug.failure("f");
  debug.success("s");
  EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(DebugFixture, ModeByTextSelectsGeekAdvancedOrElseBasic) {
  const std::pair<const char*, const VisualDebugMode*> cases[] = {
      {"geek", &VisualDebugMode::geek},   {"advanced", &VisualDebugMode::advanced},
      {"basic", &VisualDebugMode::basic}, {"Geek", &VisualDebugMode::basic},
      {"", &VisualDebugMode::basic},      {"verbose", &VisualDebugMode::basic},
  };
  for (const auto& [text, mode] : cases) {
    // The mode is first set to something other than the expected result, so the text setter must
    // really change it for the case to pass. Matching is case-sensitive: "Geek" and unknown words
    // fall back to basic.
    debug.mode(mode == &VisualDebugMode::geek ? VisualDebugMode::basic : VisualDebugMode::geek);
    debug.mode(std::string_view(text));
    EXPECT_EQ(&debug.mode(), mode) << text;
  }
  EXPECT_EQ(VisualDebugMode::advanced.valueOf(), 1);
  EXPECT_EQ(VisualDebugMode::geek.toString(), "geek");
}

TEST(DebugTrace, GeekModePrefixesTheClockAndIndentsLaterLines) {
  zt::TestRuntime rt;
  rt.runtime().clock().useVirtualTime();
  rt.runtime().clock().advanceVirtualTime(1234);
  DebugConfiguration debug;
  debug.mode(VisualDebugMode::geek);
  // In geek mode the first non-empty line is prefixed with the clock in milliseconds and " - ".
  // Later lines are indented by the prefix's width, seven spaces for "1234 - ", and empty lines
  // are dropped, including a leading one.
  debug.trace("a\n\nb");
  debug.trace("one line");
  debug.trace("\nfirst empty\n");
  EXPECT_EQ(
      rt.log().lines(rt::LogLevel::trace),
      (std::vector<std::string>{"1234 - a", "       b", "1234 - one line", "       first empty"}));
}

TEST(DebugTrace, OtherModesWriteEachNonEmptyLineAlone) {
  zt::TestRuntime rt;
  DebugConfiguration debug;
  debug.mode(VisualDebugMode::advanced);
  // Outside geek mode no prefix is added, and empty lines are skipped, including the one after the
  // trailing newline.
  debug.trace("a\n\nb\n");
  EXPECT_EQ(rt.log().lines(rt::LogLevel::trace), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DebugFixture, ActivatingInitialisesTheLayerAndDeactivatingDestroysIt) {
  // With no layout, activating has nothing to initialise, so visualInitialized stays false and the
  // layout attached next is not destroyed on deactivation.
  debug.active(true);  // no layer yet: nothing to initialise
  EXPECT_FALSE(debug.visualInitialized());
  debug.layout = layout;
  debug.active(false);  // never initialised: not destroyed
  EXPECT_TRUE(layout->calls.empty());
  debug.active(true);
  EXPECT_TRUE(debug.active());
  debug.active(false);
  EXPECT_FALSE(debug.active());
  EXPECT_EQ(layout->calls, (std::vector<std::string>{"init", "destroy"}));
}

TEST_F(DebugFixture, ALayerThatDetachesItselfOnDestroyLeavesOnlyTheLog) {
  // Giving the double its owner lets it clear debug.layout from inside destroy, which drops the
  // configuration's last reference.
  layout->owner = &debug;
  debug.layout = layout;
  debug.active(true);
  std::weak_ptr<wat::RecordingLayout> watch = layout;
  layout.reset();  // the configuration holds the only reference now
  debug.active(false);
  EXPECT_EQ(debug.layout, nullptr);
  EXPECT_TRUE(watch.expired());
  // visualInitialized stays true after the layer is gone, and messages still reach the log with no
  // layer to call.
  EXPECT_TRUE(debug.visualInitialized());

  debug.traceOutput = true;
  debug.info("after");
  EXPECT_EQ(logLines(), (std::vector<std::string>{"after"}));
}

}  // namespace
