// The whole game as a person plays it: a new game from the main menu, every level and the
// closing sequence on Normal, Hard and Extreme, the home page between fights (the shop, the
// daily gift wheel), by pointer input alone; then the record after a restart of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fight/StatusOverlay_Mc.h"
#include "runtime/es/Text.h"
#include "runtime/storage/SharedObject.h"
#include "shell/menus/EndPage_Back.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shell/menus/Symbol34_264.h"
#include "shop/MenuBox_6copy11_112.h"
#include "shop/MenuBox_6copy2_75.h"
#include "shop/RouletteMc_1_96.h"
#include "shop/Symbol39_277.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::MainTimeline;
namespace key = shell::key;

// Sub-menu pages the run goes through.
enum Page {
  kHome = 2,
  kAchievement = 6,
  kDead = 7,
  kCompleted = 8,
  kLevelBox = 9,
  kResults = 10,
  kEndPage = 11,
  kGameOver = 12,
  kDifficulty = 13,
  kWheel = 15,
  kItemList = 16,
  kItemShop = 17,
  kConfirmation = 18,
};

constexpr double kRedPill = 2;  // the cheapest item
constexpr double kWarrior = 3;  // the first costume that is bought with coins
constexpr long kFrameBudget = 400000;

// What the run saw, for the assertions.
struct Seen {
  std::vector<std::string> levelsWon;    // "<difficulty>:<level>" at each "Level completed"
  std::vector<std::string> levelBoxes;   // the level box's title after each win
  std::vector<double> closings;          // the difficulty finished at each closing's results
  std::set<std::vector<int>> afterWins;  // the pages a won level's level box leads through to home
  int losses = 0;
  int spins = 0;
  int shares = 0;
  int itemsBought = 0;
  int itemsChosen = 0;  // chosen in the pause box's list
  int itemsTaken = 0;   // taken by the fight from the stock
  bool costumeBought = false;
  bool foughtInCostume = false;           // a fight entered wearing the bought costume
  std::map<std::string, int> unexpected;  // warnings and script aborts, with their counts
};

class Playthrough {
 public:
  explicit Playthrough(const std::filesystem::path& dataDir)
      : game_(options(dataDir)), player_(game_) {}

  static zt::GameOptions options(const std::filesystem::path& dataDir) {
    zt::GameOptions o;
    o.dataDir = dataDir;
    return o;
  }

  // New game, then the three difficulties; false (with the reason) when the run got stuck.
  testing::AssertionResult run() {
    auto& hub = zt::startNewGame(game_);
    hub_ = &hub;
    game_.log().clearCapture();
    while (frames_ < kFrameBudget && difficulty_ <= 3) {
      if (auto stuck = stepOnce(); !stuck) return stuck;
      collectLog();
    }
    if (difficulty_ <= 3)
      return testing::AssertionFailure() << "out of frames on difficulty " << difficulty_;
    return testing::AssertionSuccess();
  }

  const Seen& seen() const { return seen_; }
  zt::GameHarness& game() { return game_; }
  long frames() const { return frames_; }

 private:
  MainTimeline& hub() { return *hub_; }

  testing::AssertionResult stepOnce() {
    MainTimeline& hub = this->hub();
    if (hub.gotoPlace == 4) {
      fightFrame();
      return testing::AssertionSuccess();
    }
    inFight_ = false;
    if (hub.gotoPlace != 2 || !hub.submenuu) {
      play();
      return testing::AssertionSuccess();
    }
    return menuFrame();
  }

  void play() {
    player_.play();
    ++frames_;
  }

  bool tap(const shell::LinkButton& button) {
    zt::tapButton(game_, button);
    ++frames_;
    return true;
  }

  // Acts on the page's box once it shows: `act` answers whether it played the frame (a tap);
  // otherwise a frame is played.
  template <class Box, class Act>
  void answer(rt::MovieClip& menu, Act act) {
    auto box = zt::shownBox<Box>(game_, menu);
    if (!box || !act(*box)) play();
  }

