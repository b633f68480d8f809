/*
 * Tests the text and display pieces. A stylesheet parses CSS rules keyed by element or by class,
 * with class lookup ignoring case. A text field turns HTML into styled runs: entities are decoded,
 * unknown tags stay as text, and each run has a position and size. Plain text clears the runs. A
 * click on an "event:" link dispatches its word as a text event. Other tests cover a mask that
 * takes no clicks, added-to-stage notification for a child added during its parent's own
 * notification, and per-corner radii in rounded rectangles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StyleSheet.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TextEvent.h"
#include "tests/support/Harness.h"

namespace {

std::shared_ptr<rt::StyleSheet> sheet() {
  auto s = std::make_shared<rt::StyleSheet>();
  // The "broken" rule has no closing brace. The tests check only the rules written before it.
  s->parseCSS(
      "a{text-decoration: underline;}\n.Big{color: #ff0000;font-size: 20;font-weight: bold;}\n"
      "broken{color: #00ff00\n.small{font-size: 8;}");
  return s;
}

TEST(StyleSheet, ParsesRulesByElementAndClass) {
  auto s = sheet();
  ASSERT_NE(s->getStyle(".big"), nullptr);  // any case
  EXPECT_EQ(s->getStyle(".BIG")->color, 0xff0000u);
  EXPECT_EQ(s->getStyle(".Big")->fontSize, 20);
  EXPECT_EQ(s->getStyle(".Big")->bold, true);
  EXPECT_EQ(s->getStyle("a")->underline, true);
  EXPECT_EQ(s->getStyle(".none"), nullptr);
}

TEST(TextFieldHtml, SpansTakeTheirClassAndUnknownTagsStayText) {
  rt::TextField field;
  field.setStyleSheet(sheet());
  // &amp; decodes while &bogus; stays literal. Both <br/> and the newline break the line, and
  // <script> is shown as plain text.
  field.setHtmlText(
      "<span class=\"big\">A &amp; <b>B</b></span><br/>c <script>x</script>\nd &bogus;");
  EXPECT_EQ(field.text(), "A & B\nc <script>x</script>\nd &bogus;");
  const auto& runs = field.runs();
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "A & ");
  EXPECT_EQ(runs[0].size, 20);
  EXPECT_EQ(runs[0].color, 0xff0000u);
  EXPECT_EQ(runs[1].text, "B");
  EXPECT_TRUE(runs[1].bold);
  // Runs on one line sit side by side, each starting where the previous one ends.
  EXPECT_EQ(runs[1].x, runs[0].x + runs[0].width);
  EXPECT_EQ(runs[2].text, "c <script>x</script>");
  // An unstyled run uses size 12.
  EXPECT_EQ(runs[2].size, 12);
  EXPECT_GT(runs[2].y, runs[0].y);
  field.setText("plain");
  EXPECT_TRUE(field.runs().empty());
  EXPECT_FALSE(field.isHtml());
}

TEST(TextFieldHtml, AnAutoSizedFieldFollowsItsText) {
  rt::TextField field;
  field.setAutoSize("left");
  field.setHtmlText("ab");
  double narrow = field.width();
  field.setHtmlText("abcd\nx");
  EXPECT_GT(field.width(), narrow);
  // Two lines at size 12 with 1.2 line spacing, plus 4: 28.8 + 4 = 32.8.
  EXPECT_NEAR(field.height(), 2 * 12 * 1.2 + 4, 1e-9);
}

TEST(TextFieldHtml, AClickOnAnEventLinkDispatchesItsWord) {
  zt::Harness h(zt::kOneFrameMovie);
  h.start();
  auto field = std::make_shared<rt::TextField>();
  field->setAutoSize("left");
  field->setStyleSheet(sheet());
  field->setHtmlText("go <a href=\"event:ok\">OK</a> <a href=\"http://x.invalid/\">web</a>");
  field->setX(100);
  field->setY(50);
  h.stage()->addChild(field);
  std::vector<std::string> links;
  field->addEventListener(rt::TextEvent::LINK, rt::listener(&links, [&](rt::Event& e) {
                            links.push_back(static_cast<rt::TextEvent&>(e).text);
                          }));
  // Run positions are local to the field, so the field's offset of (100, 50) is added to tap the
  // run's centre on the stage.
  auto clickRun = [&](std::size_t i) {
    const rt::TextRun& r = field->runs().at(i);
    h.tap(100 + r.x + r.width / 2, 50 + r.y + r.height / 2);
  };
  // Runs are "go ", "OK", " ", "web", so index 1 is the event link and index 3 is the web link.
  clickRun(1);  // OK
  clickRun(0);  // plain text
  clickRun(3);  // not an event link
  EXPECT_EQ(links, std::vector<std::string>{"ok"});
  // The underline comes from the sheet's "a" rule.
  EXPECT_TRUE(field->runs().at(1).underline);
  // A selectable field takes the keyboard when pressed.
  EXPECT_EQ(h.stage()->focus(), field);
}

TEST(DisplayMask, AMaskIsNoPointerTargetAndChildrenAddedOnStageAreNotifiedOnce) {
  zt::Harness h(zt::kOneFrameMovie);
  h.start();
  auto holder = std::make_shared<rt::Sprite>();
  auto mask = std::make_shared<rt::Sprite>();
  mask->graphics().beginFill(0);
  mask->graphics().drawRect(0, 0, 100, 100);
  auto below = std::make_shared<rt::Sprite>();
  below->graphics().beginFill(0);
  below->graphics().drawRect(0, 0, 100, 100);
  int added = 0;
  auto late = std::make_shared<rt::Sprite>();
  late->addEventListener(rt::Event::ADDED_TO_STAGE,
                         rt::listener(&added, [&](rt::Event&) { ++added; }));
  // holder adds late from inside its own added-to-stage handler. late must still be notified, and
  // only once.
  holder->addEventListener(rt::Event::ADDED_TO_STAGE,
                           rt::listener(&late, [&](rt::Event&) { holder->addChild(late); }));
  holder->addChild(below);
  holder->addChild(mask);
  holder->setMask(mask);
  EXPECT_TRUE(mask->isMask());
  h.stage()->addChild(holder);
  EXPECT_EQ(added, 1);

  int clicks = 0;
  below->addEventListener(rt::MouseEvent::CLICK,
                          rt::listener(&clicks, [&](rt::Event&) { ++clicks; }));
  // Both squares cover (50, 50) and the mask was added later, so it lies on top, yet the click
  // reaches below.
  h.tap(50, 50);
  EXPECT_EQ(clicks, 1);  // the mask above does not take it
  holder->setMask(nullptr);
  EXPECT_FALSE(mask->isMask());
}

TEST(GraphicsCorners, EachCornerHasItsOwnRadius) {
  rt::Graphics g;
  g.beginFill(0);
  // The top two radii are 0 and the bottom two are 6.
  g.drawRoundRectComplex(0, 0, 100, 50, 0, 0, 6, 6);
  g.endFill();
  ASSERT_EQ(g.shapes().size(), 1u);
  const auto& pts = g.shapes()[0].points;
  EXPECT_EQ(pts.front(), std::make_pair(0.0, 0.0));  // square top corners
  EXPECT_EQ(pts[1], std::make_pair(100.0, 0.0));
  // The square corners give single points, while the rounded bottom corners are drawn as arcs of
  // several points.
  EXPECT_GT(pts.size(), 10u);  // rounded bottom ones
  EXPECT_TRUE(g.shapes()[0].closed);
}

}  // namespace
