#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "shop/RouletteMc_1_96.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/Screenshots.h"

namespace {

using shell::MainTimeline;
using shop::RouletteMc_1_96;
using zt::captionOf;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

// The prize picture for the disc's final rotation: each range holds its lower bound, 180 is in
// the Machine Gun's range, and every rotation the disc can show gets one prize.
TEST(DailyGiftWheelRule, PrizeByFinalRotation) {
  struct Case {
    double rotation;
    int prize;
  };
  const std::vector<Case> cases = {
      {0, 2},       {44.999, 2}, {45, 1},       {89.999, 1}, {90, 8},      {134.999, 8},
      {135, 7},     {180, 7},    {-0.001, 3},   {-45, 3},    {-45.001, 4}, {-90, 4},
      {-90.001, 5}, {-135, 5},   {-135.001, 6}, {-180, 6},   {rt::NaN, 0}, {180.001, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RouletteMc_1_96::prizeOf(c.rotation), c.prize) << c.rotation;
  const double texts[] = {41, 98, 42, 99, 43, 100, 44, 101};
  for (int prize = 1; prize <= 8; ++prize)
    EXPECT_EQ(RouletteMc_1_96::prizeText(prize), texts[prize - 1]) << prize;
}

// A kick slows a fast disc by 2 % and throws a slow one (3 degrees a frame or less) back at
// three quarters of its speed; the peg touches an edge within the tolerance, at +-180 too.
TEST(DailyGiftWheelRule, KickAndEdgeContact) {
  EXPECT_DOUBLE_EQ(RouletteMc_1_96::kicked(2), -1.5);
  EXPECT_DOUBLE_EQ(RouletteMc_1_96::kicked(3), -2.25);
  EXPECT_DOUBLE_EQ(RouletteMc_1_96::kicked(-3), 2.25);
  EXPECT_DOUBLE_EQ(RouletteMc_1_96::kicked(3.5), 3.43);
  EXPECT_DOUBLE_EQ(RouletteMc_1_96::kicked(-12), -11.76);

  struct Case {
    double rotation, tolerance;
    bool touching;
  };
  const std::vector<Case> cases = {
      {8.5, 10.8, true},   {20.5, 10.8, false}, {45, 0, true},  {44.5, 0.4, false},
      {179, 2, true},      {-179, 2, true},     {-92, 2, true}, {-92, 1.9, false},
      {22.5, 22.4, false}, {rt::NaN, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RouletteMc_1_96::atEdge(c.rotation, c.tolerance), c.touching)
        << c.rotation << " within " << c.tolerance;
}

// The prize goes straight into the record; a Plaster won here is stock (wp_1), not a life as the
// shop sells it.
TEST(DailyGiftWheelRule, PrizesCreditTheRecord) {
  struct Case {
    int prize;
    std::string field;
    double added;
  };
  const std::vector<Case> cases = {
      {1, "wp_1", 1}, {2, "coins", 250},  {3, "wp_2", 1}, {4, "coins", 500},
      {5, "wp_3", 1}, {6, "coins", 1000}, {7, "wp_4", 1}, {8, "coins", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize);
    auto data = MainTimeline::newRecord();
    shell::PlayerRecord record(data);
    auto before = MainTimeline::newRecord();
    RouletteMc_1_96::credit(record, c.prize);
    for (const auto& [field, value] : before->entries()) {
      double expected = value.toNumber() + (field == c.field ? c.added : 0);
      if (value.isNumber()) {
        EXPECT_EQ(record.number(field), expected) << field;
      }
    }
  }
}

// The sub menu entered on a day other than the last gift's: the home page opens the wheel. The
// runtime's next random draws are `draws` (the wheel's start, then its top speed).
std::shared_ptr<RouletteMc_1_96> openWheel(zt::GameHarness& game, std::vector<double> draws) {
  auto& hub = zt::startNewGame(game);
  auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  if (!difficulty) return nullptr;
  game.script([&] {
    hub.record().set(key::dailyGiftDate, hub.date == "1" ? "2" : "1");
    game.runtime().random().script(draws);
  });
  tapButton(game, *difficulty->mc0);
  return zt::shownBox<RouletteMc_1_96>(game, *hub.submenuu);
}

std::shared_ptr<rt::MovieClip> discOf(const RouletteMc_1_96& wheel) {
  return wheel.wheel->child<rt::MovieClip>("boxx");
}

TEST(DailyGiftWheel, SetsUpWithARandomStartAndTopSpeedAndWaitsForSpin) {
  struct Case {
    double draw;      // the start's random draw
    double rotation;  // k * 45 - 24.5 for k = round(7 draw + 1), as the disc reads it back
  };
  const std::vector<Case> cases = {
      {0, 20.5}, {1.0 / 14 - 1e-9, 20.5}, {1.0 / 14, 65.5}, {0.5, -159.5}, {0.99, -24.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    zt::GameHarness game;
    std::size_t soundsBefore = game.sounds().records().size();
    auto wheel = openWheel(game, {c.draw, 0.5});
    ASSERT_TRUE(wheel);
    auto& hub = game.hub();
    EXPECT_EQ(pageOf(hub), 15);
    EXPECT_DOUBLE_EQ(discOf(*wheel)->rotation(), c.rotation);
    EXPECT_DOUBLE_EQ(wheel->allVars->speedLimit, 0.5 * 35 + 20);
    EXPECT_EQ(wheel->allVars->stade, 0);
    bool welcomed = false;
    for (std::size_t i = soundsBefore; i < game.sounds().records().size(); ++i)
      welcomed = welcomed || game.sounds().records()[i].sound.id == "sfx_118";
    EXPECT_TRUE(welcomed);
  }

  zt::GameHarness game;
  auto wheel = openWheel(game, {0, 0});
  ASSERT_TRUE(wheel);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(captionOf(*wheel->title1), rt::es::toUpperCase(hub.text(96)));
  EXPECT_EQ(captionOf(*wheel->mc1), rt::es::toUpperCase(hub.text(97)));
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(discOf(*wheel)->child<rt::MovieClip>("mc" + std::to_string(n))->currentFrame(), n);
  EXPECT_FALSE(wheel->gift->visible());
  // The Spin button pulses between its size and 1.2 times it while the wheel waits.
  double largest = 0, smallest = 2;
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    EXPECT_EQ(wheel->mc1->scaleY(), wheel->mc1->scaleX());
    largest = std::max(largest, wheel->mc1->scaleX());
    smallest = std::min(smallest, wheel->mc1->scaleX());
  }
  EXPECT_NEAR(largest, 1.2, 0.011);
  EXPECT_NEAR(smallest, 1, 0.011);
  EXPECT_EQ(wheel->allVars->stade, 0);
  EXPECT_DOUBLE_EQ(discOf(*wheel)->rotation(), 20.5);
}

// From a start 20.5 degrees past an edge the wind-up turns back at 12 x 0.9^n degrees a frame,
// the tolerance being the speed left. Frames 1 and 2 touch the edge at 0 without a kick (the peg
// was never clear); frame 3 is clear; frame 7 (rotation 20.5 - 120 (1 - 0.9^7) = -42.1, within
// 12 x 0.9^7 = 5.74 of -45) is the first kick: speed x 0.98, the peg flung to 35 against the
// backward turn, the box jolted.
TEST(DailyGiftWheel, ThePegKicksOnTheFirstFrameOfAContactAfterAClearOne) {
  zt::GameHarness game;
  auto wheel = openWheel(game, {0, 0.5});
  ASSERT_TRUE(wheel);
  auto& hub = game.hub();
  game.step();
  tapButton(game, *wheel->mc1);
  EXPECT_EQ(wheel->allVars->stade, 1);
  EXPECT_FALSE(wheel->mc1->visible());
  EXPECT_FALSE(wheel->title1->visible());
  auto peg = wheel->wheel->child<rt::MovieClip>("tigee");
  auto& v = *wheel->allVars;
  double speed = -12;
  for (int frame = 1; frame <= 7; ++frame) {
    SCOPED_TRACE(frame);
    double x = wheel->x(), y = wheel->y();
    int pegSounds = zt::soundsNamed(game, "sfx_138");
    game.step();
    speed *= 0.9;
    bool contact = frame <= 2 || frame == 7;
    EXPECT_EQ(v.onTigee, contact ? 2 : 1);
    if (frame <= 2) {
      EXPECT_TRUE(std::isnan(v.didntTouch));
    }
    if (frame >= 3 && frame <= 6) {
      EXPECT_EQ(v.didntTouch, 2);
    }
    if (frame == 1) {
      EXPECT_EQ(zt::soundsNamed(game, "sfx_138"), pegSounds + 1);
    }
    if (frame < 7) {
      EXPECT_DOUBLE_EQ(v.speedr, speed);
      EXPECT_EQ(peg->rotation(), 0);
      // Eased towards the centre (400, 240), where it already is: not moved.
      EXPECT_DOUBLE_EQ(wheel->x(), x);
      EXPECT_DOUBLE_EQ(wheel->y(), y);
    } else {
      EXPECT_NEAR(discOf(*wheel)->rotation(), 20.5 - 120 * (1 - std::pow(0.9, 7)), 1e-9);
      EXPECT_DOUBLE_EQ(v.speedr, speed * 0.98);
      EXPECT_EQ(v.didntTouch, 1);
      EXPECT_EQ(peg->rotation(), 35);
      EXPECT_FALSE(wheel->x() == x && wheel->y() == y);
    }
  }
  // The peg eases back upright by 5 % a frame.
  game.step();
  EXPECT_DOUBLE_EQ(peg->rotation(), 35 * 0.95);
  EXPECT_EQ(pageOf(hub), 15);
}

// The panel's edges on the stage as drawn: from a point of its plain ground beside the wheel,
// the first pixel of another colour to the left, the right, up and down.
struct PanelEdges {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const PanelEdges&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PanelEdges& e) {
  return out << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom;
}

PanelEdges panelEdges(const zt::Picture& picture) {
  const int x = 222, y = 240;  // between the panel's left side and the wheel
  zt::Rgb ground = picture.at(x, y);
  auto walk = [&](int dx, int dy) {
    int i = x, j = y;
    while (i + dx >= 0 && i + dx < 800 && j + dy >= 0 && j + dy < 480 &&
           picture.at(i + dx, j + dy).near(ground))
      i += dx, j += dy;
    return dx ? i : j;
  };
  PanelEdges edges{walk(-1, 0), 0, walk(0, -1), walk(0, 1)};
  // The right side, from the mirrored point.
  zt::Rgb right = picture.at(800 - x, y);
  int i = 800 - x;
  while (i + 1 < 800 && picture.at(i + 1, y).near(right)) ++i;
  edges.right = i;
  return edges;
}

// The wheel shakes and jumps on a panel that stays where it is, and the Spin button, at the
// largest of its pulse, keeps clear of the panel's bottom edge.
TEST(DailyGiftWheel, ShakesOnAStillPanelWithSpinClearOfItsEdge) {
  zt::GameHarness game;
  auto wheel = openWheel(game, {0, 0.9});
  ASSERT_TRUE(wheel);
  ASSERT_TRUE(game.stepUntil([&] { return wheel->mc1->scaleX() > 1.19; }, 60));
  auto before = zt::shootStage(game);
  PanelEdges still = panelEdges(*before);
  int buttonBottom = still.bottom;  // the Spin button's frame, up the panel's middle
  while (buttonBottom > 240 && before->at(400, buttonBottom).near(before->at(222, 240)))
    --buttonBottom;
  EXPECT_GE(still.bottom - buttonBottom, 8) << "the Spin button at " << buttonBottom;

  tapButton(game, *wheel->mc1);
  int shaken = 0;
  for (int frame = 0; frame < 200 && shaken < 3; ++frame) {
    game.step();
    if (std::abs(wheel->x() - 400) < 3) continue;
    ++shaken;
    SCOPED_TRACE(wheel->x());
    EXPECT_EQ(panelEdges(*zt::shootStage(game)), still);
  }
  EXPECT_EQ(shaken, 3);
}

// Full spins with scripted draws (start, top speed). The final rotations were worked out apart
// from the game, by the wheel's rules alone; each picks its prize, which the record holds and
// the prize clip names, until its frame 95 sends the box home.
TEST(DailyGiftWheel, ScriptedSpinsLandOnTheirPrizes) {
  struct Case {
    double startDraw, speedDraw;
    double rotation;  // where the disc stops
    int prize;
    std::string field;
    double added;
  };
  const std::vector<Case> cases = {
      {0.2, 0.7, 31.893601226516576, 2, "coins", 250},
      {0.9, 0.99, 80.57560055416174, 1, "wp_1", 1},
      {0.5, 0.5, -108.91052542412571, 5, "wp_3", 1},
      {0.6, 0.1, 123.63621395027974, 8, "coins", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize);
    zt::GameHarness game;
    auto wheel = openWheel(game, {c.startDraw, c.speedDraw});
    ASSERT_TRUE(wheel);
    auto& hub = game.hub();
    game.step();
    double before = hub.record().number(c.field);
    tapButton(game, *wheel->mc1);
    std::vector<double> stades;
    double topSpeed = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
          if (stades.empty() || stades.back() != wheel->allVars->stade)
            stades.push_back(wheel->allVars->stade);
          if (wheel->allVars->stade == 3) topSpeed = std::max(topSpeed, wheel->allVars->speedr);
          return wheel->allVars->stade == 4;
        },
        1000));
    EXPECT_EQ(stades, (std::vector<double>{1, 2, 3, 4}));
    // Up to this spin's top speed (a kick in the last frame of the spin-up takes 2 % off).
    EXPECT_GE(topSpeed, (c.speedDraw * 35 + 20) * 0.98);
    EXPECT_DOUBLE_EQ(discOf(*wheel)->rotation(), c.rotation);
    EXPECT_FALSE(wheel->wheel->visible());
    EXPECT_EQ(wheel->gift->boxx->currentFrame(), c.prize);
    EXPECT_EQ(hub.record().number(c.field), before + c.added);
    EXPECT_EQ(wheel->gift->title1->vars().txx, hub.text(RouletteMc_1_96::prizeText(c.prize)));
    EXPECT_EQ(wheel->gift->title1->vars().textSize, 6);
    EXPECT_EQ(wheel->gift->currentFrame(), 2);
    EXPECT_TRUE(wheel->gift->visible());
    EXPECT_EQ(zt::soundsNamed(game, "sfx_140"), 1);

    // The prize clip plays on to its frame 95, whose script ends the spin: the home page.
    game.step(92);
    EXPECT_EQ(pageOf(hub), 15);
    EXPECT_EQ(hub.record().number(c.field), before + c.added);  // given once
    game.step();
    EXPECT_EQ(pageOf(hub), 2);
    if (c.prize == 1) {
      EXPECT_EQ(hub.record().number(key::lives), 5);  // a Plaster, not a life
    }
  }
}

