#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/es/Text.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shell/menus/Symbol34_264.h"
#include "shop/MenuBox_6copy11_112.h"
#include "shop/Symbol39_277.h"
#include "shop/Symbol44_278.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

using shell::MainTimeline;
using zt::captionOf;
using zt::tapButton;
namespace key = shell::key;

rt::MovieClip& panelOf(zt::GameHarness& game) {
  return *zt::overlay(game).panell;
}

// The fight left untouched until it freezes into the pause box (151 frames), then the pause
// box's item button: the fight's item list on panel page 11, once it shows.
std::shared_ptr<shop::Symbol39_277> openFightList(zt::GameHarness& game) {
  auto& hub = game.hub();
  if (!game.stepUntil([&] { return hub.pausedd == 2; }, 200)) return nullptr;
  auto pause = zt::shownBox<shell::Symbol34_264>(game, panelOf(game));
  if (!pause) return nullptr;
  tapButton(game, *pause->menuu->child<shell::LinkButton>("mc1"));
  return zt::shownBox<shop::Symbol39_277>(game, panelOf(game));
}

// A fight on level 2 with the stock `prepare` writes into the record.
MainTimeline& startFightWith(zt::GameHarness& game,
                             const std::function<void(shell::PlayerRecord)>& prepare) {
  auto& hub = zt::startFight(game, 2);
  game.script([&] { prepare(hub.record()); });
  return hub;
}

// The Plaster's slot is hidden; the others show their stock, on frame 2 while it is above 0 and
// frame 1 otherwise; a tap on an item out of stock does nothing; the way back is the pause box.
TEST(FightItemList, HidesThePlasterAndShowsWhatIsInStock) {
  zt::GameHarness game;
  auto& hub = startFightWith(game, [](shell::PlayerRecord record) {
    record.set(key::lives, 4);
    record.set(key::wp_n(1), 3);
    record.set(key::wp_n(2), 2);
    record.set(key::wp_n(4), 5);
    record.object().remove(key::wp_n(5));  // a record without it: none held
  });
  auto list = openFightList(game);
  ASSERT_TRUE(list);
  game.step(2);
  EXPECT_EQ(captionOf(*list->title1), rt::es::toUpperCase(hub.text(65)));
  EXPECT_EQ(zt::iconOf(*list->mc1), 7);
  const int frames[] = {2, 2, 1, 2, 1, 1};
  const char* counts[] = {"4", "2", "0", "5", "0", "0"};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const shell::Symbol40_106& slot = *list->wp[n - 1];
    EXPECT_EQ(slot.visible(), n != 1);
    EXPECT_EQ(slot.currentFrame(), frames[n - 1]);
    EXPECT_EQ(slot.boxx->currentFrame(), n);
    EXPECT_EQ(zt::slotCount(slot), counts[n - 1]);
  }

  for (int n : {3, 5}) {
    zt::tapSlot(game, *list->wp[n - 1]);
    EXPECT_EQ(panelOf(game).currentFrame(), 11);
    EXPECT_EQ(hub.wpNew, 0);
  }
  tapButton(game, *list->mc1);
  EXPECT_EQ(panelOf(game).currentFrame(), 2);
  EXPECT_TRUE(zt::shownBox<shell::Symbol34_264>(game, panelOf(game)));
  EXPECT_EQ(hub.pausedd, 2);
}

// The list leaves no hole where the hidden Plaster would stand: the two slots shown above stand
// centred over the three below, as far apart as they are (by where the slots are drawn).
TEST(FightItemList, TheTopRowStandsCentredOverTheRowBelow) {
  zt::GameHarness game;
  startFightWith(game, [](shell::PlayerRecord) {});
  auto list = openFightList(game);
  ASSERT_TRUE(list);
  game.step(2);
  std::map<double, std::vector<rt::Bounds>> rows;  // by the slots' middle on the stage
  for (const auto& slot : list->wp) {
    if (!slot->visible()) continue;
    rt::Bounds drawn;
    slot->addBounds(slot->concatenatedMatrix(), drawn);
    rows[(drawn.minY + drawn.maxY) / 2].push_back(drawn);
  }
  ASSERT_EQ(rows.size(), 2u);
  const auto& top = rows.begin()->second;
  const auto& below = rows.rbegin()->second;
  ASSERT_EQ(top.size(), 2u);
  ASSERT_EQ(below.size(), 3u);
  auto middle = [](const std::vector<rt::Bounds>& row) {
    return (row.front().minX + row.back().maxX) / 2;
  };
  EXPECT_NEAR(middle(top), middle(below), 0.5);
  EXPECT_NEAR(top[1].minX - top[0].minX, below[1].minX - below[0].minX, 0.5);
}

