#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/es/Text.h"
#include "shop/MenuBox_6copy11_112.h"
#include "shop/Symbol167_59.h"
#include "shop/Symbol191_114.h"
#include "shop/Symbol39copy2_105.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using zt::captionOf;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

std::string number(double n) {
  return rt::es::numberToString(n);
}

// The item shop on page 17, once it shows.
std::shared_ptr<shop::MenuBox_6copy11_112> shownShop(zt::GameHarness& game) {
  return zt::shownBox<shop::MenuBox_6copy11_112>(game, *game.hub().submenuu);
}

// The confirmation on page 18 as it is (not stepped: its frames are counted by the tests).
std::shared_ptr<shop::Symbol191_114> confirmation(zt::GameHarness& game) {
  return std::dynamic_pointer_cast<shop::Symbol191_114>(
      game.hub().submenuu->getChildByName("boxx"));
}

// A new record: lives 5 and no stock; every slot at its held frame with its picture.
TEST(ItemList, ShowsEveryItemWithWhatThePlayerHolds) {
  zt::GameHarness game;
  auto list = zt::openItemList(game);
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(captionOf(*list->title1), rt::es::toUpperCase(hub.text(65)));
  EXPECT_EQ(zt::holderOf(*list->title1)->currentFrame(), 4);
  EXPECT_EQ(zt::iconOf(*list->mc1), 7);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const shell::Symbol40_106& slot = *list->wp[n - 1];
    EXPECT_TRUE(slot.visible());
    EXPECT_EQ(slot.currentFrame(), 2);
    EXPECT_EQ(slot.boxx->currentFrame(), n);
    EXPECT_EQ(zt::slotCount(slot), n == 1 ? "5" : "0");
  }
  // The counts follow the record from one frame to the next.
  game.script([&] {
    hub.record().set(key::wp_n(4), 3);
    hub.record().set(key::lives, 2);
  });
  game.step(2);  // written by the list, shown by the label on the next frame
  EXPECT_EQ(zt::slotCount(*list->wp[3]), "3");
  EXPECT_EQ(zt::slotCount(*list->wp[0]), "2");

  tapButton(game, *list->mc1);
  EXPECT_EQ(pageOf(hub), 2);
}

// A tap on any slot, none held included, plays effect 114 and opens the shop on that item: its
// name, description, price and picture; the way back leads to the list.
TEST(ItemList, ATapOnASlotOpensTheShopOnThatItem) {
  zt::GameHarness game;
  auto list = zt::openItemList(game);
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    int before = zt::soundsNamed(game, "sfx_114");
    zt::tapSlot(game, *list->wp[n - 1]);
    EXPECT_EQ(zt::soundsNamed(game, "sfx_114"), before + 1);
    EXPECT_EQ(hub.product, n);
    EXPECT_EQ(pageOf(hub), 17);
    auto shop = shownShop(game);
    ASSERT_TRUE(shop);
    game.step();
    EXPECT_EQ(shop->title1->vars().txx, hub.text(40 + n));
    EXPECT_EQ(zt::holderOf(*shop->title1)->currentFrame(), 4);
    EXPECT_EQ(shop->title2->vars().txx, hub.text(110 + n));
    EXPECT_EQ(zt::holderOf(*shop->title2)->currentFrame(), 5);
    EXPECT_EQ(shop->coins->child<rt::TextField>("txx")->text(), number(hub.costWp(n)));
    EXPECT_EQ(shop->boxx->child<rt::MovieClip>("boxx")->currentFrame(), n);
    EXPECT_EQ(captionOf(*shop->mc2), rt::es::toUpperCase(hub.text(88)));
    EXPECT_EQ(zt::iconOf(*shop->mc1), 7);

    tapButton(game, *shop->mc1);
    EXPECT_EQ(pageOf(hub), 16);
    list = zt::shownBox<shop::Symbol39copy2_105>(game, *hub.submenuu);
    ASSERT_TRUE(list);
  }
}

// Each item bought with exactly its price: the coins go to 0, the Plaster gives a life (its
// stock wp_1 stays), the others one more in stock; then the confirmation's page. Back on the
// list (the confirmation's own way), the next item.
TEST(ItemShop, APurchaseTakesThePriceAndGivesTheItem) {
  zt::GameHarness game;
  auto list = zt::openItemList(game);
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    double price = hub.costWp(n);
    game.script([&] { hub.record().set(key::coins, price); });
    zt::tapSlot(game, *list->wp[n - 1]);
    auto shop = shownShop(game);
    ASSERT_TRUE(shop);
    tapButton(game, *shop->mc2);
    EXPECT_EQ(pageOf(hub), 18);
    EXPECT_EQ(zt::coinsOf(hub), 0);
    EXPECT_EQ(hub.record().number(key::lives), 6);
    for (int m = 1; m <= 6; ++m)
      EXPECT_EQ(hub.record().number(key::wp_n(m)), m <= n && m != 1 ? 1 : 0) << "wp_" << m;
    ASSERT_TRUE(game.stepUntil([&] { return pageOf(hub) == 16; }, 70));
    list = zt::shownBox<shop::Symbol39copy2_105>(game, *hub.submenuu);
    ASSERT_TRUE(list);
    game.step();
    EXPECT_EQ(zt::slotCount(*list->wp[n - 1]), n == 1 ? "6" : "1");
  }
}

