// A long run of random touches and keys over every place (menus, shop, loading, each fight)
// leaves no more display objects (on the stage, and alive at all), enter-frame listeners (on the
// stage or off it) and memory behind than a shorter one: the run warms up, then goes on in the
// same process, and what is left after each part is compared.
//
// ZINDREL_SOAK_WARMUP and ZINDREL_SOAK_FRAMES set the warm-up's and the whole run's frames
// (defaults below); scripts/soak.sh runs it long under the sanitizers and without them.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "shell/PlayerRecord.h"
#include "tests/support/game/GameHarness.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZINDREL_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZINDREL_SOAK_SANITIZED 1
#endif
#endif
#ifdef ZINDREL_SOAK_SANITIZED
// The sanitizers' runtime has it; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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
// Default lengths: the warm-up goes round every place ten times, then the run goes on
// long enough for a leak of 20 bytes a frame to pass the growth allowed.
constexpr long kWarmUp = 10 * kPlaces * kVisit;
constexpr long kFrames = kWarmUp + 300000;
// Memory growth allowed from the end of the warm-up to the end of the run (KB): the allocator's
// noise, measured well under it.
constexpr long kGrowthAllowedKb = 2048;

long framesFromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  const long frames = std::strtol(text, nullptr, 10);
  return frames > 0 ? frames : fallback;
}

// What the process holds, in KB, after the allocator has handed its free pages back (freed but
// kept pages would look like growth).
struct Memory {
  // What the check compares: the resident memory that maps no file. Pages of code and libraries
  // come in as new paths first run, half a MB at any time. A sanitizer's allocator keeps freed
  // blocks aside and maps shadow memory: there the bytes allocated and not freed stand instead.
  long kb = -1;
  long residentKb = -1;  // all of it, shown only
};

#ifdef ZINDREL_SOAK_SANITIZED
constexpr const char* kMemoryChecked = "allocated";
#else
constexpr const char* kMemoryChecked = "mapping no file";
#endif

Memory readMemory() {
  Memory memory;
#ifdef ZINDREL_SOAK_SANITIZED
  memory.kb = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  malloc_trim(0);
#endif
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) memory.residentKb = std::strtol(&line[6], nullptr, 10);
#ifndef ZINDREL_SOAK_SANITIZED
    if (line.rfind("RssAnon:", 0) == 0) memory.kb = std::strtol(&line[8], nullptr, 10);
#endif
  }
  return memory;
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
  Memory memory;
};

class Soak {
 public:
  // `leakPerFrame`: bytes the run itself keeps each frame, to show that the check sees a leak.
  explicit Soak(unsigned seed, std::size_t leakPerFrame = 0)
      : random_(seed), hub_(game_.startAtMainMenu()), leakPerFrame_(leakPerFrame) {}

  // Runs `frames` more frames, visiting the places in turn from where the last run stopped,
  // then settles at the main menu.
  Leftovers run(long frames) {
    for (long done = 0; done < frames; done += kVisit) {
      enter(static_cast<int>(place_++ % kPlaces));
      play(std::min(kVisit, frames - done));
      // The sounds and log lines recorded are not checked here: they go, so the memory read is
      // the game's own.
      game_.sounds().clear();
      game_.log().clearCapture();
    }
    enter(0);
    game_.step(kSettle);
    return {countTree(*game_.player().stage()), rt::DisplayObject::liveCount(),
            game_.player().enterFrameObjectCount(), readMemory()};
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
      leaked_.insert(leaked_.end(), leakPerFrame_, '\0');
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
  long place_ = 0;
  std::size_t leakPerFrame_;
  std::vector<char> leaked_;
};

// The memory growth from the end of the warm-up to the end of the run (KB), the figures shown.
long growthKb(const Leftovers& warm, long warmFrames, const Leftovers& end, long frames) {
  for (const auto& [at, m] : {std::pair{warmFrames, warm.memory}, std::pair{frames, end.memory}})
    std::printf("after %ld frames: resident %.1f MB, %s %.1f MB\n", at, m.residentKb / 1024.0,
                kMemoryChecked, m.kb / 1024.0);
  return end.memory.kb - warm.memory.kb;
}

TEST(Soak, RandomInputOverEveryPlaceLeavesNoGrowth) {
  const long warmUp = framesFromEnvironment("ZINDREL_SOAK_WARMUP", kWarmUp);
  const long frames = std::max(framesFromEnvironment("ZINDREL_SOAK_FRAMES", kFrames), warmUp);
  Soak soak(7);
  const Leftovers warm = soak.run(warmUp);
  const Leftovers end = soak.run(frames - warmUp);
  EXPECT_EQ(warm.enterFrameListeners, end.enterFrameListeners);
  EXPECT_EQ(warm.displayObjects, end.displayObjects);
  EXPECT_EQ(warm.liveDisplayObjects, end.liveDisplayObjects);
  ASSERT_GT(warm.memory.kb, 0);
  EXPECT_LE(growthKb(warm, warmUp, end, frames), kGrowthAllowedKb);
}

// The same check on a run that keeps 20 bytes a frame, as a leaking game would, fails.
TEST(Soak, TheMemoryCheckSeesALeakOfTwentyBytesAFrame) {
  Soak soak(8, 20);
  const Leftovers warm = soak.run(kWarmUp);
  const Leftovers end = soak.run(kFrames - kWarmUp);
  EXPECT_GT(growthKb(warm, kWarmUp, end, kFrames), kGrowthAllowedKb);
}

}  // namespace
