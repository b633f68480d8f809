#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fight/FightHub.h"
#include "fight/enemy/Enemy_Mc.h"
#include "tests/support/game/DrawnBounds.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// The speaker's face as drawn: the finger's ring or the head of the enemy's pose shown.
rt::Bounds face(zt::GameHarness& game) {
  auto& hub = game.hub();
  if (hub.bulleWho == 1) return zt::drawnBounds(*zt::world(game).finger->hitt);
  rt::DisplayObject* head = zt::enemy(game).head();
  return head ? zt::drawnBounds(*head) : rt::Bounds{};
}

// The bubble as the player sees it once it has come to its speaker: the whole bubble on the
// stage; its plate above the face or beside it and clear of it, the message on the plate; its
// tail out of the plate, aimed at the face, its tip short of it.
void expectBubbleAtRest(zt::GameHarness& game, const std::string& where) {
  SCOPED_TRACE(where);
  rt::MovieClip& bubble = *zt::overlay(game).bulle;
  ASSERT_TRUE(bubble.visible());
  rt::Bounds whole = zt::drawnBounds(bubble);
  EXPECT_TRUE(zt::onStage(whole)) << zt::describe(whole);
  auto plateArt = bubble.getChildByName("plate");
  auto tail = bubble.getChildByName("tail");
  ASSERT_TRUE(plateArt && tail) << "the bubble has no plate or tail";
  rt::Bounds plate = zt::drawnBounds(*plateArt);
  rt::Bounds speaker = face(game);
  ASSERT_FALSE(speaker.empty);
  EXPECT_FALSE(zt::overlap(plate, speaker))
      << zt::describe(plate) << " covers " << zt::describe(speaker);
  bool above = plate.maxY <= speaker.minY;
  bool beside = plate.maxX <= speaker.minX || plate.minX >= speaker.maxX;
  EXPECT_TRUE(above || beside) << zt::describe(plate) << " under " << zt::describe(speaker);
  rt::Point message = bubble.child<rt::DisplayObject>("boxx")->localToGlobal({0, 0});
  EXPECT_TRUE(plate.contains(message.x, message.y)) << message.x << ", " << message.y;

  rt::Bounds tailOwn;
  tail->addBounds(rt::Matrix{}, tailOwn);
  rt::Point base = tail->localToGlobal({0, 0});
  rt::Point tip = tail->localToGlobal({0, tailOwn.maxY});
  EXPECT_FALSE(plate.contains(tip.x, tip.y)) << "tip " << tip.x << ", " << tip.y;
  EXPECT_FALSE(speaker.contains(tip.x, tip.y)) << "tip " << tip.x << ", " << tip.y;
  EXPECT_TRUE(zt::rayMeets(base, tip, speaker))
      << "from " << base.x << ", " << base.y << " through " << tip.x << ", " << tip.y << " misses "
      << zt::describe(speaker);
}

// Points across the whole stage, its edges and corners included.
const std::vector<double> kXs = {0, 30, 160, 400, 401, 640, 770, 800};
const std::vector<double> kYs = {0, 30, 100, 150, 240, 400, 480};
// The enemy's feet, from its head at the top edge down to the bottom edge.
const std::vector<double> kFeetYs = {100, 150, 240, 400, 480};

// The finger speaks wherever it is held: while the bubble eases from one point to the next it is
// whole on the stage every frame, and once there it stands above or beside the finger's ring.
TEST(SpeechBubble, TheFingersBubbleIsWholeWhereverTheFingerIsHeld) {
  zt::GameHarness game;
  zt::withoutLevelScripts(game);
  auto& hub = zt::startFight(game, 2);
  rt::MovieClip& bubble = *zt::overlay(game).bulle;
  game.script([&] {
    hub.bulleMsg = 8;
    hub.bulleWho = 1;
  });
  for (double y : kYs) {
    for (double x : kXs) {
      std::string where = "finger at " + std::to_string(x) + ", " + std::to_string(y);
      zt::holdFinger(game, x, y);
      for (int frame = 0; frame < 45; ++frame) {
        game.step();
        rt::Bounds whole = zt::drawnBounds(bubble);
        ASSERT_TRUE(zt::onStage(whole))
            << where << ", frame " << frame << ": " << zt::describe(whole);
      }
      expectBubbleAtRest(game, where);
    }
  }
}

