#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fight/actor/Symbol146_247.h"
#include "fight/actor/bunny_397.h"
#include "fight/actor/corps_51.h"
#include "fight/enemy/EnemyRules.h"
#include "fight/enemy/Symbol64copy16_173.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/Instantiate.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

// A fight on level 1 in its introduction (act 0: the level alone sets the expression; the enemy
// holds its fire) with the enemy forced into `pose`: at return the holder shows it and its
// animation clip stands on its frame 1.
shell::MainTimeline& posed(zt::GameHarness& game, double pose, double lvl = 1) {
  auto& hub = zt::freeFight(game, lvl);
  game.script([&] {
    hub.act = 0;
    hub.attackingTimer = 1e9;
    hub.customAnim = pose;
  });
  zt::stepUntouched(game, 1);
  return hub;
}

// The animation clip the enemy's holder shows.
rt::MovieClip& animation(zt::GameHarness& game) {
  rt::MovieClip& anims = *zt::enemy(game).anims;
  return *anims.child<rt::MovieClip>("boxx_" + rt::es::numberToString(anims.currentFrame()));
}

rt::MovieClip& child(rt::MovieClip& clip, const std::string& name) {
  return *clip.child<rt::MovieClip>(name);
}

// ---- Animation clips ----

// Each animation class on its pose plays its sounds as it enters their frames, then rests on its
// last frame or loops. A loop from L to F never shows frame L: the script of L sends it on.
TEST(EnemyAnimations, FrameScriptsPlaySoundsStopAndLoop) {
  struct Case {
    double pose;
    const char* className;
    std::vector<std::pair<int, int>> effects;  // (frame, effect)
    int stopsAt;                               // 0: loops
    int loopEnd, loopStart;
  };
  const std::vector<Case> cases = {
      {2, "Symbol64copy5_151", {}, 0, 25, 2},
      {5, "Symbol64copy6_152", {}, 8, 0, 0},
      {8, "Symbol64copy7_153", {}, 25, 0, 0},
      {10, "Symbol64copy21_179", {}, 0, 50, 15},
      {31, "Symbol64copy19_176", {}, 0, 50, 6},
      {33, "Symbol64copy14_160", {{19, 204}}, 145, 0, 0},
      {34, "Symbol64copy3_149", {{21, 134}, {38, 136}}, 70, 0, 0},
      {35, "Symbol64copy8_154", {}, 70, 0, 0},
      {37, "Symbol64copy15_172", {{73, 206}}, 0, 121, 86},
      {45, "Symbol64copy22_180", {{5, 68}}, 25, 0, 0},
      {48, "Symbol64copy30_188", {{194, 86}, {242, 88}}, 0, 290, 278},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    zt::GameHarness game;
    posed(game, c.pose);
    rt::MovieClip& clip = animation(game);
    ASSERT_EQ(clip.symbol()->className, c.className);
    int last = c.stopsAt ? c.stopsAt + 10 : c.loopEnd + 20;
    std::vector<int> frames{clip.currentFrame()};
    for (int tick = 1; tick < last; ++tick) {
      for (auto [frame, effect] : c.effects)
        EXPECT_EQ(zt::effectsPlayed(game, effect), frames.back() >= frame ? 1 : 0)
            << "effect " << effect << " on frame " << frames.back();
      zt::stepUntouched(game, 1);
      frames.push_back(clip.currentFrame());
    }
    if (c.stopsAt) {
      EXPECT_EQ(frames.back(), c.stopsAt);
      EXPECT_FALSE(clip.isPlaying());
    } else {
      bool looped = false;
      for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_NE(frames[i], c.loopEnd);
        looped |= frames[i - 1] == c.loopEnd - 1 && frames[i] == c.loopStart;
      }
      EXPECT_TRUE(looped);
      EXPECT_TRUE(clip.isPlaying());
    }
  }
}

