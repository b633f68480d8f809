#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "shell/GameSettings.h"
#include "shop/MenuBox_6_35.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/HeldSaves.h"

namespace {

using shell::MainTimeline;
using zt::captionOf;
using zt::iconOf;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

// The ids of the sounds started since `from` records.
std::vector<std::string> soundsSince(zt::GameHarness& game, std::size_t from) {
  std::vector<std::string> ids;
  const auto& records = game.sounds().records();
  for (std::size_t i = from; i < records.size(); ++i) ids.push_back(records[i].sound.id);
  return ids;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string sfx(double n) {
  return "sfx_" + rt::es::numberToString(n);
}

TEST(HomePage, SetsUpItsButtonsAndFollowedNetworksOpenTheirPagesThemselves) {
  zt::GameHarness game;
  auto box = zt::openHomePage(game, [](MainTimeline& hub) {
    hub.record().set(key::social_n(2), 2);  // network 2 followed
  });
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  game.step();
  const int menuIcons[] = {41, 44, 38, 1, 45, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(iconOf(*box->mc[i]), menuIcons[i]) << "mc" << i + 1;
  EXPECT_EQ(iconOf(*box->mc11), 7);
  EXPECT_EQ(iconOf(*box->mc12), 8);
  EXPECT_EQ(iconOf(*box->mc21), 32);
  EXPECT_EQ(iconOf(*box->mc22), 33);
  EXPECT_EQ(iconOf(*box->mc23), 34);
  // Costume 1 is owned: no price, no buy button, no unlock panel; its price is written anyway.
  EXPECT_EQ(captionOf(*box->title1), rt::es::toUpperCase(hub.text(31)));
  EXPECT_FALSE(box->coins->visible());
  EXPECT_FALSE(box->bt_buy->visible());
  EXPECT_FALSE(box->fbBox->visible());
  EXPECT_EQ(box->coins->child<rt::TextField>("txx")->text(), "0");
  auto unlockLabel = box->fbBox->child<shell::LabelClip>("title1");
  EXPECT_EQ(captionOf(*unlockLabel), rt::es::toUpperCase(hub.text(102)));
  EXPECT_EQ(zt::holderOf(*unlockLabel)->currentFrame(), 10);

  // The trailer box is not offered: its button shows its inactive frame and ignores taps.
  EXPECT_EQ(box->mc[4]->currentFrame(), 4);
  tapButton(game, *box->mc[4]);
  EXPECT_EQ(pageOf(hub), 2);

  // A followed network opens its page and the home page stays.
  tapButton(game, *box->mc22);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url,
            shell::gameSettings().studioServer + "/prod/redirection/social_zorvexplus.html");
  EXPECT_EQ(pageOf(hub), 2);
  // One not followed leads to the follow-us box.
  tapButton(game, *box->mc23);
  EXPECT_EQ(pageOf(hub), 14);
  EXPECT_EQ(rt::openedLinks().size(), 1u);
}

// The visit of the home page saves the record, and the frame that saves does not wait for the
// disk: with every write held, the new game's saves (its main-menu start, the home page) are
// handed over and the frames run on; the record lands once the disk lets it.
TEST(HomePage, ItsSaveNeverHoldsTheFrameForTheDisk) {
  zt::GameHarness game;
  std::filesystem::path file;
  {
    zt::HeldSaves held;
    auto box = zt::openHomePage(game);
    ASSERT_TRUE(box);
    file = game.hub().user->file();
    game.step(5);
    EXPECT_EQ(pageOf(game.hub()), 2);
    ASSERT_TRUE(held.waitForStarted(1));
    EXPECT_FALSE(std::filesystem::exists(file));
    held.release();
    ASSERT_TRUE(rt::settleSaves(std::chrono::seconds(20)));
  }
  nlohmann::json stored = zt::storedData(game.dataDir());
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["userVars"]["dailyGiftDate"], game.hub().date);
  EXPECT_TRUE(game.warningLines().empty());
}

TEST(HomePage, MenuButtonsLeadToTheirPages) {
  const std::vector<std::pair<int, int>> buttonToPage = {{0, 16}, {1, 5}, {2, 11}, {3, 3}};
  for (auto [button, page] : buttonToPage) {
    SCOPED_TRACE(page);
    zt::GameHarness game;
    auto box = zt::openHomePage(game);
    ASSERT_TRUE(box);
    tapButton(game, *box->mc[button]);
    EXPECT_EQ(pageOf(game.hub()), page);
  }
}

TEST(HomePage, SocialPromptShowsFromLevelThreeWhileNoNetworkIsFollowed) {
  struct Case {
    double lvl;
    double followed;  // the network followed, 0 none
    bool shown;
  };
  for (const Case& c :
       std::vector<Case>{{2, 0, false}, {3, 0, true}, {7, 0, true}, {3, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "lvl " << c.lvl << ", followed " << c.followed);
    zt::GameHarness game;
    auto box = zt::openHomePage(game, [&](MainTimeline& hub) {
      hub.record().set(key::lvl, c.lvl);
      if (c.followed > 0) hub.record().set(key::social_n(c.followed), 2);
    });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->socialBox->visible(), c.shown);
  }
}

// The arrows step through costumes 1..7 and wrap both ways; the preview slides in from the side
// it left by and places its body and head again, now in the new costume.
TEST(HomePage, ArrowsBrowseTheSevenCostumesWrappingBothWays) {
  zt::GameHarness game;
  auto box = zt::openHomePage(game);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  struct Step {
    bool next;
    double costume;
  };
  const std::vector<Step> steps = {{false, 7}, {false, 6}, {true, 7}, {true, 1}, {true, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.costume);
    double old = hub.costume;
    game.step(20);
    std::size_t before = game.sounds().records().size();
    double slid = box->perso->x() + (s.next ? 200 : -200);
    tapButton(game, s.next ? *box->mc12 : *box->mc11);
    EXPECT_EQ(hub.costume, s.costume);
    auto sounds = soundsSince(game, before);
    auto leave = std::find(sounds.begin(), sounds.end(), sfx(252 + 2 * old));
    auto arrive = std::find(sounds.begin(), sounds.end(), sfx(232 + 2 * s.costume));
    EXPECT_TRUE(leave != sounds.end() && arrive != sounds.end() && leave < arrive);
    // 200 to the side, then a fifth of the way back to 250 in the same frame.
    EXPECT_DOUBLE_EQ(box->perso->x(), slid + (250 - slid) * 0.2);
    EXPECT_EQ(zt::previewCostume(*box), std::make_pair(int(s.costume), int(s.costume)));
    EXPECT_EQ(box->title1->vars().txx, hub.text(30 + s.costume));
  }
  game.step(60);
  EXPECT_NEAR(box->perso->x(), 250, 0.01);
}

// Coins at least the price buy the costume on show, which is worn from then on; too few change
// nothing but the refusal's sound and a bump of the coin counter.
TEST(HomePage, BuyingACostumeTakesItsPriceAndRefusesWithTooFewCoins) {
  struct Case {
    const char* name;
    double costume, coins;
    bool bought;
    double coinsAfter;
  };
  const std::vector<Case> cases = {
      {"coins equal to the price", 3, 10000, true, 0},
      {"one coin short", 3, 9999, false, 9999},
      {"plenty", 7, 250000, true, 150000},
      {"none", 4, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto box = zt::openHomePage(game, [&](MainTimeline& hub) {
      hub.record().set(key::coins, c.coins);
      hub.costume = c.costume;  // on show, not owned
    });
    ASSERT_TRUE(box);
    auto& hub = game.hub();
    // The counter counts the coins given on the difficulty page first.
    ASSERT_TRUE(game.stepUntil(
        [&] { return zt::counterText(hub) == rt::es::numberToString(c.coins); }, 400));
    game.step();
    EXPECT_TRUE(box->coins->visible());
    EXPECT_TRUE(box->bt_buy->visible());
    EXPECT_FALSE(box->fbBox->visible());
    EXPECT_EQ(box->coins->child<rt::TextField>("txx")->text(),
              rt::es::numberToString(hub.costCostume(c.costume)));
    EXPECT_EQ(captionOf(*box->bt_buy), rt::es::toUpperCase(hub.text(88)));

    std::size_t before = game.sounds().records().size();
    tapButton(game, *box->bt_buy);
    auto sounds = soundsSince(game, before);
    EXPECT_EQ(zt::owns(hub, c.costume), c.bought);
    EXPECT_EQ(zt::coinsOf(hub), c.coinsAfter);
    EXPECT_EQ(contains(sounds, "sfx_86"), c.bought);
    EXPECT_EQ(contains(sounds, "sfx_116"), !c.bought);
    auto& coin = *hub.submenuu->coins->coins;
    if (c.bought) {
      EXPECT_NEAR(box->perso->x(), 290, 0.5);  // nudged 50, a fifth of it eased back
      game.step();
      EXPECT_FALSE(box->bt_buy->visible());
      EXPECT_EQ(box->allVars->costume, c.costume);
    } else {
      EXPECT_EQ(coin.currentFrame(), 2);  // the bump
      EXPECT_TRUE(coin.isPlaying());
      EXPECT_EQ(pageOf(hub), 2);
      game.step(10);
      EXPECT_EQ(coin.currentFrame(), 1);  // played once, at rest again
      EXPECT_FALSE(coin.isPlaying());
    }
    // Leaving for the item list: a bought costume stays worn, one not bought is taken off.
    tapButton(game, *box->mc[0]);
    EXPECT_EQ(pageOf(hub), 16);
    EXPECT_EQ(hub.costume, c.bought ? c.costume : 1);
  }
}

TEST(HomePage, CostumeTwoIsUnlockedFreeOnceTheFirstNetworkIsFollowed) {
  for (bool followed : {false, true}) {
    SCOPED_TRACE(followed);
    zt::GameHarness game;
    auto box = zt::openHomePage(game, [&](MainTimeline& hub) {
      hub.record().set(key::coins, 100000);
      hub.record().set(key::social_n(1), followed ? 2 : 1);
      hub.costume = 2;
    });
    ASSERT_TRUE(box);
    auto& hub = game.hub();
    // The first frame shows the panel, never the price or the buy button.
    EXPECT_TRUE(box->fbBox->visible());
    EXPECT_FALSE(box->coins->visible());
    EXPECT_FALSE(box->bt_buy->visible());
    EXPECT_EQ(zt::owns(hub, 2), followed);
    EXPECT_EQ(zt::soundsNamed(game, "sfx_86"), followed ? 1 : 0);
    EXPECT_NEAR(box->perso->x(), followed ? 290 : 250, 0.5);
    game.step(5);
    EXPECT_EQ(box->fbBox->visible(), !followed);
    EXPECT_FALSE(box->bt_buy->visible());
    EXPECT_EQ(zt::owns(hub, 2), followed);
    EXPECT_EQ(zt::soundsNamed(game, "sfx_86"), followed ? 1 : 0);
    EXPECT_EQ(zt::coinsOf(hub), 100000);  // never sold for coins
  }
}

// The way out by a social button keeps the costume on show; back on the home page an unowned
// one is still on show but is not worn: play takes the last owned costume and saves it.
TEST(HomePage, AnUnownedCostumeShownBeforeTheFollowUsBoxIsNotWornInTheFight) {
  zt::GameHarness game;
  auto box = zt::openHomePage(game, [](MainTimeline& hub) {
    hub.record().set(key::costume_n(4), 2);
    hub.record().set(key::costume, 4);
    hub.costume = 4;
  });
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  tapButton(game, *box->mc12);  // 5, not owned
  tapButton(game, *box->mc21);
  EXPECT_EQ(pageOf(hub), 14);
  EXPECT_EQ(hub.costume, 5);

  game.script([&] { hub.submenuu->gotoAndStop(2); });  // the follow-us box's way back
  box = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(box);
  EXPECT_EQ(hub.costume, 5);
  EXPECT_TRUE(box->bt_buy->visible());
  EXPECT_EQ(box->allVars->costume, 4);

  game.script([&] { hub.record().set(key::lvl, 3); });
  tapButton(game, *box->mc[5]);
  EXPECT_EQ(hub.gotoPlace, 3);
  EXPECT_EQ(hub.costume, 4);
  EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["costume"], 4);
}

// Back from the follow-us box after following the first network with costume 2 on show: it is
// unlocked at once and play wears it.
TEST(HomePage, CostumeTwoOnShowIsUnlockedOnTheWayBackFromTheFollowUsBox) {
  zt::GameHarness game;
  auto box = zt::openHomePage(game);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  tapButton(game, *box->mc12);
  ASSERT_EQ(hub.costume, 2);
  tapButton(game, *box->mc21);
  ASSERT_EQ(pageOf(hub), 14);
  game.script([&] {
    hub.record().set(key::social_n(1), 2);  // as the follow-us box marks it
    hub.submenuu->gotoAndStop(2);
  });
  box = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(box);
  EXPECT_TRUE(zt::owns(hub, 2));
  game.step();
  tapButton(game, *box->mc[5]);  // level 1: the difficulty page
  EXPECT_EQ(pageOf(hub), 13);
  EXPECT_EQ(hub.costume, 2);
  EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["costume"], 2);
  EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["costume_2"], 2);
}