  // ---- The fight ----

  void fightFrame() {
    MainTimeline& hub = this->hub();
    if (!inFight_) {
      inFight_ = true;
      fightLevel_ = hub.lvl;
      if (hub.costume == kWarrior) seen_.foughtInCostume = true;
      // The first fight of the game is lost on purpose: the lost fight brings the first gift.
      player_.setFighting(!(difficulty_ == 1 && seen_.losses == 0 && fightLevel_ == 1));
      itemStock_ = hub.record().number(key::wp_n(kRedPill));
      // A pill won on the wheel stays in stock: the box is asked for the bought ones only.
      chooseItem_ = seen_.itemsChosen < seen_.itemsBought && itemStock_ >= 1 && fightLevel_ != 4 &&
                    player_.fighting();
    }
    if (chooseItem_) {
      chooseItem();
      return;
    }
    if (hub.wp == kRedPill && itemStock_ - 1 == hub.record().number(key::wp_n(kRedPill))) {
      ++seen_.itemsTaken;
      itemStock_ = -1;
    }
    play();
  }

  // The finger lifted until the fight freezes into the pause box, then the item from the box's
  // list; the scripted player resumes the fight from the pause box it returns to.
  void chooseItem() {
    MainTimeline& hub = this->hub();
    rt::MovieClip& panel = *hub.interr->panell;
    std::shared_ptr<shell::Symbol34_264> pause;
    if (hub.pausedd == 2 && panel.currentFrame() == 2)
      pause = zt::shownBox<shell::Symbol34_264>(game_, panel);
    if (!pause) {
      untouched();
      return;
    }
    tap(*pause->menuu->child<shell::LinkButton>("mc1"));
    chooseItem_ = false;
    auto list = zt::shownBox<shop::Symbol39_277>(game_, panel);
    if (!list) return;
    zt::tapSlot(game_, *list->wp[kRedPill - 1]);
    ++frames_;
    if (hub.wpNew == kRedPill) ++seen_.itemsChosen;
    game_.stepUntil([&] { return panel.currentFrame() == 2; }, 100);
  }

  // A frame with the finger off the screen.
  void untouched() {
    if (player_.game().hub().pressed == 2) {
      game_.releaseAt(player_.touch().x, player_.touch().y);
    }
    game_.step();
    ++frames_;
  }

  // ---- The sub menu ----

  testing::AssertionResult menuFrame() {
    MainTimeline& hub = this->hub();
    const int page = zt::pageOf(hub);
    rt::MovieClip& menu = *hub.submenuu;
    if (afterWin_ && (afterWin_->empty() || afterWin_->back() != page)) afterWin_->push_back(page);
    if (afterWin_ && page == kHome) {
      seen_.afterWins.insert(*afterWin_);
      afterWin_.reset();
    }
    switch (page) {
      case kDead:
        if (page != lastPage_) ++seen_.losses;
        play();
        break;
      case kGameOver:
      case kResults:
        if (page == kResults && page != lastPage_ && hub.record().number(key::lvl) == 1)
          seen_.closings.push_back(difficulty_);
        play();
        break;
      case kCompleted:
        answer<shell::MenuBox_6copy5_79>(menu, [&](auto& box) {
          seen_.levelsWon.push_back(rt::es::numberToString(difficulty_) + ":" +
                                    rt::es::numberToString(hub.lvl));
          return tap(*box.mc1);
        });
        break;
      case kLevelBox:
        answer<shell::MenuBox_6copy4_80>(menu, [&](auto& box) {
          game_.step();
          ++frames_;
          if (hub.fromWin == 2) {
            seen_.levelBoxes.push_back(zt::captionOf(*box.title1));
            afterWin_.emplace();
          }
          return tap(*box.mc2);
        });
        break;
      case kEndPage:
        if (auto box = std::dynamic_pointer_cast<shell::EndPage_Back>(menu.getChildByName("back"));
            box && box->visible()) {
          // Difficulty done: the next one, on another day (with its gift).
          ++difficulty_;
          game_.advanceTime(24 * 60 * 60 * 1000.0);
          tap(*box->mc0);
        } else {
          play();
        }
        break;
      case kWheel:
        answer<shop::RouletteMc_1_96>(menu, [&](auto& wheel) {
          if (!wheel.allVars || wheel.allVars->stade != 0 || !wheel.mc1->visible()) return false;
          ++seen_.spins;
          return tap(*wheel.mc1);
        });
        break;
      case kAchievement:
        // The achievement just earned is shared for its coins.
        answer<shop::MenuBox_6copy2_75>(menu, [&](auto& box) {
          if (!box.allVars || box.allVars->stade != 1) return false;
          ++seen_.shares;
          return tap(*box.mc2);
        });
        break;
      case kHome:
        return homePage();
      case kDifficulty:
        answer<shell::MenuBox_6copy8_91>(menu, [&](auto& box) {
          return tap(difficulty_ == 1 ? *box.mc1 : difficulty_ == 2 ? *box.mc2 : *box.mc3);
        });
        break;
      default:
        return testing::AssertionFailure() << "unexpected sub-menu page " << page;
    }
    lastPage_ = page;
    return testing::AssertionSuccess();
  }

