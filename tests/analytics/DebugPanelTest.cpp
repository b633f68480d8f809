/*
 * Drives the real visual debug layer on a running stage through the test harness. It covers panel
 * and console placement, notice queues and timeouts, alerts with clickable actions, console
 * scrolling by arrow keys, collapsing, the show/hide and destroy keys, and alignment. It also
 * checks that hit requests are held behind confirmation alerts until the loopback collector
 * receives them. Time is virtual, so wait moves the clock and then runs ticks to let timeouts
 * fire, while clicks and keys go through the player as real pointer and key events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "analytics/WATracker.h"
#include "analytics/core/GIFRequest.h"
#include "analytics/debug/Alerts.h"
#include "analytics/debug/Debug.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/debug/Layout.h"
#include "analytics/debug/Notices.h"
#include "analytics/debug/Panel.h"
#include "analytics/external/HTMLDOM.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Screenshot.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Collector.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/Harness.h"

namespace {

using namespace wa::debug;

// Collects the direct children of a container that are of widget type T, in child order; deeper
// descendants are not searched.
template <class T>
std::vector<std::shared_ptr<T>> widgets(const rt::DisplayObjectContainer& c) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& child : c.children())
    if (auto w = std::dynamic_pointer_cast<T>(child)) out.push_back(w);
  return out;
}

// A visual debug layer on a real stage, switched on as the tracker facade does.
struct DebugPanel : ::testing::Test {
  DebugPanel() : h(zt::kOneFrameMovie) {
    h.runtime().clock().useVirtualTime();
    h.start();
    // Log capture starts here so tests can search the log for lines written by the layer.
    h.log().startCapture();
  }
  void activate() {
    // Follows the facade's order: the layout is attached to the configuration before active(true),
    // which is the call that initialises the layer.
    layout = std::make_shared<Layout>(debug, h.root());
    debug->layout = layout;
    debug->active(true);
  }
  Panel& panel() { return *layout->mainPanel(); }
  UISprite& content() { return *panel().content(); }
  template <class T>
  std::vector<std::shared_ptr<T>> shown() {
    return widgets<T>(content());
  }
  // Runs ticks until `ms` of virtual time have passed.
  void wait(double ms) {
    // The clock moves first, so timers that fall due by the new time fire during the ticks that
    // follow.
    h.runtime().clock().advanceVirtualTime(ms);
    h.step(2);
  }
  // A real click in the middle of the link to `word` of a label.
  void clickLink(Label& label, const std::string& word) {
    // Finds the text run whose href is "event:" plus the word, then presses and releases at its
    // centre in stage coordinates, with a tick after each event so the click is dispatched. A
    // missing link fails the test instead of silently clicking nothing.
    const rt::TextField& field = *label.textField();
    for (const rt::TextRun& run : field.runs()) {
      if (run.href != "event:" + word) continue;
      rt::Point p = field.localToGlobal(
          {field.format().x + run.x + run.width / 2, field.format().y + run.y + run.height / 2});
      h.player().pointerDown(p.x, p.y);
      h.step();
      h.player().pointerUp(p.x, p.y);
      h.step();
      return;
    }
    ADD_FAILURE() << "no link " << word << " in " << field.htmlText();
  }

  zt::Harness h;
  std::shared_ptr<DebugConfiguration> debug = std::make_shared<DebugConfiguration>();
  std::shared_ptr<Layout> layout;
};

TEST_F(DebugPanel, TheMainPanelSitsAtTheTopWithTheConsoleAtTheBottomAndFollowsResizes) {
  activate();
  // On the 800-wide stage, the 780-wide panel is centred at x = (800 − 780) / 2 = 10. The 540-wide
  // console sits at (780 − 540) / 2 = 120 inside it, resting on the panel's bottom edge.
  EXPECT_EQ(panel().forcedWidth(), 780u);
  EXPECT_EQ(panel().forcedHeight(), 460u);
  EXPECT_EQ(panel().x(), 10);
  EXPECT_EQ(panel().y(), 0);
  EXPECT_EQ(panel().title(), "Web Analytics v1.0.1.319");
  // The panel is the topmost child of the stage.
  EXPECT_EQ(h.stage()->getChildAt(h.stage()->numChildren() - 1), layout->mainPanel());
  ASSERT_EQ(shown<Debug>().size(), 1u);
  Debug& console = *shown<Debug>()[0];
  EXPECT_EQ(console.forcedWidth(), 540u);
  EXPECT_EQ(console.x(), 120);
  EXPECT_EQ(console.y(), 460 - console.forcedHeight());

  h.stage()->setStageSize(1000, 600);
  // After resizing to 1000 wide, the panel is re-centred: (1000 − 780) / 2 = 110.
  EXPECT_EQ(panel().x(), 110);
  EXPECT_EQ(panel().y(), 0);

  layout->createVisualDebug();  // only once
  EXPECT_EQ(shown<Debug>().size(), 1u);
}

TEST_F(DebugPanel, NoticesShowOneAtATimePerKindAndWriteToTheConsole) {
  activate();
  // Each kind shows one notice at a time and queues the rest. Every notice is also written to the
  // console, warnings in bold.
  debug->info("first info");
  debug->warning("first warning");
  debug->warning("second warning");
  ASSERT_EQ(shown<Info>().size(), 1u);
  ASSERT_EQ(shown<Warning>().size(), 1u);
  Info& info = *shown<Info>()[0];
  Warning& warning = *shown<Warning>()[0];
  EXPECT_EQ(warning.text(), "first warning");
  // The information notice sits on the top edge with square top corners; the warning 32 lower.
  EXPECT_EQ(info.y(), 0);
  EXPECT_EQ(warning.y(), 32);
  const auto& bg = info.background()->graphics().shapes().at(0);
  ASSERT_EQ(bg.kind, rt::ShapeDesc::Kind::polygon);
  EXPECT_EQ(bg.points.front(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(layout->visualDebug->lines(),
            (std::vector<std::string>{"first info", "<b>first warning</b>"}));

  // The info notice times out after 1,000 ms. The first warning goes at 1,500 ms in total, when
  // the queued second warning takes its place for another 1,500 ms.
  wait(1000);  // the information times out
  EXPECT_TRUE(shown<Info>().empty());
  EXPECT_EQ(shown<Warning>().size(), 1u);
  wait(500);  // then the first warning; the second takes its place
  ASSERT_EQ(shown<Warning>().size(), 1u);
  EXPECT_EQ(shown<Warning>()[0]->text(), "second warning");
  wait(1500);
  EXPECT_TRUE(shown<Warning>().empty());
}

TEST_F(DebugPanel, ANoticeWithoutTimeoutStaysUntilItsHideLinkIsClicked) {
  activate();
  // A timeout of 0 means the notice never times out, so only its hide link removes it.
  auto info = std::make_shared<Info>("note <a href=\"event:hide\">hide</a>", 0);
  layout->addToPanel("analytics", info);
  wait(60'000);
  EXPECT_EQ(info->parent(), &content());
  clickLink(*info, "hide");
  EXPECT_EQ(info->parent(), nullptr);
}

TEST_F(DebugPanel, AlertsShowTheirActionsAndCloseAfterAny) {
  activate();
  int chosen = 0;
  std::vector<AlertAction> actions{
      AlertAction("One", "one", std::function<void()>([&] { chosen = 1; })),
      AlertAction("Two", "two", std::function<void()>([&] { chosen = 2; })),
      AlertAction("Three", "three", std::string("noSuchMethod"))};
  // A function action runs its callback when its link is clicked, and a string action names a
  // method. An alert is centred in the 780-wide panel at x = 390 − width / 2, and any chosen
  // action closes it.
  auto alert = std::make_shared<Alert>("Pick", actions, "uiAlert", 0, &Align::center, false, false);
  layout->addToPanel("analytics", alert);
  EXPECT_EQ(alert->text(), "Pick | One | Two | Three");
  EXPECT_EQ(alert->x(), 390 - alert->forcedWidth() / 2.0);
  clickLink(*alert, "two");
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(alert->parent(), nullptr);

  // debug.alert builds an alert whose only action is Close.
  debug->alert("Something broke");
  ASSERT_EQ(shown<Alert>().size(), 1u);
  EXPECT_EQ(shown<Alert>()[0]->text(), "Something broke\n Close");
  clickLink(*shown<Alert>()[0], "close");
  EXPECT_TRUE(shown<Alert>().empty());

  // spaces(n) gives 10 × (n + 1) spaces: none for −1, 10 for 0 and 190 for 18.
  EXPECT_EQ(Alert::spaces(-1), "");
  EXPECT_EQ(Alert::spaces(0), std::string(10, ' '));
  EXPECT_EQ(Alert::spaces(18), std::string(190, ' '));
}

TEST_F(DebugPanel, SuccessAndFailureReportsByVerbosity) {
  activate();
  std::string longText(100, 'x');
  // Without verbose, a success is a single unwrapped line with an X action, placed at the panel's
  // bottom-left. The console receives it in bold.
  debug->success(longText);
  auto quiet = shown<SuccessAlert>().at(0);
  EXPECT_EQ(quiet->text(), longText + " | X");  // not wrapped
  EXPECT_EQ(quiet->x(), 0);
  EXPECT_EQ(quiet->y(), 460 - quiet->forcedHeight());
  EXPECT_EQ(layout->visualDebug->lines().back(), "<b>" + longText + " | X</b>");

  // In verbose mode a failure gets a title line padded by spaces(18), with the message below, and
  // is centred.
  debug->verbose(true);
  debug->failure("bad");
  auto loud = shown<FailureAlert>().at(0);
  EXPECT_EQ(loud->text(), "Failure" + Alert::spaces(18) + "\n\nbad\n Close");
  EXPECT_EQ(loud->alignement().toString(), "center");
}

TEST_F(DebugPanel, TheConsoleShowsTheLastSixteenLinesAndScrollsWithTheArrowKeys) {
  activate();
  Debug& console = *layout->visualDebug;
  for (int i = 0; i < 17; ++i) console.write("line " + std::to_string(i));
  EXPECT_EQ(console._getLinesToDisplay().size(), 17u);
  console.write("line 17");
  EXPECT_EQ(console.text().substr(0, 7), "line 2\n");

  // The console's text field needs focus before arrow keys scroll it.
  h.stage()->setFocus(console.textField());
  h.player().keyDown(40);  // down arrow
  h.step();
  EXPECT_EQ(console.text().substr(0, 7), "line 3\n");
  std::string shown = console.text();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 14);  // 15 lines
  h.player().keyDown(40);                                       // no further than one line
  h.step();
  EXPECT_EQ(console.text().substr(0, 7), "line 3\n");
  for (int i = 0; i < 3; ++i) {
    h.player().keyDown(38);  // up arrow
    h.step();
  }
  EXPECT_EQ(console.text().substr(0, 7), "line 0\n");
  for (int i = 0; i < 3; ++i) {
    h.player().keyDown(38);  // past the first line: nothing to show, the text stays
    h.step();
  }
  EXPECT_EQ(console.text().substr(0, 7), "line 0\n");
}

TEST_F(DebugPanel, ALabelSetToTheEmptyTextKeepsItsText) {
  activate();
  auto label = std::make_shared<Label>("kept");
  layout->addToPanel("analytics", label);
  // Setting empty text is ignored and appending empty text adds nothing. Appended text may carry a
  // style name, which sets the size of its run.
  label->text("");
  EXPECT_EQ(label->text(), "kept");
  label->appendText("");
  label->appendText(" more", "uiInfo");
  EXPECT_EQ(label->text(), "kept more");
  EXPECT_EQ(label->textField()->runs().back().size, 14);
}

TEST_F(DebugPanel, MessagesAreCutIntoLinesOfEightyFiveCharacters) {
  activate();
  // Text is split every 85 characters, so 200 characters become 85, 85 and 30. An existing newline
  // restarts the count, so with a limit of 3 "ab\ncdef" becomes "ab\ncde\nf".
  EXPECT_EQ(layout->_filterMaxChars(std::string(200, 'a')),
            std::string(85, 'a') + "\n" + std::string(85, 'a') + "\n" + std::string(30, 'a'));
  EXPECT_EQ(layout->_filterMaxChars(""), "");
  EXPECT_EQ(layout->_filterMaxChars(std::string(85, 'b')), std::string(85, 'b'));
  EXPECT_EQ(layout->_filterMaxChars("ab\ncdef", 3), "ab\ncde\nf");
}

TEST_F(DebugPanel, CollapsingShrinksThePanelToItsTitleAndExpandingRestoresIt) {
  activate();
  Label& title = *panel().titleLabel();
  rt::Point p = title.localToGlobal({5, 5});
  // Tapping the title toggles collapse. While collapsed, the panel shrinks to the title's size and
  // is centred on the 800-wide stage at 400 − width / 2.
  h.tap(p.x, p.y);
  EXPECT_TRUE(panel().collapsed());
  EXPECT_FALSE(content().visible());
  EXPECT_EQ(panel().forcedWidth(), static_cast<unsigned>(title.width()));
  EXPECT_EQ(panel().forcedHeight(), static_cast<unsigned>(title.height()));
  EXPECT_EQ(panel().x(), 400 - panel().forcedWidth() / 2.0);  // the title alone, centred
  p = title.localToGlobal({5, 5});
  h.tap(p.x, p.y);
  EXPECT_FALSE(panel().collapsed());
  EXPECT_TRUE(content().visible());
  EXPECT_EQ(panel().forcedWidth(), 780u);
  EXPECT_EQ(panel().forcedHeight(), 460u);
}

TEST_F(DebugPanel, KeysShowHideAndDestroyThePanel) {
  // minimizedOnStart makes the panel start collapsed.
  debug->minimizedOnStart = true;
  activate();
  EXPECT_TRUE(panel().collapsed());
  for (int i = 0; i < 2; ++i) {
    // Space, the default showHideKey, toggles visibility: the first press hides the panel and the
    // second shows it again.
    h.player().keyDown(32);  // space
    h.step();
    EXPECT_EQ(panel().visible(), i == 1);
  }
  auto mainPanel = layout->mainPanel();
  // Backspace, the default destroyKey, takes the panel off the stage and detaches the layout from
  // the configuration.
  h.player().keyDown(8);  // backspace
  h.step();
  EXPECT_EQ(mainPanel->parent(), nullptr);
  EXPECT_EQ(debug->layout, nullptr);
  layout.reset();
  // Once the layout is released, neither messages nor the destroy key may reach it.
  debug->info("after the end");  // no layer any more
  h.player().keyDown(8);         // the old key handler is gone with its layout
  h.step();
}

TEST_F(DebugPanel, AligningNeedsTheStageOrAWidget) {
  auto loose = std::make_shared<Label>("x");
  // Aligning against a container that is not a widget throws std::invalid_argument.
  loose->alignTo(Align::bottomRight);  // neither stage nor parent: nothing
  EXPECT_EQ(loose->x(), 0);
  EXPECT_EQ(loose->alignement().toString(), "none");
  EXPECT_THROW(loose->alignTo(Align::top, h.root().get()), std::invalid_argument);
  auto box = std::make_shared<UISprite>();
  box->forcedWidth(200);
  box->forcedHeight(100);
  box->addChild(loose);
  loose->forcedWidth(50);
  loose->forcedHeight(20);
  loose->margin.right = 5;
  // Bottom-right in a 200 × 100 box with a right margin of 5 gives x = 200 − 50 − 5 = 145 and y =
  // 100 − 20 = 80.
  loose->alignTo(Align::bottomRight);
  EXPECT_EQ(loose->x(), 145);
  EXPECT_EQ(loose->y(), 80);
}

TEST_F(DebugPanel, AnUnknownPanelOnlyWritesALogLine) {
  activate();
  // An unknown panel name only writes a log line and adds nothing.
  layout->addToPanel("nothing", std::make_shared<Label>("x"));
  EXPECT_TRUE(h.log().contains("panel \"nothing\" not found"));
}

TEST_F(DebugPanel, NoticesWaitWhileTheDisplayIsOffTheStageAndComeAfterTheNextOne) {
  auto display = std::make_shared<rt::Sprite>();
  layout = std::make_shared<Layout>(debug, display);
  debug->layout = layout;
  // While its display is off the stage, the layout is unavailable and notices are queued. Once it
  // is available, the new notice shows first and the queued one follows after the 1,000 ms info
  // timeout.
  EXPECT_FALSE(layout->isAvailable());
  debug->info("early");
  h.stage()->addChild(display);
  debug->active(true);
  debug->info("now");
  ASSERT_EQ(shown<Info>().size(), 1u);
  EXPECT_EQ(shown<Info>()[0]->text(), "now");
  wait(1000);
  ASSERT_EQ(shown<Info>().size(), 1u);
  EXPECT_EQ(shown<Info>()[0]->text(), "early");
}

// Hit requests go through the panel: each is offered alone, in order, and sent only on "OK".
struct HitRequestAlerts : DebugPanel {
  HitRequestAlerts() {
    // Hits go to the loopback collector, and GIFRequests makes each hit wait for a confirmation
    // alert on the panel.
    config->remoteGIFpath = collector.url();
    debug->GIFRequests = true;
    activate();
    buffer->utmb()->trackCount(0);
    buffer->utmb()->token(10);
    buffer->utmb()->lastTime(1577880000);
    auto dom = std::make_shared<wa::external::HTMLDOM>(debug);
    auto env = std::make_shared<wa::utils::Environment>("app:/Main.swf", "", "", debug, dom);
    gif = std::make_unique<wa::core::GIFRequest>(config, debug, buffer, env);
  }
  wa::utils::Variables page(const std::string& path) {
    wa::utils::Variables v;
    v.URIencode = true;
    v.set("utmp", rt::Value(path));
    return v;
  }

  wat::Collector collector;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wa::core::Buffer> buffer =
      std::make_shared<wa::core::Buffer>(config, debug, true);
  std::unique_ptr<wa::core::GIFRequest> gif;
};

TEST_F(HitRequestAlerts, CancelDropsTheHitAndOkSendsExactlyOneRequest) {
  // Two hits raise two alerts, but only one is shown at a time. Cancelling the first drops its hit
  // and brings up the second.
  gif->send("UA-1-1", page("/first"));
  gif->send("UA-1-1", page("/second"));
  ASSERT_EQ(shown<GIFRequestAlert>().size(), 1u);
  clickLink(*shown<GIFRequestAlert>()[0], "cancel");
  ASSERT_EQ(shown<GIFRequestAlert>().size(), 1u);  // the second, once the first has gone
  wat::pumpSome(h.runtime());
  EXPECT_TRUE(collector.queries().empty());

  clickLink(*shown<GIFRequestAlert>()[0], "ok");
  EXPECT_TRUE(shown<GIFRequestAlert>().empty());
  // The network answers in real time, so arrivals are pumped until the hit lands, then pumped a
  // little longer to confirm no second request follows.
  ASSERT_TRUE(wat::pumpUntil(h.runtime(), [&] { return collector.queries().size() >= 1; }));
  wat::pumpSome(h.runtime());
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_NE(collector.queries()[0].find("utmp=/second"), std::string::npos)
      << collector.queries()[0];
}

// The facade with visual debugging, as --analytics-debug builds it: the panel shows the build's
// message, and a page view waits on the panel until it is confirmed.
TEST_F(DebugPanel, ATrackerWithVisualDebugShowsItsMessagesAndSendsAHitOnlyWhenConfirmed) {
  wat::Collector collector;
  auto config = std::make_shared<wa::v4::Configuration>();
  config->remoteGIFpath = collector.url();
  debug->GIFRequests = true;
  // With visual debugging on, the facade builds its own layout from the debug configuration, so
  // the test reads it back from debug->layout to inspect the panel.
  wa::WATracker tracker(*h.root(), "UA-1-2", "AS3", true, config, debug);
  layout = std::dynamic_pointer_cast<Layout>(debug->layout);
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(shown<Info>().size(), 1u);
  EXPECT_EQ(shown<Info>()[0]->text(), "WATracker (AS3) v1.0.1.319\naccount: UA-1-2");
  EXPECT_EQ(layout->visualDebug->lines().at(0), "WATracker (AS3) v1.0.1.319");

  tracker.trackPageview("/GameLoaded");
  ASSERT_EQ(shown<GIFRequestAlert>().size(), 1u);
  // Until the alert is confirmed, no request leaves.
  wat::pumpSome(h.runtime());
  EXPECT_TRUE(collector.queries().empty());
  clickLink(*shown<GIFRequestAlert>()[0], "ok");
  ASSERT_TRUE(wat::pumpUntil(h.runtime(), [&] { return !collector.queries().empty(); }));
  wat::pumpSome(h.runtime());
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_NE(collector.queries()[0].find("utmp=/GameLoaded"), std::string::npos);
}

TEST_F(DebugPanel, ThePanelIsDrawnWithItsTextAndAlert) {
  activate();
  debug->alert("Drawn alert");
  debug->warning("A warning");
  debug->info("Some info");
  debug->success("done");
  // One more tick so the last notices are drawn before the screenshot is taken.
  h.step();
  namespace fs = std::filesystem;
  fs::path dir = zt::makeTempDir();
  fs::path file = dir / "panel.png";
  // A scale of 1 makes picture pixels line up with stage coordinates.
  ASSERT_TRUE(rt::writeScreenshot(*h.stage(), file.string(), 1));
  zt::Picture picture(file);
  ASSERT_TRUE(picture.ok());
  Alert& alert = *shown<Alert>().at(0);
  rt::Point a = alert.localToGlobal({0, 0});
  int w = static_cast<int>(alert.forcedWidth()), hgt = static_cast<int>(alert.forcedHeight());
  // The alert's yellow fill, with white text on it.
  int x0 = static_cast<int>(a.x), y0 = static_cast<int>(a.y);
  int total = w * hgt;
  // countDifferent counts the pixels in the alert's box that are further than the tolerance from
  // the colour, so the total minus that count is the number of matching pixels. More than half of
  // the box must be yellow and more than 20 pixels near white.
  int yellow = total - picture.countDifferent(x0, y0, w, hgt, {255, 204, 0}, 24);
  int white = total - picture.countDifferent(x0, y0, w, hgt, {255, 255, 255}, 60);
  EXPECT_GT(yellow, total / 2);
  EXPECT_GT(white, 20);
  // The translucent grey panel over the white stage, clipped to its box.
  EXPECT_TRUE(picture.at(400, 300).near({240, 240, 240}, 12)) << picture.at(400, 300).r;
  EXPECT_TRUE(picture.at(5, 470).near({255, 255, 255}, 2));
  fs::remove_all(dir);
}

}  // namespace
