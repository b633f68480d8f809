/*
 * Tests X10, which holds numbered string keys and whole-number values grouped by project number
 * and renders them as a compact string, and EventInfo, which carries that string as a hit's utme
 * field. Each case fills a fresh X10 and compares both renderings with the expected text, then
 * validation, clearing and merging are checked one at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "analytics/core/EventInfo.h"
#include "analytics/data/X10.h"

namespace {

using wa::data::X10;

TEST(X10, RendersKeysValuesGapsAndEscapes) {
  const std::pair<const char*, std::function<void(X10&)>> cases[] = {
      {"5(Game*Start*Level1)(3)",
       [](X10& x) {
         // Keys take indices from 1; contiguous ones are joined by * inside one bracket, and
         // values follow in a second bracket.
         x.setKey(5, 1, "Game");
         x.setKey(5, 2, "Start");
         x.setKey(5, 3, "Level1");
         x.setValue(5, 1, 3);
       }},
      {"5(Game*Start)",
       [](X10& x) {
         x.setKey(5, 1, "Game");
         x.setKey(5, 2, "Start");
       }},
      {"5(3!Level1)", [](X10& x) { x.setKey(5, 3, "Level1"); }},
      {"5(Game*3!Level1)",
       [](X10& x) {
         x.setKey(5, 1, "Game");
         x.setKey(5, 3, "Level1");
       }},
      {"5(0!x)", [](X10& x) { x.setKey(5, 0, "x"); }},
      {"5v(3)", [](X10& x) { x.setValue(5, 1, 3); }},
      {"5(a'0b'1c'2d'3e(f)", [](X10& x) { x.setKey(5, 1, "a'b)c*d!e(f"); }},
      {"5v(-7)", [](X10& x) { x.setValue(5, 1, -7); }},
      {"5v(-Infinity)", [](X10& x) { x.setValue(5, 1, -INFINITY); }},
      {"1(a)5(b)",
       [](X10& x) {
         // Projects render by number whatever the order they were set in.
         x.setKey(5, 1, "b");
         x.setKey(1, 1, "a");
       }},
  };
  for (const auto& [expected, fill] : cases) {
    SCOPED_TRACE(expected);
    X10 x;
    fill(x);
    EXPECT_EQ(x.renderUrlString(), expected);
    // With no other X10 given, the merged rendering equals the plain one.
    EXPECT_EQ(x.renderMergedUrlString(), expected);
  }
}

TEST(X10, RefusesValuesThatAreNotWholeNumbers) {
  X10 x;
  for (double bad : {2.5, -2.5, double(NAN), double(INFINITY)}) {
    // Each rejected value leaves the X10 without data or project, as the checks below confirm.
    EXPECT_FALSE(x.setValue(5, 1, bad)) << bad;
  }
  EXPECT_FALSE(x.hasData());
  EXPECT_FALSE(x.hasProject(5));
  EXPECT_TRUE(x.setValue(5, 1, -7));
  EXPECT_EQ(x.getValue(5, 1), -7);
  EXPECT_EQ(x.getValue(5, 2), std::nullopt);
  EXPECT_EQ(x.getKey(5, 1), std::nullopt);
  EXPECT_EQ(x.getKey(6, 1), std::nullopt);
}

// After the overwrite, clearing keys still leaves project 5 with its value; clearing both removes
// the project and renders nothing.
TEST(X10, ClearingCountsWholeProjectsDownOnly) {
  X10 x;
  EXPECT_FALSE(x.hasData());
  x.setKey(5, 1, "a");
  x.setKey(5, 2, "b");
  x.setKey(5, 2, "c");  // an overwrite counts too
  x.setValue(5, 1, 1);
  EXPECT_EQ(x.getKey(5, 2), "c");
  x.clearKey(5);
  EXPECT_TRUE(x.hasProject(5));
  EXPECT_EQ(x.renderUrlString(), "5v(1)");
  x.clearValue(5);
  x.clearValue(5);  // nothing left to clear
  x.clearKey(9);
  EXPECT_FALSE(x.hasProject(5));
  // The four-entry X10 still reports data with no project left, while the single-key one below
  // reports none.
  EXPECT_TRUE(x.hasData());
  EXPECT_EQ(x.renderUrlString(), "");

  X10 single;
  single.setKey(5, 1, "a");
  single.clearKey(5);
  EXPECT_FALSE(single.hasData());
}

TEST(X10, MergedRenderingTakesSharedProjectsFromTheOther) {
  X10 mine;
  mine.setKey(5, 1, "mine");
  mine.setKey(7, 1, "own");
  X10 other;
  other.setKey(5, 1, "theirs");
  // Where both hold project 5 the other's entry wins; project 7 exists only in mine and is kept.
  EXPECT_EQ(mine.renderMergedUrlString(&other), "5(theirs)7(own)");
  X10 empty;
  EXPECT_EQ(mine.renderMergedUrlString(&empty), "5(mine)7(own)");
}

TEST(EventInfo, EventHitsCarryTheirTypeAndTheMergedData) {
  auto main = std::make_shared<X10>();
  auto events = std::make_shared<X10>();
  events->setKey(5, 1, "Game");
  events->setKey(5, 2, "Start Now");
  // The first argument set true puts utmt=event in the URL; utme merges the main and event X10s.
  wa::core::EventInfo event(true, main, events);
  EXPECT_EQ(event.utmt(), "event");
  EXPECT_EQ(event.utme(), "5(Game*Start Now)");
  // Only the URL form escapes the space as %20; utme() keeps it raw.
  EXPECT_EQ(event.toURLString(), "utme=5(Game*Start%20Now)&utmt=event");

  wa::core::EventInfo page(false, events);
  EXPECT_EQ(page.utmt(), "event");
  auto vars = page.toVariables();
  // With false, utmt() still reads "event", but the variables leave utmt out.
  EXPECT_FALSE(vars.has("utmt"));
  EXPECT_EQ(vars.get("utme").toString(), "5(Game*Start Now)");
}

}  // namespace