// Play saves the record with the worn costume and takes the level from it: level 1 opens the
// difficulty page with the music playing on, a later level stops every sound, plays effect 112
// and goes to the loading place.
TEST(HomePage, PlayOpensTheDifficultyPageOnLevelOneAndLoadsTheFightLater) {
  for (double lvl : {1.0, 4.0}) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    auto box = zt::openHomePage(game, [&](MainTimeline& hub) {
      hub.record().set(key::lvl, lvl);
      hub.record().set(key::costume_n(6), 2);
      hub.costume = 6;
    });
    ASSERT_TRUE(box);
    auto& hub = game.hub();
    game.step(5);
    auto musicPlays = [&] {
      for (const auto& r : game.sounds().records())
        if (r.sound.id.rfind("music_", 0) == 0 && r.stopTick < 0) return true;
      return false;
    };
    ASSERT_TRUE(musicPlays());
    tapButton(game, *box->mc[5]);
    EXPECT_EQ(hub.lvl, lvl);
    EXPECT_EQ(hub.costume, 6);
    auto stored = zt::storedData(game.dataDir())["userVars"];
    EXPECT_EQ(stored["costume"], 6);
    EXPECT_EQ(stored["lvl"], lvl);
    if (lvl == 1) {
      EXPECT_EQ(pageOf(hub), 13);
      EXPECT_EQ(hub.gotoPlace, 2);
      EXPECT_TRUE(musicPlays());
      EXPECT_EQ(zt::soundsNamed(game, "sfx_112"), 0);
    } else {
      EXPECT_EQ(hub.gotoPlace, 3);
      EXPECT_FALSE(musicPlays());
      EXPECT_EQ(game.sounds().playing(), std::vector<std::string>{"sfx_112"});
    }
  }
}

TEST(HomePage, TheWornCostumeOnEntryIsAlwaysOneTheRecordOwns) {
  struct Case {
    const char* name;
    double hubCostume, recordCostume, owned;  // owned: a costume the record owns besides 1
    double worn;
  };
  const double nan = rt::NaN;
  const std::vector<Case> cases = {
      {"the hub's, owned", 5, 1, 5, 5},
      {"the hub's not owned: the record's", 5, 3, 3, 3},
      {"neither owned: the original", 5, 6, 3, 1},
      {"no costume at all", nan, nan, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.worn, [&] {
      zt::GameHarness game;
      auto box = zt::openHomePage(game, [&](MainTimeline& hub) {
        hub.record().set(key::costume_n(c.owned), 2);
        hub.record().set(key::costume, c.recordCostume);
        hub.costume = c.hubCostume;
      });
      return box ? box->allVars->costume : -1;
    }());
  }
}

}  // namespace