// The scene of level 6's entrance shakes the view at its frame 194 and changes the expression at
// 263; level 3's clip changes it at its frame 70, its body showing expression 5 at once.
TEST(EnemyAnimations, ScenesShakeAndChangeTheExpression) {
  zt::GameHarness game;
  auto& hub = posed(game, 48, 6);
  zt::stepUntouched(game, 192);
  EXPECT_EQ(animation(game).currentFrame(), 193);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.shake, 40 - 1);  // set by the clip, lowered once by the fight's shake
  zt::stepUntouched(game, 68);
  EXPECT_EQ(animation(game).currentFrame(), 262);
  EXPECT_EQ(hub.emotion, 1);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.emotion, 5);

  zt::GameHarness other;
  auto& hub3 = posed(other, 39, 3);
  auto& scene = dynamic_cast<fight::Symbol64copy16_173&>(animation(other));
  EXPECT_EQ(scene.body->body->currentFrame(), 1);
  zt::stepUntouched(other, 69);
  EXPECT_EQ(scene.currentFrame(), 70);
  EXPECT_EQ(hub3.emotion, 5);
  EXPECT_EQ(scene.body->body->currentFrame(), 5);
  EXPECT_EQ(zt::effectsPlayed(other, 208), 1);
}

// Pose 8's clip makes the enemy wait 25 frames before shooting each time it is placed; a
// bounce replays it from frame 2 without a new wait.
TEST(EnemyAnimations, TheKnockedDownClipRestartsTheWaitBeforeShooting) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  game.script([&] {
    hub.knocked = 2;
    hub.knockedTimer = 1000;
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.attackingTimer, 25);
  game.script([&] {
    hub.attackingTimer = 3;
    hub.bounceKnocked();
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.attackingTimer, 3);  // knocked down: the wait does not count
  game.script([&] { hub.knocked = 1; });
  zt::stepUntouched(game, 1);
  game.script([&] { hub.knocked = 2; });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.attackingTimer, 25);
}

// Level 2's scene at frame 15 goes on to its falling part (36 on) with the enemy in the air;
// on the ground it plays on and rests on frame 35. Frame 51 starts it again.
TEST(EnemyAnimations, Level2sSceneFollowsTheFall) {
  for (bool inTheAir : {false, true}) {
    SCOPED_TRACE(inTheAir);
    zt::GameHarness game;
    auto& hub = posed(game, 36, 2);
    rt::MovieClip& clip = animation(game);
    zt::stepUntouched(game, 12);
    // Lifted above the ground, the enemy is in the air (falling 2) from the next frame on; the
    // clip's frame 15 reads it one frame later.
    if (inTheAir) game.script([&] { zt::enemy(game).setY(100); });
    zt::stepUntouched(game, 1);
    EXPECT_EQ(hub.falling, inTheAir ? 2 : 1);
    EXPECT_EQ(clip.currentFrame(), 14);
    zt::stepUntouched(game, 1);
    EXPECT_EQ(clip.currentFrame(), inTheAir ? 36 : 15);
    zt::stepUntouched(game, 20);
    if (inTheAir) {
      EXPECT_EQ(clip.currentFrame(), 6);  // 36..50, then 51 sent it to 1: 1..6
    } else {
      EXPECT_EQ(clip.currentFrame(), 35);
      EXPECT_FALSE(clip.isPlaying());
    }
  }
}

// Level 4's jet clip hides itself at its frame 10 and rests there; level 7's plays effect 226 at
// its frame 5 each time its timeline passes it.
TEST(EnemyAnimations, TheJetClipHidesAndLevel7sSounds) {
  zt::GameHarness game;
  posed(game, 43, 4);
  rt::MovieClip& jet = animation(game);
  zt::stepUntouched(game, 8);
  EXPECT_TRUE(jet.visible());
  zt::stepUntouched(game, 1);
  EXPECT_FALSE(jet.visible());
  zt::stepUntouched(game, 5);
  EXPECT_EQ(jet.currentFrame(), 10);

  zt::GameHarness other;
  posed(other, 50, 7);
  rt::MovieClip& clip = animation(other);
  zt::stepUntouched(other, 4);
  EXPECT_EQ(zt::effectsPlayed(other, 226), 1);
  zt::stepUntouched(other, clip.totalFrames());
  EXPECT_EQ(zt::effectsPlayed(other, 226), 2);
}