  // The shop when the coins allow: the Warrior costume, else a Red Pill (one a difficulty, the
  // coins are saved for the costume); then play.
  testing::AssertionResult homePage() {
    MainTimeline& hub = this->hub();
    lastPage_ = kHome;
    auto home = zt::shownBox<shop::MenuBox_6_35>(game_, *hub.submenuu);
    if (!home) return testing::AssertionFailure() << "no home page";
    game_.step();
    ++frames_;
    const double coins = zt::coinsOf(hub);
    if (!zt::owns(hub, kWarrior) && coins >= hub.costCostume(kWarrior)) {
      for (int i = 0; i < 10 && hub.costume != kWarrior; ++i) tap(*home->mc12);
      game_.step();
      tap(*home->bt_buy);
      if (!zt::owns(hub, kWarrior)) return testing::AssertionFailure() << "costume not bought";
      seen_.costumeBought = true;
    } else if (coins >= hub.costWp(kRedPill) && pillBoughtOn_ != difficulty_ &&
               hub.record().number(key::wp_n(kRedPill)) < 1) {
      pillBoughtOn_ = difficulty_;
      if (auto bought = buyRedPill(*home); !bought) return bought;
      home = zt::shownBox<shop::MenuBox_6_35>(game_, *hub.submenuu);
      if (!home) return testing::AssertionFailure() << "no home page after the shop";
    }
    tap(*home->mc[5]);  // play
    return testing::AssertionSuccess();
  }

  testing::AssertionResult buyRedPill(shop::MenuBox_6_35& home) {
    MainTimeline& hub = this->hub();
    tap(*home.mc[0]);
    auto list = zt::shownBox<shop::Symbol39copy2_105>(game_, *hub.submenuu);
    if (!list) return testing::AssertionFailure() << "no item list";
    zt::tapSlot(game_, *list->wp[kRedPill - 1]);
    auto itemShop = zt::shownBox<shop::MenuBox_6copy11_112>(game_, *hub.submenuu);
    if (!itemShop) return testing::AssertionFailure() << "no item shop";
    const double before = hub.record().number(key::wp_n(kRedPill));
    tap(*itemShop->mc2);
    if (hub.record().number(key::wp_n(kRedPill)) != before + 1)
      return testing::AssertionFailure() << "the Red Pill was not bought";
    ++seen_.itemsBought;
    if (!game_.stepUntil([&] { return zt::pageOf(hub) == kItemList; }, 100))
      return testing::AssertionFailure() << "the confirmation did not return to the list";
    list = zt::shownBox<shop::Symbol39copy2_105>(game_, *hub.submenuu);
    if (!list) return testing::AssertionFailure() << "no item list after the purchase";
    tap(*list->mc1);  // back home
    return testing::AssertionSuccess();
  }