// On a new day the home page opens the wheel; the spin's prize is in the saved record when the
// program starts again.
TEST(DailyGiftWheel, ANewDaysSpinIsInTheSavedRecordAfterARestart) {
  auto dir = zt::makeTempDir();
  zt::GameOptions options;
  options.dataDir = dir;
  auto onDay = [&](zt::GameHarness& game, int day) {
    auto& clock = game.runtime().clock();
    clock.setVirtualWallClock(clock.wallMsOfLocal(2020, 2, day, 10));
  };
  {
    // March 5: a new game whose gift of the day is given.
    zt::GameHarness game(options);
    onDay(game, 5);
    auto home = zt::openHomePage(game);
    ASSERT_TRUE(home);
    EXPECT_EQ(game.hub().record().get(key::dailyGiftDate).toString(), "5");
  }
  double coins = 0;
  {
    // March 6: continued, the home page opens the wheel; the disc stops at 31.9 (250 coins).
    zt::GameHarness game(options);
    onDay(game, 6);
    ASSERT_TRUE(zt::continueSavedGame(game, 15));
    auto& hub = game.hub();
    game.runtime().random().script({0.2, 0.7});
    auto wheel = zt::shownBox<RouletteMc_1_96>(game, *hub.submenuu);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(hub.record().get(key::dailyGiftDate).toString(), "6");
    coins = zt::coinsOf(hub);
    tapButton(game, *wheel->mc1);
    ASSERT_TRUE(game.stepUntil([&] { return pageOf(hub) == 2; }, 1000));
    EXPECT_EQ(zt::coinsOf(hub), coins + 250);
  }
  {
    zt::GameHarness game(options);
    onDay(game, 6);
    game.startAtMainMenu();
    auto saved = zt::storedData(dir)["userVars"];
    EXPECT_EQ(saved["coins"], coins + 250);
    EXPECT_EQ(saved["dailyGiftDate"], "6");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