// ---- The roll ----

// Getting up, the enemy rolls until the roll clip reaches its frame 25; a knock-down before that
// leaves `rolling` at 2, and the roll comes back from its start once the enemy is up again.
TEST(EnemyRoll, TheRollLastsUntilItsClipsFrame25) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  game.script([&] {
    hub.attackingTimer = 1e9;
    hub.knocked = 2;
    hub.knockedTimer = 0;
  });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(hub.rolling, 2);
  EXPECT_EQ(hub.animFrame, 9);
  zt::stepUntouched(game, 10);
  EXPECT_EQ(animation(game).currentFrame(), 11);

  game.script([&] {
    hub.knocked = 2;
    hub.knockedTimer = 5;
  });
  zt::stepUntouched(game, 5);
  EXPECT_EQ(hub.animFrame, 8);
  EXPECT_EQ(hub.rolling, 2);
  zt::stepUntouched(game, 1);  // up again: the roll clip anew
  EXPECT_EQ(hub.animFrame, 9);
  auto roll = zt::enemy(game).anims->child<rt::MovieClip>("boxx_9");
  EXPECT_EQ(roll->currentFrame(), 1);
  zt::stepUntouched(game, 23);
  EXPECT_EQ(hub.rolling, 2);
  zt::stepUntouched(game, 1);
  EXPECT_EQ(roll->currentFrame(), 25);
  EXPECT_EQ(hub.rolling, 1);
  EXPECT_NE(hub.animFrame, 9);
}

// ---- Weapons and the muzzle flash ----

// A weapon takes `enemyWeapon` when its animation clip is placed and keeps it until the pose
// changes; both arms of a clip carry one.
TEST(EnemyWeapons, AWeaponShowsEnemyWeaponFromItsStart) {
  zt::GameHarness game;
  auto& hub = zt::freeFight(game, 1);
  game.script([&] {
    hub.act = 0;
    hub.enemyWeapon = 7;
    hub.customAnim = 46;
  });
  zt::stepUntouched(game, 1);
  rt::MovieClip& clip = animation(game);
  for (const char* arm : {"bras1", "bras2"}) {
    rt::MovieClip& weapon = child(child(clip, arm), "boxx");
    EXPECT_EQ(weapon.currentFrame(), 7) << arm;
    EXPECT_FALSE(weapon.isPlaying());
  }
  game.script([&] { hub.enemyWeapon = 3; });
  zt::stepUntouched(game, 5);
  EXPECT_EQ(child(child(animation(game), "bras1"), "boxx").currentFrame(), 7);
  game.script([&] { hub.customAnim = 1; });
  zt::stepUntouched(game, 1);
  EXPECT_EQ(child(child(animation(game), "bras1"), "boxx").currentFrame(), 3);
}

// At a shot the front arm's flash plays from frame 2, and both weapons aim at the finger; a clip
// without the front arm (level 1's walk-in, back arm only) shows no flash, and the shot leaves.
TEST(EnemyWeapons, AShotFlashesTheFrontArmAndTheArmsAim) {
  zt::GameHarness game;
  zt::freeFight(game, 1);
  zt::stepUntouched(game, 16);
  ASSERT_EQ(zt::effectsPlayed(game, 54), 1);
  rt::MovieClip& clip = animation(game);
  rt::MovieClip& front = child(child(clip, "bras1"), "boxx");
  EXPECT_EQ(child(front, "fire").currentFrame(), 2);
  auto& enemy = zt::enemy(game);
  double angle = fight::armAngle(enemy.x(), enemy.y(), 600, 150);
  EXPECT_NEAR(front.rotation(), angle, 1e-9);
  EXPECT_NEAR(child(child(clip, "bras2"), "boxx").rotation(), angle, 1e-9);

  zt::GameHarness other;
  auto& hub = zt::freeFight(other, 1);
  other.script([&] {
    hub.customAnim = 31;
    hub.attackingTimer = 1;
  });
  zt::stepUntouched(other, 2);
  EXPECT_EQ(zt::effectsPlayed(other, 54), 1);
  EXPECT_EQ(hub.bullet_nb, 2);
  EXPECT_EQ(animation(other).getChildByName("bras1"), nullptr);
}

