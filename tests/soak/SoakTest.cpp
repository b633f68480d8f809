// A long run of random touches and keys over every place (menus, shop, loading, each fight)
// leaves no more display objects (on the stage, and alive at all) and enter-frame listeners (on
// the stage or off it) behind than a short one.
//
// The length is ZINDREL_SOAK_FRAMES (frames, default a few thousand); scripts/soak.sh runs
// it long under the address and undefined-behaviour sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "shell/PlayerRecord.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Frames spent in each place before the run moves to the next one.
constexpr long kVisit = 300;
// The places in visiting order: main menu, sub menu (home page, shop, wheel, lists), loading,
// then the fight on levels 1 to 7.
constexpr int kPlaces = 10;
// Frames at the main menu before counting (its boxes come in, the fight's leftovers go).
constexpr long kSettle = 200;
// Keys the game reacts to (the fight's test keys 1, 2 and T) and some it should ignore.
constexpr double kKeys[] = {49, 50, 84, 13, 27, 32, 37, 38, 39, 40, 65};

long framesFromEnvironment(long fallback) {
  const char* text = std::getenv("ZINDREL_SOAK_FRAMES");
  if (!text) return fallback;
  const long frames = std::strtol(text, nullptr, 10);
  return frames > 0 ? frames : fallback;
}

// The display objects of a tree, the root included.
long countTree(const rt::DisplayObject& root) {
  long count = 1;
  if (const auto* container = root.as<rt::DisplayObjectContainer>())
    for (const auto& child : container->children()) count += countTree(*child);
  return count;
}

struct Leftovers {
  long displayObjects;      // on the stage
  long liveDisplayObjects;  // alive anywhere, on the stage or off it
  std::size_t enterFrameListeners;
};

class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed), hub_(game_.startAtMainMenu()) {}

  // Runs `frames` frames, visiting the places in turn, then settles at the main menu.
  Leftovers run(long frames) {
    for (long done = 0, place = 0; done < frames; done += kVisit, ++place) {
      enter(static_cast<int>(place % kPlaces));
      play(std::min(kVisit, frames - done));
    }
    enter(0);
    game_.step(kSettle);
    return {countTree(*game_.player().stage()), rt::DisplayObject::liveCount(),
            game_.player().enterFrameObjectCount()};
  }

 private:
  // The gotos leave the place they are in, so each is called from another place only.
  void enter(int place) {
    lift();
    if (place >= 2 && hub_.gotoPlace >= 3) {
      game_.script([&] { hub_.gotoSubMenu(); });
      game_.step();
    }
    game_.script([&] {
      if (place == 0) {
        if (hub_.gotoPlace != 1) hub_.gotoMainMenu();
        return;
      }
      if (place == 1) {
        if (hub_.gotoPlace != 2) hub_.gotoSubMenu();
        return;
      }
      const double lvl = place == 2 ? pick(1, 7) : place - 2;
      hub_.userVars->set(shell::key::lvl, lvl);
      hub_.userVars->set(shell::key::dif, pick(1, 3));
      hub_.lvl = lvl;
      if (place == 2) return hub_.gotoLoadingGameplay();
      hub_.gotoGameplay();
    });
    const double expected = std::min(place + 1, 4);
    if (hub_.gotoPlace != expected)
      ADD_FAILURE() << "place " << expected << " not entered (at " << hub_.gotoPlace << ")";
  }

  // Random input: taps anywhere, drags (a finger held and moved, as a fight wants it), keys.
  void play(long frames) {
    rt::Player& player = game_.player();
    for (long i = 0; i < frames; ++i) {
      const int roll = pick(0, 99);
      const double x = coordinate(player.stage()->stageWidth());
      const double y = coordinate(player.stage()->stageHeight());
      if (roll < 6) {
        lift();
        game_.tapAt(x, y);
      } else if (roll < 12 && !down_) {
        player.pointerDown(x, y);
        down_ = true;
      } else if (roll < 45 && down_) {
        player.pointerMove(x, y);
      } else if (roll < 49) {
        lift();
      } else if (roll < 51) {
        player.keyDown(kKeys[pick(0, std::size(kKeys) - 1)]);
      }
      game_.step();
    }
  }

  void lift() {
    if (!down_) return;
    const rt::Point at = game_.player().pointerPosition();
    game_.releaseAt(at.x, at.y);
    down_ = false;
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double coordinate(double size) {
    return std::uniform_real_distribution<double>(0, size)(random_);
  }

  zt::GameHarness game_;
  std::mt19937 random_;
  shell::MainTimeline& hub_;
  bool down_ = false;
};

TEST(Soak, RandomInputOverEveryPlaceLeavesNoGrowth) {
  // The short run visits every place once; the long one goes round them many times.
  const Leftovers shortRun = Soak(7).run(kPlaces * kVisit);
  const Leftovers longRun = Soak(8).run(framesFromEnvironment(4 * kPlaces * kVisit));
  EXPECT_EQ(shortRun.enterFrameListeners, longRun.enterFrameListeners);
  EXPECT_EQ(shortRun.displayObjects, longRun.displayObjects);
  EXPECT_EQ(shortRun.liveDisplayObjects, longRun.liveDisplayObjects);
}

}  // namespace
