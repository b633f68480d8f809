#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/TextFit.h"
#include "runtime/storage/SharedObject.h"
#include "shell/menus/EndPage_Back.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy2_27.h"
#include "shell/menus/MenuBox_6copy13_121.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy6_87.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/menus/Symbol139_401.h"
#include "shell/menus/Symbol139copy2_403.h"
#include "shell/menus/Symbol139copy_402.h"
#include "tests/shell/menus/MenuTestSupport.h"
#include "tests/support/game/DrawnBounds.h"
#include "tests/support/game/Screenshots.h"

namespace {

using zt::captionOf;

// The game on the sub menu (a new record started from the main box) with the language set.
shell::MainTimeline& startAtSubMenu(zt::GameHarness& game, double langue) {
  auto& hub = game.startAtMainMenu();
  game.script([&] { hub.setLangue(langue); });
  auto mainBox = std::dynamic_pointer_cast<shell::MenuBox_1_15>(hub.menuu->getChildByName("boxx"));
  game.step(2);
  game.tapOn(*mainBox->mc2->bt);
  game.step();
  return hub;
}

template <class T>
std::shared_ptr<T> onPage(shell::MainTimeline& hub, const char* name) {
  return std::dynamic_pointer_cast<T>(hub.submenuu->getChildByName(name));
}

int soundsStarted(zt::GameHarness& game) {
  return static_cast<int>(game.sounds().records().size());
}

TEST(EndPage, ShowsItsCaptionsOnTheThirdFrameInTheChosenLanguage) {
  zt::GameHarness game;
  auto& hub = startAtSubMenu(game, 6);
  ASSERT_EQ(hub.gotoPlace, 2);
  game.script([&] { hub.submenuu->gotoAndStop(11); });
  auto theEnd = onPage<shell::Symbol139_401>(hub, "end_1");
  auto studio = onPage<shell::Symbol139copy2_403>(hub, "end_2");
  auto credits = onPage<shell::Symbol139copy_402>(hub, "end_3");
  ASSERT_TRUE(theEnd && studio && credits);
  for (int frame = 1; frame <= 2; ++frame) {
    EXPECT_EQ(theEnd->currentFrame(), frame);
    EXPECT_FALSE(theEnd->visible());
    EXPECT_FALSE(studio->visible());
    EXPECT_FALSE(credits->visible());
    game.step();
  }
  EXPECT_EQ(theEnd->currentFrame(), 3);
  EXPECT_TRUE(theEnd->visible() && studio->visible() && credits->visible());
  game.step(3);
  EXPECT_EQ(credits->currentFrame(), 3);
  EXPECT_TRUE(credits->visible());

  auto upper = [&](double n) { return rt::es::toUpperCase(hub.txx(6, n)); };
  EXPECT_EQ(captionOf(*theEnd->title_1), upper(78));
  EXPECT_EQ(zt::holderOf(*theEnd->title_1)->currentFrame(), 1);
  EXPECT_EQ(captionOf(*studio->title_1), upper(80));
  EXPECT_EQ(zt::holderOf(*studio->title_1)->currentFrame(), 7);
  EXPECT_EQ(captionOf(*credits->title_1), upper(79));
  EXPECT_EQ(captionOf(*credits->title_2), upper(81));
  EXPECT_EQ(captionOf(*credits->title_4), upper(83));
  EXPECT_EQ(zt::holderOf(*credits->title_3)->currentFrame(), 9);
  EXPECT_EQ(captionOf(*credits->title_5), hub.txx(6, 84));  // the players keep their case
  EXPECT_EQ(captionOf(*credits->title_7), hub.txx(6, 86));
  EXPECT_EQ(zt::holderOf(*credits->title_7)->currentFrame(), 5);

  // The way back to the home page.
  auto back = onPage<shell::EndPage_Back>(hub, "back");
  ASSERT_TRUE(back);
  game.tapOn(*back->mc0->bt);
  game.step();
  EXPECT_EQ(hub.submenuu->currentFrame(), 2);
}

// A phrase set in several labels (the title's halves and their join, a role and its player)
// stands in the language's reading order: from the left, or from the right in Arabic, on every
// visit.
TEST(SubMenuPages, PhrasesOfSeveralLabelsStandInTheLanguagesReadingOrder) {
  for (double langue : {1.0, 2.0}) {
    SCOPED_TRACE(langue);
    bool fromTheLeft = langue == 1;
    zt::GameHarness game;
    auto& hub = startAtSubMenu(game, langue);
    game.script([&] { hub.lvl = 3; });
    for (int visit = 1; visit <= 2; ++visit) {
      game.script([&] { hub.submenuu->gotoAndStop(9); });
      game.step(2);
      auto level = onPage<shell::MenuBox_6copy4_80>(hub, "boxx");
      ASSERT_TRUE(level);
      EXPECT_EQ(level->title2->x() < level->title3->x(), fromTheLeft);
      EXPECT_EQ(level->title3->x() < level->title4->x(), fromTheLeft);
      game.script([&] { hub.submenuu->gotoAndStop(11); });
      game.step(3);
      auto credits = onPage<shell::Symbol139copy_402>(hub, "end_3");
      ASSERT_TRUE(credits);
      EXPECT_EQ(credits->title_2->x() < credits->title_5->x(), fromTheLeft);
      EXPECT_EQ(credits->title_3->x() < credits->title_6->x(), fromTheLeft);
      EXPECT_EQ(credits->title_4->x() < credits->title_7->x(), fromTheLeft);
      game.script([&] { hub.submenuu->gotoAndStop(2); });
      game.step();
    }
  }
}

// Where a label's caption line lies on the stage, as laid out: its left, right and top, the size
// and the box its ink is drawn in.
struct CaptionLine {
  double left = 0, right = 0, top = 0, size = 0;
  rt::Bounds ink;
};
CaptionLine captionLine(const rt::MovieClip& label) {
  auto holder = zt::holderOf(label);
  auto field = holder->child<rt::TextField>("txx" + std::to_string(holder->currentFrame()));
  rt::Matrix m = field->concatenatedMatrix();
  double detail = rt::detailOf(m);
  rt::TextFit fit = rt::fitText(*field, detail);
  rt::Point topLeft = m.apply({fit.left, fit.top});
  rt::Point bottomRight = m.apply({fit.right, fit.bottom});
  rt::Bounds ink;
  rt::addBoxBounds(fit.ink.minX, fit.ink.minY, fit.ink.width(), fit.ink.height(), m, ink);
  return {topLeft.x, bottomRight.x, topLeft.y, fit.size * detail, ink};
}

// The row a caption's letters stand on in the picture: the row most columns of its ink end on
// (flat and round bottoms alike; marks under a few letters and descenders are outvoted). Ink is
// what is nearer the caption's colour than the ground's.
int drawnBaseline(const zt::Picture& picture, const rt::Bounds& ink, zt::Rgb ground) {
  std::map<int, int> columnsEndingOn;
  for (int x = static_cast<int>(std::floor(ink.minX)); x < static_cast<int>(std::ceil(ink.maxX));
       ++x) {
    int bottom = -1;
    for (int y = static_cast<int>(std::floor(ink.minY)) - 2;
         y < static_cast<int>(std::ceil(ink.maxY)) + 2; ++y)
      if (!picture.at(x, y).near(ground, 112)) bottom = y;
    if (bottom >= 0) ++columnsEndingOn[bottom];
  }
  auto most = std::max_element(columnsEndingOn.begin(), columnsEndingOn.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == columnsEndingOn.end() ? -1 : most->first;
}

// Chinese, Japanese and Korean: the title is written in ideographs and syllable blocks.
bool ideographic(double langue) {
  return langue == 3 || langue == 7 || langue == 8;
}

// The level box's title, the game's name in two halves and their join, reads as one phrase: the
// three drawn on one baseline at one size, the join midway between the halves, the whole centred
// under the level's line, in every language (Vietnamese marks above capitals, Arabic from the
// right).
TEST(SubMenuPages, TheLevelBoxTitleIsOnePhraseOnOneLineCentredUnderTheLevel) {
  const zt::Rgb box{0x1b, 0x24, 0x33};  // the level box's ground
  for (double langue = 1; langue <= 11; ++langue) {
    SCOPED_TRACE(langue);
    zt::GameHarness game;
    auto& hub = startAtSubMenu(game, langue);
    game.script([&] {
      hub.lvl = 3;
      hub.submenuu->gotoAndStop(9);
    });
    game.step(2);
    auto level = onPage<shell::MenuBox_6copy4_80>(hub, "boxx");
    ASSERT_TRUE(level);
    CaptionLine above = captionLine(*level->title1);
    CaptionLine first = captionLine(*level->title2), join = captionLine(*level->title3),
                second = captionLine(*level->title4);
    if (ideographic(langue)) {
      // Ideographs stand on no line the picture shows: their lines' tops as laid out.
      EXPECT_EQ(first.top, join.top);
      EXPECT_EQ(second.top, join.top);
    } else {
      auto picture = zt::shootStage(game);
      int baseline = drawnBaseline(*picture, first.ink, box);
      EXPECT_GT(baseline, 0);
      EXPECT_EQ(drawnBaseline(*picture, join.ink, box), baseline);
      EXPECT_EQ(drawnBaseline(*picture, second.ink, box), baseline);
    }
    EXPECT_EQ(first.size, join.size);
    EXPECT_EQ(second.size, join.size);
    // In reading order: from the left, or from the right in Arabic.
    CaptionLine left = langue == 2 ? second : first, right = langue == 2 ? first : second;
    EXPECT_LT(left.right, join.left);
    EXPECT_LT(join.right, right.left);
    EXPECT_NEAR(join.left - left.right, right.left - join.right, 1);
    EXPECT_NEAR((left.left + right.right) / 2, (above.left + above.right) / 2, 1);
  }
}

// The shop's boxes take pages 5 (achievements list), 18 (purchase confirmation) and 20 (trailer
// box); the vibration prompt is on page 19 and the other-games box on page 21.
TEST(SubMenuPages, TheShopsPagesHoldNoneOfTheShellsBoxes) {
  zt::GameHarness game;
  auto& hub = startAtSubMenu(game, 1);
  for (int page : {5, 18, 19, 20, 21}) {
    SCOPED_TRACE(page);
    game.script([&] { hub.submenuu->gotoAndStop(page); });
    auto box = hub.submenuu->getChildByName("boxx");
    EXPECT_EQ(page == 19, std::dynamic_pointer_cast<shell::MenuBox_6copy13_121>(box) != nullptr);
    EXPECT_EQ(page == 21, std::dynamic_pointer_cast<shell::MenuBox_6copy6_87>(box) != nullptr);
  }
}

// The stage bounds of an object's first drawn shape on its current frame (its plate), empty when
// it draws none.
rt::Bounds plateOf(const rt::DisplayObject& object) {
  rt::Bounds plate;
  bool first = true;
  object.visitShapes([&](const rt::ShapeDesc& shape) {
    if (!first || shape.hitOnly) return;
    first = false;
    rt::addShapeBounds(shape, object.concatenatedMatrix(), plate);
  });
  return plate;
}

// The sub menu's backdrop, on every page that draws it, lies under the plates the page shows or
// leaves a margin of at least 30 around them: never a thin band along one of their sides.
TEST(SubMenuPages, TheBackdropShowsNoThinBandBesideAPlate) {
  constexpr double kLeast = 30;
  zt::GameHarness game;
  auto& hub = startAtSubMenu(game, 1);
  for (int page = 2; page <= 21; ++page) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    game.script([&] { hub.submenuu->gotoAndStop(1); });
    game.step();
    game.script([&] {
      hub.product = 3;
      hub.submenuu->gotoAndStop(page);
    });
    game.step(3);
    ASSERT_EQ(hub.submenuu->currentFrame(), page);
    rt::Bounds backdrop = plateOf(*hub.submenuu);
    if (backdrop.empty) continue;
    rt::Bounds plates;  // the plates of the page's clips, the coin counter aside
    hub.submenuu->visitChildren([&](const rt::DisplayObject& clip) {
      rt::Bounds plate = plateOf(clip);
      if (clip.name() == "coins" || !clip.visible() || plate.empty) return;
      plates.add(plate.minX, plate.minY);
      plates.add(plate.maxX, plate.maxY);
    });
    ASSERT_FALSE(plates.empty);
    const double margins[] = {plates.minY - backdrop.minY, backdrop.maxY - plates.maxY,
                              plates.minX - backdrop.minX, backdrop.maxX - plates.maxX};
    for (double margin : margins) {
      EXPECT_FALSE(margin > 0 && margin < kLeast)
          << "a band " << margin << " wide beside the plates " << zt::describe(plates);
    }
  }
}

class OtherGames : public ::testing::Test {
 protected:
  void open(double langue) {
    hub = &startAtSubMenu(game, langue);
    game.script([&] { hub->submenuu->gotoAndStop(21); });
    game.step(2);
    box = onPage<shell::MenuBox_6copy6_87>(*hub, "boxx");
    ASSERT_TRUE(box);
  }
  zt::GameHarness game;
  shell::MainTimeline* hub = nullptr;
  std::shared_ptr<shell::MenuBox_6copy6_87> box;
};

TEST_F(OtherGames, TapsOpenTheGamesPagesWithoutASound) {
  open(1);
  int before = soundsStarted(game);
  game.tapOn(*box->bt1);
  game.step();
  game.tapOn(*box->bt2);
  game.step();
  ASSERT_EQ(rt::openedLinks().size(), 2u);
  EXPECT_EQ(rt::openedLinks()[0].url, shell::gameSettings().otherGame1Url);
  EXPECT_EQ(rt::openedLinks()[1].url, shell::gameSettings().otherGame2Url);
  EXPECT_EQ(rt::openedLinks()[1].window, "_blank");
  EXPECT_EQ(soundsStarted(game), before);
  EXPECT_EQ(hub->submenuu->currentFrame(), 21);

  game.tapOn(*box->mc0->bt);
  game.step();
  EXPECT_EQ(soundsStarted(game), before + 1);
  EXPECT_EQ(game.sounds().records().back().sound.id, "sfx_114");
  EXPECT_EQ(hub->submenuu->currentFrame(), 2);
}

TEST_F(OtherGames, TitlesReadTheSameInEveryLanguageOnlyTheHeadingChanges) {
  for (double langue : {1.0, 3.0, 10.0}) {
    SCOPED_TRACE(langue);
    zt::GameHarness fresh;
    auto& hub = startAtSubMenu(fresh, langue);
    fresh.script([&] { hub.submenuu->gotoAndStop(21); });
    fresh.step(3);
    auto games = onPage<shell::MenuBox_6copy6_87>(hub, "boxx");
    ASSERT_TRUE(games);
    EXPECT_EQ(captionOf(*games->title1), shell::gameSettings().otherGame1Title);
    EXPECT_EQ(captionOf(*games->title2), shell::gameSettings().otherGame2Title);
    EXPECT_EQ(captionOf(*games->title3), rt::es::toUpperCase(hub.txx(langue, 128)));
    EXPECT_EQ(zt::holderOf(*games->title3)->currentFrame(), 12);
  }
}

// A configured page that is not a web page is refused with a log line; nothing breaks.
TEST_F(OtherGames, APageThatIsNotAWebPageIsRefused) {
  shell::gameSettings().otherGame1Url = "javascript:alert(1)";
  open(1);
  game.tapOn(*box->bt1);
  game.step();
  EXPECT_TRUE(rt::openedLinks().empty());
  EXPECT_TRUE(game.log().contains("navigateToURL refused"));
  game.tapOn(*box->bt2);
  game.step();
  EXPECT_EQ(rt::openedLinks().size(), 1u);
}

// The language box in the sub menu returns to the sub menu's own page 3.
TEST(SubMenuLanguage, StoresTheChoiceAndReturnsToTheOptionsPage) {
  zt::GameHarness game;
  auto& hub = startAtSubMenu(game, 1);
  game.script([&] { hub.submenuu->gotoAndStop(4); });
  game.step(2);
  auto languages = onPage<shell::MenuBox_1copy2_27>(hub, "boxx");
  ASSERT_TRUE(languages);
  game.tapOn(*languages->mc[10]->bt);
  game.step();
  EXPECT_EQ(hub.langue, 11);
  EXPECT_EQ(hub.user->data()->get("langue").toNumber(), 11);
  EXPECT_EQ(hub.submenuu->currentFrame(), 3);
  game.step();
  EXPECT_FALSE(languages->allVars.has_value());
}

}  // namespace