// The enemy speaks wherever it goes, standing or knocked down, facing either way.
TEST(SpeechBubble, TheEnemysBubbleIsWholeWhereverTheEnemyGoes) {
  struct Pose {
    double anim;  // customAnim: 0 the fight's choice (standing)
    double facing;
  };
  for (Pose pose : {Pose{0, 1}, Pose{8, -1}}) {
    zt::GameHarness game;
    zt::withoutLevelScripts(game);
    auto& hub = zt::startFight(game, 1);
    rt::MovieClip& bubble = *zt::overlay(game).bulle;
    fight::Container_140& world = zt::world(game);
    fight::Enemy_Mc& enemy = zt::enemy(game);
    game.script([&] {
      hub.bulleMsg = 3;
      hub.bulleWho = 2;
      hub.customAnim = pose.anim;
      hub.gravity = 0;
      hub.lookAtFinger = 1;
    });
    for (double y : kFeetYs) {
      for (double x : kXs) {
        std::string where = "enemy's feet at " + std::to_string(x) + ", " + std::to_string(y) +
                            " in pose " + std::to_string(pose.anim);
        for (int frame = 0; frame < 45; ++frame) {
          game.script([&] {
            enemy.setX(x - world.x());
            enemy.setY(y - world.y());
            enemy.setScaleX(pose.facing);
            hub.speedX = 0;
            hub.speedY = 0;
          });
          zt::stepUntouched(game, 1);
          rt::Bounds whole = zt::drawnBounds(bubble);
          ASSERT_TRUE(zt::onStage(whole))
              << where << ", frame " << frame << ": " << zt::describe(whole);
        }
        expectBubbleAtRest(game, where);
      }
    }
  }
}

// Level 1's enemy speaks twice in its scene: each time, once the bubble has eased onto its
// point 45 above the enemy's feet, it is drawn, tail and all, above the head of the pose shown.
TEST(SpeechBubble, TheEnemysBubbleStandsAboveItsHead) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  rt::MovieClip& bubble = *zt::overlay(game).bulle;
  zt::ScriptedPlayer player(game);
  std::vector<double> heard;
  for (int frame = 0; frame < 3000 && heard.size() < 2; ++frame) {
    player.play();
    bool settled =
        std::abs(bubble.x() - hub.bulleSx) < 0.5 && std::abs(bubble.y() - hub.bulleSy) < 0.5;
    if (hub.bulleWho != 2 || !bubble.visible() || !settled) continue;
    if (!heard.empty() && heard.back() == hub.bulleMsg) continue;
    heard.push_back(hub.bulleMsg);
    rt::MovieClip& anims = *zt::enemy(game).anims;
    auto pose = anims.child<rt::MovieClip>("boxx_" + std::to_string(anims.currentFrame()));
    rt::Bounds head = zt::drawnBounds(*pose->child<rt::DisplayObject>("tete"));
    rt::Bounds drawn = zt::drawnBounds(bubble);
    EXPECT_LE(drawn.maxY, head.minY)
        << "message " << hub.bulleMsg << " in pose " << anims.currentFrame();
  }
  EXPECT_EQ(heard.size(), 2u);
}

// The levels' own lines, as a player meets them: level 2 opens with the finger's "..." while it is
// held high; on level 1 the finger's "!!" is said with the finger raised after the swipe at the
// cake, and the enemy's two lines follow (the finger's "?" shows a frame before the grab).
TEST(SpeechBubble, TheLevelsLinesStayWholeOnTheStage) {
  {
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 2);
    zt::holdFinger(game, 600, 100);
    ASSERT_TRUE(game.stepUntil([&] { return hub.bulleMsg == 8; }, 600));
    game.step(40);
    ASSERT_EQ(hub.bulleMsg, 8);
    expectBubbleAtRest(game, "level 2, finger at 600, 100");
  }
  {
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 1);
    rt::MovieClip& bubble = *zt::overlay(game).bulle;
    zt::ScriptedPlayer player(game);
    std::vector<double> heard;
    double line = 0;  // the line shown, and for how many frames
    int shownFor = 0;
    for (int frame = 0; frame < 2000; ++frame) {
      if (hub.bulleMsg == 1 && hub.bulleWho == 1) {
        zt::holdFinger(game, 500, 90);
        game.step();
      } else {
        player.play();
      }
      shownFor = hub.bulleMsg == line ? shownFor + 1 : 0;
      line = hub.bulleMsg;
      if (line == 0 || !bubble.visible()) continue;
      rt::Bounds whole = zt::drawnBounds(bubble);
      ASSERT_TRUE(zt::onStage(whole)) << "message " << line << ": " << zt::describe(whole);
      bool settled =
          std::abs(bubble.x() - hub.bulleSx) < 0.5 && std::abs(bubble.y() - hub.bulleSy) < 0.5;
      if (shownFor < 2 || !settled || (!heard.empty() && heard.back() == line)) continue;
      heard.push_back(line);
      expectBubbleAtRest(game, "level 1, message " + std::to_string(line));
    }
    EXPECT_EQ(heard, (std::vector<double>{1, 3, 4}));
  }
}

}  // namespace