// One coin short: the page stays, the record is as it was, effect 116 and the counter's bump.
TEST(ItemShop, TooFewCoinsBuyNothing) {
  zt::GameHarness game;
  auto list = zt::openItemList(game, [](MainTimeline& hub) {
    hub.record().set(key::coins, 1999);  // the Machine Gun costs 2000
  });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  zt::tapSlot(game, *list->wp[3]);
  auto shop = shownShop(game);
  ASSERT_TRUE(shop);
  tapButton(game, *shop->mc2);
  EXPECT_EQ(pageOf(hub), 17);
  EXPECT_EQ(zt::coinsOf(hub), 1999);
  EXPECT_EQ(hub.record().number(key::wp_n(4)), 0);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_116"), 1);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_140"), 0);
  EXPECT_EQ(hub.submenuu->coins->coins->currentFrame(), 2);
  EXPECT_TRUE(hub.submenuu->coins->coins->isPlaying());
}

// The confirmation of a Riot Shield: hidden with the shield's picture on its frame 1, shown with
// effect 140 on frame 2, its frame bursting from frame 10, and back on the list on frame 62
// without a tap, where the coin counter, hidden meanwhile, counts the price off. "Receive"
// stands above it with its coin.
TEST(ItemShop, TheConfirmationShowsTheItemThenReturnsToTheListOnItsFrame62) {
  zt::GameHarness game;
  auto list = zt::openItemList(game, [](MainTimeline& hub) { hub.record().set(key::coins, 5000); });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  ASSERT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == "5000"; }, 300));
  zt::tapSlot(game, *list->wp[2]);
  auto shop = shownShop(game);
  ASSERT_TRUE(shop);
  tapButton(game, *shop->mc2);
  ASSERT_EQ(pageOf(hub), 18);
  auto confirm = confirmation(game);
  ASSERT_TRUE(confirm);
  auto& frame = *confirm->boxx;
  EXPECT_EQ(confirm->currentFrame(), 1);
  EXPECT_FALSE(confirm->visible());
  EXPECT_EQ(frame.boxx->currentFrame(), 3);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_140"), 0);

  game.step();
  EXPECT_EQ(confirm->currentFrame(), 2);
  EXPECT_TRUE(confirm->visible());
  double counted = hub.submenuu->coins->allVars->coins;  // from here on it does not count
  EXPECT_EQ(zt::soundsNamed(game, "sfx_140"), 1);
  auto receive =
      std::dynamic_pointer_cast<shop::Symbol167_59>(hub.submenuu->getChildByName("receive"));
  ASSERT_TRUE(receive);
  EXPECT_TRUE(receive->visible());
  EXPECT_EQ(receive->currentFrame(), 2);
  EXPECT_EQ(captionOf(*receive->title1), rt::es::toUpperCase(hub.text(89)));
  // Beside it the coin graphic, not the item's picture.
  ASSERT_TRUE(receive->coins->symbol());
  EXPECT_EQ(receive->coins->symbol()->name, "ReceiveCoin_Mc");
  EXPECT_TRUE(receive->coins->visible());

  game.step(7);  // frame 9: the frame still at rest
  EXPECT_EQ(frame.currentFrame(), 1);
  EXPECT_FALSE(frame.isPlaying());
  game.step();  // frame 10
  EXPECT_EQ(frame.currentFrame(), 2);
  EXPECT_TRUE(frame.isPlaying());
  EXPECT_EQ(frame.boxx->currentFrame(), 3);
  game.step(30);  // the burst has played and rests again
  EXPECT_EQ(frame.currentFrame(), 1);
  EXPECT_FALSE(frame.isPlaying());

  game.step(21);  // frame 61: still here, the counter up and not counting
  EXPECT_EQ(pageOf(hub), 18);
  EXPECT_EQ(confirm->currentFrame(), 61);
  EXPECT_NEAR(hub.submenuu->coins->y(), -200, 0.01);
  EXPECT_EQ(hub.submenuu->coins->allVars->coins, counted);
  game.step();
  EXPECT_EQ(pageOf(hub), 16);
  EXPECT_TRUE(zt::shownBox<shop::Symbol39copy2_105>(game, *hub.submenuu));
  ASSERT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == "3500"; }, 300));
}

// The Machine Gun twice, back to the shop from the list in between: two in stock, twice 2000.
TEST(ItemShop, BuyingTheSameItemTwiceCostsTwiceItsPrice) {
  zt::GameHarness game;
  auto list = zt::openItemList(game, [](MainTimeline& hub) { hub.record().set(key::coins, 4500); });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  for (int purchase = 1; purchase <= 2; ++purchase) {
    zt::tapSlot(game, *list->wp[3]);
    auto shop = shownShop(game);
    ASSERT_TRUE(shop);
    tapButton(game, *shop->mc2);
    ASSERT_TRUE(game.stepUntil([&] { return pageOf(hub) == 16; }, 70));
    list = zt::shownBox<shop::Symbol39copy2_105>(game, *hub.submenuu);
    ASSERT_TRUE(list);
  }
  EXPECT_EQ(hub.record().number(key::wp_n(4)), 2);
  EXPECT_EQ(zt::coinsOf(hub), 500);
}

// A record without a stock count (an older or damaged file) shows 0 for it and a purchase gives
// the item (1 in stock, with a warning) instead of losing it; the coins are paid once.
TEST(ItemShop, ARecordWithoutAStockCountKeepsTheItemBought) {
  zt::GameHarness game;
  auto list = zt::openItemList(game, [](MainTimeline& hub) {
    hub.record().object().remove(key::wp_n(5));
    hub.record().set(key::coins, 2000);
  });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(zt::slotCount(*list->wp[4]), "0");
  zt::tapSlot(game, *list->wp[4]);
  auto shop = shownShop(game);
  ASSERT_TRUE(shop);
  tapButton(game, *shop->mc2);
  EXPECT_EQ(pageOf(hub), 18);
  EXPECT_EQ(hub.record().number(key::wp_n(5)), 1);
  EXPECT_EQ(zt::coinsOf(hub), 500);
  bool warned = false;
  for (const auto& line : game.warningLines())
    warned = warned || line.find("wp_5 is not a number") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