// Blocking (pose 41) or shocked by the Electricity (pose 52) the enemy still shoots: those clips
// carry the front arm too, whose flash plays at the shot.
TEST(EnemyWeapons, TheBlockAndShockPosesFlashAtAShot) {
  struct Case {
    const char* what;
    double pose;
    std::function<void(shell::MainTimeline&)> set;
  };
  const std::vector<Case> cases = {
      {"blocking", 41,
       [](shell::MainTimeline& hub) {
         hub.blocking = 2;
         hub.blockingTimer = 50;
       }},
      {"shocked", 52, [](shell::MainTimeline& hub) { hub.eletrifyTimer = 50; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, 1);
    game.script([&] {
      c.set(hub);
      hub.attackingTimer = 1;
    });
    zt::stepUntouched(game, 2);
    ASSERT_EQ(zt::enemy(game).anims->currentFrame(), c.pose);
    ASSERT_EQ(zt::effectsPlayed(game, 54), 1);
    rt::MovieClip& front = child(child(animation(game), "bras1"), "boxx");
    EXPECT_EQ(child(front, "fire").currentFrame(), 2);
  }
}

// ---- Body, expression and the character holder ----

// In the fight the body's expression part shows `emotion` as it was when the body was placed;
// in a character holder (the home page's preview) it keeps frame 1 whatever the expression.
TEST(EnemyBody, TheExpressionPartFollowsEmotionOutsideTheCharacterHolder) {
  zt::GameHarness game;
  auto& hub = posed(game, 1);
  game.script([&] {
    hub.emotion = 3;
    hub.customAnim = 46;
  });
  zt::stepUntouched(game, 1);
  auto& body = dynamic_cast<fight::corps_51&>(child(animation(game), "corps"));
  EXPECT_EQ(body.body->currentFrame(), 3);
  game.script([&] { hub.emotion = 5; });
  zt::stepUntouched(game, 2);
  EXPECT_EQ(body.body->currentFrame(), 3);  // taken at its start only

  std::shared_ptr<fight::Symbol146_247> holder;
  game.script([&] {
    holder =
        std::dynamic_pointer_cast<fight::Symbol146_247>(rt::instantiateSymbol("CostumePreview_Mc"));
    hub.addChild(holder);
  });
  zt::stepUntouched(game, 1);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->gameplayPart, 2);
  auto& preview = dynamic_cast<fight::corps_51&>(child(*holder, "corps"));
  EXPECT_EQ(preview.body->currentFrame(), 1);
  EXPECT_EQ(preview.currentFrame(), hub.costume);
}

}  // namespace