  // Warnings and script aborts of the frames played, kept by text; the capture is emptied.
  void collectLog() {
    for (const auto& line : game_.log().captured()) {
      if (line.level == rt::LogLevel::warning || line.level == rt::LogLevel::error ||
          (line.level == rt::LogLevel::debug && line.text.find(" ended: ") != std::string::npos))
        ++seen_.unexpected[line.text];
    }
    game_.log().clearCapture();
  }

  zt::GameHarness game_;
  zt::ScriptedPlayer player_;
  MainTimeline* hub_ = nullptr;
  Seen seen_;
  long frames_ = 0;
  double difficulty_ = 1;
  int lastPage_ = 0;
  std::optional<std::vector<int>> afterWin_;  // the pages since a won level's PLAY, till home
  bool inFight_ = false;
  double fightLevel_ = 0;
  bool chooseItem_ = false;
  double itemStock_ = 0;
  double pillBoughtOn_ = 0;
};

std::vector<std::string> allLevels() {
  std::vector<std::string> levels;
  for (int dif = 1; dif <= 3; ++dif)
    for (int lvl = 1; lvl <= 6; ++lvl)
      levels.push_back(std::to_string(dif) + ":" + std::to_string(lvl));
  return levels;
}

TEST(Playthrough, ANewGameIsPlayedThroughEveryDifficultyAndTheRecordSurvivesARestart) {
  const std::filesystem::path dir = zt::makeTempDir();
  double coins = 0;
  {
    Playthrough run(dir);
    ASSERT_TRUE(run.run());
    const Seen& seen = run.seen();
    auto& hub = run.game().hub();

    EXPECT_EQ(seen.losses, 1);
    EXPECT_EQ(seen.spins, 3);  // after the lost fight, then on each new day
    EXPECT_GE(seen.shares, 1);
    EXPECT_EQ(seen.levelsWon, allLevels());
    ASSERT_EQ(seen.levelBoxes.size(), 18u);
    for (std::size_t i = 0; i < seen.levelBoxes.size(); ++i)
      EXPECT_EQ(seen.levelBoxes[i],
                rt::es::toUpperCase(hub.text(67)) + " " + std::to_string(i % 6 + 1) + "/7");
    EXPECT_EQ(seen.closings, (std::vector<double>{1, 2, 3}));
    // After a won level: the results, then the home page, as the share box first when the fight
    // earned an achievement.
    EXPECT_EQ(seen.afterWins,
              (std::set<std::vector<int>>{{kResults, kHome}, {kResults, kAchievement, kHome}}));
    EXPECT_GE(seen.itemsBought, 1);
    EXPECT_EQ(seen.itemsChosen, seen.itemsBought);
    EXPECT_EQ(seen.itemsTaken, seen.itemsChosen);
    EXPECT_TRUE(seen.costumeBought);
    EXPECT_TRUE(seen.foughtInCostume);
    EXPECT_TRUE(seen.unexpected.empty()) << ::testing::PrintToString(seen.unexpected);
    coins = zt::coinsOf(hub);
  }

  // The program started again on the same data: the saved game continues on the home page.
  zt::GameHarness game(Playthrough::options(dir));
  game.advanceTime(2 * 24 * 60 * 60 * 1000.0);  // the day of the last gift
  ASSERT_TRUE(zt::continueSavedGame(game, kHome));
  auto& hub = game.hub();
  auto record = hub.record();
  for (double dif = 1; dif <= 3; ++dif) EXPECT_EQ(record.number(key::dif_n(dif)), 2) << dif;
  EXPECT_EQ(record.number(key::lvl), 1);
  EXPECT_EQ(zt::coinsOf(hub), coins);
  EXPECT_TRUE(zt::owns(hub, kWarrior));
  EXPECT_EQ(record.number(key::costume), kWarrior);
  EXPECT_EQ(record.number(key::ac_n(1)), 2);
  // The home page saved the record: let that save land before its folder goes.
  EXPECT_TRUE(rt::settleSaves(std::chrono::seconds(10)));
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
