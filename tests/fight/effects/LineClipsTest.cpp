#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fight/effects/EffectClipSupport.h"

namespace {

enum class Pattern { rest, hiddenOnePass, hiddenTwoStates };

struct Case {
  const char* name;  // the class, and the movie symbol that carries it
  Pattern pattern;
};

// Every clip whose scripts only keep it still, hide or show it, by its pattern: the one-line
// clips, the level art, and the effects that follow the same patterns.
const std::vector<Case> kCases = {
    // One-line clips.
    {"Symbol28_262", Pattern::rest},
    {"Symbol41_107", Pattern::rest},
    {"Symbol58copy_135", Pattern::rest},
    {"Symbol61_268", Pattern::rest},
    {"Symbol70copy2_395", Pattern::rest},
    {"Symbol72_198", Pattern::hiddenOnePass},
    {"Symbol73_199", Pattern::hiddenTwoStates},
    {"Symbol77_207", Pattern::hiddenOnePass},
    {"Symbol79_304", Pattern::rest},
    {"Symbol83_218", Pattern::hiddenOnePass},
    {"Symbol84_220", Pattern::rest},
    {"Symbol84copy_221", Pattern::rest},
    {"Symbol87_141", Pattern::hiddenOnePass},
    {"Symbol88_142", Pattern::rest},
    {"Symbol95_318", Pattern::rest},
    {"Symbol104_348", Pattern::hiddenOnePass},
    {"Symbol112_256", Pattern::rest},
    {"Symbol114_144", Pattern::hiddenOnePass},
    {"Symbol122_325", Pattern::rest},
    {"Symbol133_387", Pattern::hiddenTwoStates},
    {"Symbol135_366", Pattern::rest},
    {"Symbol138_400", Pattern::rest},
    {"Symbol145_36", Pattern::rest},
    {"Symbol174_64", Pattern::rest},
    // Level art.
    {"crovet_level1_07_161", Pattern::rest},
    {"BuildingLevel_1_307", Pattern::rest},
    {"crovet_level2_item3_222", Pattern::rest},
    {"crovet_level4_jet_337", Pattern::rest},
    {"crovet_level5_balcon1_357", Pattern::hiddenOnePass},
    {"crovet_level5_balcon2_358", Pattern::hiddenOnePass},
    {"crovet_level7_01_365", Pattern::rest},
    {"crovet_level7_02_372", Pattern::rest},
    {"crovet_level7_03_374", Pattern::rest},
    {"crovet_level7_04_373", Pattern::rest},
    {"crovet_level7_05_375", Pattern::rest},
    {"crovet_level7_06_377", Pattern::rest},
    {"crovet_level7_07_378", Pattern::rest},
    {"crovet_level7_08_376", Pattern::rest},
    // Effects: the muzzle flash runs one pass per shot, the fire ball has two states.
    {"Fire_42", Pattern::hiddenOnePass},
    {"FireBall2_388", Pattern::hiddenTwoStates},
};

// rest: still and shown on frame 1; played from frame 2 it runs to its end, wraps and is still
// on frame 1 again (a picture of one frame has nowhere to go).
void checkRest(zt::GameHarness& game, rt::MovieClip& clip) {
  game.step(3);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_TRUE(clip.visible());
  if (clip.totalFrames() == 1) return;
  game.script([&] { clip.gotoAndPlay(2); });
  game.step(clip.totalFrames() - 1);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_TRUE(clip.visible());
}

// hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows until its
// timeline wraps, then it is hidden and still on frame 1; sent to frame 2 with gotoAndStop it
// stays shown there.
void checkHiddenOnePass(zt::GameHarness& game, rt::MovieClip& clip) {
  game.step(3);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_FALSE(clip.visible());
  game.script([&] { clip.gotoAndPlay(2); });
  EXPECT_TRUE(clip.visible());
  game.step(clip.totalFrames() - 2);
  EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
  EXPECT_TRUE(clip.visible());
  game.step();
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_FALSE(clip.visible());
  game.script([&] { clip.gotoAndStop(2); });
  game.step(3);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_TRUE(clip.visible());
}

// hidden idle, two states: frame 1 hidden and still, frame 2 shown and still, even when played.
void checkHiddenTwoStates(zt::GameHarness& game, rt::MovieClip& clip) {
  game.step(3);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_FALSE(clip.visible());
  game.script([&] { clip.gotoAndPlay(2); });
  game.step(3);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_TRUE(clip.visible());
  game.script([&] { clip.gotoAndStop(1); });
  EXPECT_FALSE(clip.visible());
}

TEST(LineClips, EachFollowsItsPattern) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto clip = zt::placeSymbol(game, hub, c.name);
    ASSERT_TRUE(clip);
    switch (c.pattern) {
      case Pattern::rest:
        checkRest(game, *clip);
        break;
      case Pattern::hiddenOnePass:
        checkHiddenOnePass(game, *clip);
        break;
      case Pattern::hiddenTwoStates:
        checkHiddenTwoStates(game, *clip);
        break;
    }
    game.script([&] { hub.removeChild(clip); });
  }
}