namespace {

// ---- The bunny ----

// A bunny added to the main menu's stage; at return its set-up has run.
std::shared_ptr<fight::bunny_397> addBunny(zt::GameHarness& game) {
  auto& hub = game.startAtMainMenu();
  std::shared_ptr<fight::bunny_397> bunny;
  game.script([&] {
    bunny = std::dynamic_pointer_cast<fight::bunny_397>(rt::instantiateSymbol("bunny_397"));
    hub.addChild(bunny);
  });
  return bunny;
}

rt::MovieClip& figure(fight::bunny_397& bunny) {
  return *bunny.boxx->child<rt::MovieClip>("boxx");
}

// It starts with its first hop: picture 10 for 9 frames, 11 for the next 11, while its timeline
// plays to its rest on frame 20. Then 20 frames of idle picture 1, then a random one (r(8)) held
// for random x 10 + 2 frames; 150 idle frames after the first hop the next hop starts.
TEST(Bunny, HopsThenFidgetsThenHopsAgain) {
  zt::GameHarness game;
  auto bunny = addBunny(game);
  ASSERT_TRUE(bunny);
  std::vector<int> pictures;
  for (int i = 0; i < 20; ++i) {
    game.step();
    pictures.push_back(figure(*bunny).currentFrame());
  }
  EXPECT_EQ(std::vector<int>(pictures.begin(), pictures.begin() + 9), std::vector<int>(9, 10));
  EXPECT_EQ(std::vector<int>(pictures.begin() + 9, pictures.end()), std::vector<int>(11, 11));
  EXPECT_EQ(bunny->currentFrame(), 20);
  EXPECT_FALSE(bunny->isPlaying());

  game.step(20);
  EXPECT_EQ(figure(*bunny).currentFrame(), 1);
  game.runtime().random().script({0.5, 0.3});  // picture round(0.5 x 8 + 1) = 5, held 5 frames
  game.step();
  EXPECT_EQ(figure(*bunny).currentFrame(), 5);
  EXPECT_EQ(bunny->vars().animTimer, 5);
  game.step(5);
  EXPECT_EQ(figure(*bunny).currentFrame(), 5);

  game.step(170 - 46);
  EXPECT_FALSE(bunny->isPlaying());
  EXPECT_EQ(bunny->vars().jumpTimer, 0);
  game.step();
  EXPECT_TRUE(bunny->isPlaying());
  EXPECT_EQ(bunny->vars().jumpingAnimTimer, 20);
  double x = bunny->boxx->x();
  game.step();
  EXPECT_EQ(figure(*bunny).currentFrame(), 10);
  EXPECT_NE(bunny->boxx->x(), x);
}

// The bunny's path is one instance of its part moved by the timeline, so a hop keeps the
// figure and the facing it took: the hop from frame 61 turns back left and the figure stays
// turned left through it and at its rest on frame 80.
TEST(Bunny, AHopMovesOneFigureThatKeepsItsFacing) {
  zt::GameHarness game;
  auto bunny = addBunny(game);
  game.step(25);
  rt::MovieClip* part = bunny->boxx.get();
  rt::MovieClip* first = &figure(*bunny);
  EXPECT_EQ(first->scaleX(), 1);
  game.script([&] { bunny->gotoAndStop(60); });  // the end of the hop that went right
  game.step();
  EXPECT_EQ(first->scaleX(), 1);
  game.script([&] { bunny->play(); });
  std::vector<double> xs;
  for (int i = 0; i < 20; ++i) {
    game.step();
    EXPECT_EQ(bunny->boxx.get(), part);
    EXPECT_EQ(&figure(*bunny), first);
    // Frame 61 is the path's rightmost point; it turns back from 62 on.
    if (bunny->currentFrame() >= 62) {
      EXPECT_EQ(first->scaleX(), -1) << bunny->currentFrame();
    }
    xs.push_back(part->x());
  }
  EXPECT_EQ(bunny->currentFrame(), 80);
  EXPECT_FALSE(bunny->isPlaying());
  EXPECT_LT(xs.back(), xs.front());
  game.step(5);
  EXPECT_EQ(first->scaleX(), -1);
}

// The figure turns only when its x changes; off the stage the bunny's handler ends.
TEST(Bunny, TurnsOnlyWhenItMovesAndStopsOffTheStage) {
  zt::GameHarness game;
  auto bunny = addBunny(game);
  game.step(25);  // resting after its first hop, which went right
  EXPECT_EQ(figure(*bunny).scaleX(), 1);
  game.script([&] { bunny->boxx->setX(bunny->boxx->x() - 10); });
  game.step();
  EXPECT_EQ(figure(*bunny).scaleX(), -1);
  game.step(5);
  EXPECT_EQ(figure(*bunny).scaleX(), -1);  // standing still keeps its facing

  game.script([&] { game.hub().removeChild(bunny); });
  game.step();
  EXPECT_FALSE(bunny->allVars.has_value());
  EXPECT_FALSE(bunny->hasEventListener(rt::Event::ENTER_FRAME));
}

}  // namespace