// A tap on an item in stock chooses it (wpNew) without taking stock and opens the notice, which
// shows its picture and name from its frame 2 and returns to the pause box 59 frames later; the
// fight stays frozen all along.
TEST(FightItemList, ChoosingAnItemShowsItsNoticeThenThePauseBox) {
  zt::GameHarness game;
  auto& hub = startFightWith(game, [](shell::PlayerRecord record) { record.set(key::wp_n(5), 2); });
  auto list = openFightList(game);
  ASSERT_TRUE(list);
  zt::tapSlot(game, *list->wp[4]);
  EXPECT_EQ(hub.wpNew, 5);
  EXPECT_EQ(hub.record().number(key::wp_n(5)), 2);
  ASSERT_EQ(panelOf(game).currentFrame(), 12);
  auto notice = std::dynamic_pointer_cast<shop::Symbol44_278>(panelOf(game).getChildByName("boxx"));
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->visible());

  game.step();
  EXPECT_EQ(notice->currentFrame(), 2);
  EXPECT_TRUE(notice->visible());
  EXPECT_EQ(notice->boxx->child<rt::MovieClip>("boxx")->currentFrame(), 5);
  auto name = notice->boxx->child<shell::LabelClip>("title1");
  EXPECT_EQ(name->vars().txx, hub.text(45));
  EXPECT_EQ(name->vars().textSize, 4);

  game.step(57);  // frame 59
  EXPECT_EQ(panelOf(game).currentFrame(), 12);
  EXPECT_EQ(hub.pausedd, 2);
  game.step();  // frame 60
  EXPECT_EQ(panelOf(game).currentFrame(), 2);
  EXPECT_TRUE(zt::shownBox<shell::Symbol34_264>(game, panelOf(game)));
  EXPECT_EQ(hub.pausedd, 2);
  EXPECT_EQ(hub.wpNew, 5);
  EXPECT_EQ(hub.record().number(key::wp_n(5)), 2);
}

// The road of an item: bought on the home page with the coins of the record, the next fight
// started by play and the difficulty, frozen, the item chosen in the pause panel, and the fight
// resumed with the request standing for the fight to take (with one from the stock).
TEST(FightItems, AnItemBoughtOnTheHomePageIsChosenInTheNextFight) {
  zt::GameHarness game;
  auto list = zt::openItemList(game, [](MainTimeline& hub) {
    hub.record().set(key::coins, 1500);  // the Riot Shield's price
  });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  zt::tapSlot(game, *list->wp[2]);
  auto itemShop = zt::shownBox<shop::MenuBox_6copy11_112>(game, *hub.submenuu);
  ASSERT_TRUE(itemShop);
  tapButton(game, *itemShop->mc2);
  ASSERT_TRUE(game.stepUntil([&] { return zt::pageOf(hub) == 16; }, 70));
  list = zt::shownBox<shop::Symbol39copy2_105>(game, *hub.submenuu);
  ASSERT_TRUE(list);
  tapButton(game, *list->mc1);
  auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(home);
  tapButton(game, *home->mc[5]);  // play: level 1, the difficulty page
  auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  ASSERT_TRUE(difficulty);
  tapButton(game, *difficulty->mc1);
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 200));
  EXPECT_EQ(hub.record().number(key::wp_n(3)), 1);
  EXPECT_EQ(hub.wpNew, 0);

  auto fightList = openFightList(game);
  ASSERT_TRUE(fightList);
  zt::tapSlot(game, *fightList->wp[2]);
  ASSERT_TRUE(game.stepUntil([&] { return panelOf(game).currentFrame() == 2; }, 70));
  ASSERT_TRUE(zt::shownBox<shell::Symbol34_264>(game, panelOf(game)));
  ASSERT_TRUE(zt::resumeFromPause(game));
  EXPECT_EQ(hub.wpNew, 3);
  EXPECT_EQ(hub.record().number(key::wp_n(3)), 1);
}

}  // namespace