// Clips that play once from their placement and rest on a later frame; some hide on the way.
TEST(LineClips, PlayOnceAndRest) {
  struct Once {
    const char* name;
    int restsOn;
    int hiddenFrom;  // hidden on this frame and after (0: never)
    bool hiddenOnFrame1;
  };
  const std::vector<Once> cases = {
      {"Symbol7_14", 2, 0, false},          {"Symbol74_200", 20, 0, false},
      {"Symbol12_298", 5, 5, false},  // plays its first four frames, then vanishes
      {"Symbol22_76", 30, 0, true},   // invisible for its first frame only
      {"GlacageRevol_1_162", 80, 0, false},
  };
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  for (const Once& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = zt::placeSymbol(game, hub, c.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->visible(), !c.hiddenOnFrame1);
    for (int frame = 2; frame <= c.restsOn; ++frame) {
      game.step();
      ASSERT_EQ(clip->currentFrame(), frame);
      EXPECT_EQ(clip->visible(), c.hiddenFrom == 0 || frame < c.hiddenFrom) << "frame " << frame;
    }
    game.step(5);
    EXPECT_EQ(clip->currentFrame(), c.restsOn);
    EXPECT_FALSE(clip->isPlaying());
    game.script([&] { hub.removeChild(clip); });
  }
}

// Symbol22_76 hides again whenever its timeline passes frame 1; Symbol123_326 rests on frame 1
// and, played, on frame 45.
TEST(LineClips, HiddenOnFrame1AgainAndRestingOn45OncePlayed) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto panel = zt::placeSymbol(game, hub, "Symbol22_76");
  game.step(40);
  game.script([&] { panel->gotoAndPlay(1); });
  EXPECT_FALSE(panel->visible());
  game.step();
  EXPECT_TRUE(panel->visible());

  auto once = zt::placeSymbol(game, hub, "Symbol123_326");
  game.step(10);
  EXPECT_EQ(once->currentFrame(), 1);
  game.script([&] { once->gotoAndPlay(2); });
  game.step(60);
  EXPECT_EQ(once->currentFrame(), 45);
  EXPECT_FALSE(once->isPlaying());
}

}  // namespace

namespace {

// The speech bubble keeps still on the frame the status display picks, shown as it was.
TEST(LineClips, TheSpeechBubbleKeepsStillOnEitherFrame) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto bubble = zt::placeSymbol(game, hub, "BullOverCrovet_243");
  game.step(3);
  EXPECT_EQ(bubble->currentFrame(), 1);
  EXPECT_FALSE(bubble->isPlaying());
  game.script([&] { bubble->gotoAndPlay(2); });
  game.step(3);
  EXPECT_EQ(bubble->currentFrame(), 2);
  EXPECT_FALSE(bubble->isPlaying());
  EXPECT_TRUE(bubble->visible());
}

}  // namespace
