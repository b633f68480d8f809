#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// ---- The bubble while its speaker moves ----
// What the player sees, from the art's own numbers mapped onto the stage by the runtime: the
// plate is a 150 x 62 box round its origin with a 3-unit outline, the tail points 16 down from its
// origin (movie/effectclips.json), the finger's ring is a 48-unit circle with a 3-unit outline
// (movie/finger.json), the head of the enemy's first costume spans -21..21 by -26..22
// (movie/actor.json). The bubble's own point is the one the status display eases.

namespace {

rt::Bounds mapped(const rt::DisplayObject& object, double minX, double minY, double maxX,
                  double maxY) {
  rt::Bounds box;
  for (rt::Point corner : {rt::Point{minX, minY}, rt::Point{maxX, minY}, rt::Point{minX, maxY},
                           rt::Point{maxX, maxY}}) {
    rt::Point at = object.localToGlobal(corner);
    box.add(at.x, at.y);
  }
  return box;
}

struct Seen {
  bool shown = false;
  rt::Point bubble;  // bulle.x, bulle.y
  rt::Bounds plate;
  rt::Point tip;
  rt::Bounds face;
};

Seen see(zt::GameHarness& game) {
  rt::MovieClip& bubble = *zt::overlay(game).bulle;
  Seen seen;
  seen.shown = bubble.visible();
  seen.bubble = {bubble.x(), bubble.y()};
  seen.plate = mapped(*bubble.getChildByName("plate"), -76.5, -32.5, 76.5, 32.5);
  seen.tip = bubble.getChildByName("tail")->localToGlobal({0, 17.5});
  if (game.hub().bulleWho == 1) {
    seen.face = mapped(*zt::world(game).finger->hitt, -25.5, -25.5, 25.5, 25.5);
  } else if (rt::DisplayObject* head = zt::enemy(game).head()) {
    seen.face = mapped(*head, -21, -26, 21, 22);
  }
  return seen;
}

rt::Point middle(const rt::Bounds& b) {
  return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
}
double distance(rt::Point a, rt::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
bool shareArea(const rt::Bounds& a, const rt::Bounds& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}
bool wholeOnStage(const Seen& seen) {
  const rt::Bounds& p = seen.plate;
  return p.minX >= 0 && p.minY >= 0 && p.maxX <= 800 && p.maxY <= 480 && seen.tip.x >= 0 &&
         seen.tip.y >= 0 && seen.tip.x <= 800 && seen.tip.y <= 480;
}
// The plate's centre from the bubble's point.
rt::Point offset(const Seen& seen) {
  rt::Point plate = middle(seen.plate);
  return {plate.x - seen.bubble.x, plate.y - seen.bubble.y};
}

// How far the camera may move the finger's ring from the point of touch in a frame.
constexpr double kCameraSlack = 0.5;

// Frame by frame: the bubble shows, is whole on the stage, and its plate moves no farther than
// the bubble's point plus `allowance` (how far a change of place may add in a frame).
void expectGlides(const std::vector<Seen>& frames, double allowance, const std::string& where) {
  SCOPED_TRACE(where);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Seen& now = frames[i];
    ASSERT_TRUE(now.shown) << "frame " << i;
    EXPECT_TRUE(wholeOnStage(now)) << "frame " << i << ": " << zt::describe(now.plate) << ", tip "
                                   << now.tip.x << ", " << now.tip.y;
    if (i == 0) continue;
    const Seen& before = frames[i - 1];
    double plate = distance(middle(now.plate), middle(before.plate));
    double bubble = distance(now.bubble, before.bubble);
    EXPECT_LE(plate, bubble + allowance + kCameraSlack)
        << "frame " << i << ": the plate moved " << plate << ", the bubble " << bubble;
  }
}

// A fight without level scripts in which the finger says "...".
shell::MainTimeline& fingerSpeaks(zt::GameHarness& game, double x, double y) {
  zt::withoutLevelScripts(game);
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game, x, y);
  game.step(5);
  game.script([&] {
    hub.bulleMsg = 8;
    hub.bulleWho = 1;
  });
  game.step(60);
  return hub;
}

}  // namespace

// The finger swings across the stage every two frames, at heights where the plate stands above
// it, beside it and at the edges: the plate eases as the bubble does, never farther in a frame,
// whole on the stage; held still, it stands clear of the ring.
TEST(SpeechBubbleInMotion, TheFingersPlateGlidesWithTheBubbleThroughASwing) {
  struct Swing {
    double y, from, to;
  };
  for (Swing swing :
       {Swing{300, 250, 550}, Swing{150, 250, 550}, Swing{60, 250, 550}, Swing{20, 250, 550},
        Swing{440, 250, 550}, Swing{240, 10, 790}, Swing{10, 10, 790}}) {
    std::string where = "swing at y " + std::to_string(swing.y) + " from " +
                        std::to_string(swing.from) + " to " + std::to_string(swing.to);
    zt::GameHarness game;
    fingerSpeaks(game, (swing.from + swing.to) / 2, swing.y);
    std::vector<Seen> frames;
    for (int frame = 0; frame < 80; ++frame) {
      zt::holdFinger(game, (frame / 2) % 2 == 0 ? swing.from : swing.to, swing.y);
      game.step();
      frames.push_back(see(game));
    }
    expectGlides(frames, 0, where);
    game.step(45);
    Seen still = see(game);
    EXPECT_FALSE(shareArea(still.plate, still.face))
        << where << ": " << zt::describe(still.plate) << " covers " << zt::describe(still.face);
  }
}

// The case on level 2 itself: its "..." follows a finger swung between x 250 and 550.
TEST(SpeechBubbleInMotion, LevelTwosLineGlidesWithASwingingFinger) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game, 400, 300);
  ASSERT_TRUE(game.stepUntil([&] { return hub.bulleMsg == 8; }, 600));
  game.step(2);
  std::vector<Seen> frames;
  for (int frame = 0; frame < 100 && hub.bulleMsg == 8; ++frame) {
    zt::holdFinger(game, (frame / 2) % 2 == 0 ? 250 : 550, 300);
    game.step();
    frames.push_back(see(game));
  }
  EXPECT_GE(frames.size(), 60u);
  expectGlides(frames, 0, "level 2");
}

// The enemy is thrown across the stage every two frames, standing and knocked down, low and
// with its head near the top: its plate eases as the bubble does and stays whole on the stage.
TEST(SpeechBubbleInMotion, TheEnemysPlateGlidesWithTheBubbleThroughASwing) {
  for (double anim : {0.0, 8.0}) {
    for (double feet : {400.0, 150.0}) {
      std::string where = "feet at " + std::to_string(feet) + " in pose " + std::to_string(anim);
      zt::GameHarness game;
      zt::withoutLevelScripts(game);
      auto& hub = zt::startFight(game, 1);
      fight::Container_140& world = zt::world(game);
      fight::Enemy_Mc& enemy = zt::enemy(game);
      game.script([&] {
        hub.bulleMsg = 3;
        hub.bulleWho = 2;
        hub.customAnim = anim;
        hub.gravity = 0;
        enemy.setX(400 - world.x());
        enemy.setY(feet - world.y());
        hub.speedX = 0;
        hub.speedY = 0;
      });
      zt::stepUntouched(game, 60);
      std::vector<Seen> frames;
      for (int frame = 0; frame < 80; ++frame) {
        double to = (frame / 2) % 2 == 0 ? 250 : 550;
        // The fight's own motion carries it there within the frame.
        game.script([&] {
          hub.speedX = to - world.x() - enemy.x();
          hub.speedY = 0;
        });
        zt::stepUntouched(game, 1);
        frames.push_back(see(game));
      }
      expectGlides(frames, 0, where);
      game.script([&] { hub.speedX = 0; });
      zt::stepUntouched(game, 45);
      Seen still = see(game);
      EXPECT_FALSE(shareArea(still.plate, still.face))
          << where << ": " << zt::describe(still.plate) << " covers " << zt::describe(still.face);
    }
  }
}

// Held where the plate goes from above the speaker to beside it, and wavering 3 units up and
// down every frame: the plate changes place at most once, easing there (a fifth of the way a
// frame), and never covers the face.
TEST(SpeechBubbleInMotion, AJitterAtTheSwitchBetweenAboveAndBesideNeverFlipsThePlate) {
  auto watch = [](zt::GameHarness& game, const std::function<void(double)>& hold, double at,
                  const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<Seen> frames;
    for (int frame = 0; frame < 40; ++frame) {
      hold(at + (frame % 2 ? 3 : -3));
      frames.push_back(see(game));
    }
    int changes = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Seen& now = frames[i];
      EXPECT_FALSE(shareArea(now.plate, now.face))
          << "frame " << i << ": " << zt::describe(now.plate) << " covers "
          << zt::describe(now.face);
      if (i == 0) continue;
      const Seen& before = frames[i - 1];
      bool above = now.plate.maxY <= now.face.minY;
      changes += above != (before.plate.maxY <= before.face.minY);
    }
    EXPECT_LE(changes, 1);
    double placeChange = distance(offset(frames.front()), offset(frames.back()));
    expectGlides(frames, placeChange / 5, where);
  };
  for (double y = 90; y <= 140; y += 2) {
    zt::GameHarness game;
    fingerSpeaks(game, 600, y);
    watch(
        game,
        [&](double at) {
          zt::holdFinger(game, 600, at);
          game.step();
        },
        y, "finger at 600, " + std::to_string(y));
  }
  for (double feet = 196; feet <= 228; feet += 2) {
    zt::GameHarness game;
    zt::withoutLevelScripts(game);
    auto& hub = zt::startFight(game, 1);
    fight::Container_140& world = zt::world(game);
    fight::Enemy_Mc& enemy = zt::enemy(game);
    auto place = [&](double at) {
      game.script([&] {
        hub.bulleMsg = 3;
        hub.bulleWho = 2;
        hub.gravity = 0;
        hub.lookAtFinger = 1;
        enemy.setX(600 - world.x());
        enemy.setY(at - world.y());
        enemy.setScaleX(1);
        hub.speedX = 0;
        hub.speedY = 0;
      });
      zt::stepUntouched(game, 1);
    };
    for (int frame = 0; frame < 60; ++frame) place(feet);
    watch(game, place, feet, "enemy's feet at 600, " + std::to_string(feet));
  }
}

// The finger rises one unit a frame from the middle of the stage to its top edge: the plate
// eases from above the ring to beside it, going round the ring, never jumping.
TEST(SpeechBubbleInMotion, ARisingFingerTakesThePlateRoundToItsSide) {
  zt::GameHarness game;
  fingerSpeaks(game, 600, 200);
  std::vector<Seen> frames;
  for (double y = 200; y >= 20; --y) {
    zt::holdFinger(game, 600, y);
    game.step();
    frames.push_back(see(game));
  }
  const Seen& first = frames.front();
  const Seen& last = frames.back();
  ASSERT_LE(first.plate.maxY, first.face.minY) << "above the ring at first";
  ASSERT_TRUE(last.plate.maxX <= last.face.minX || last.plate.minX >= last.face.maxX)
      << "beside it at last: " << zt::describe(last.plate);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_FALSE(shareArea(frames[i].plate, frames[i].face))
        << "frame " << i << ": " << zt::describe(frames[i].plate) << " covers "
        << zt::describe(frames[i].face);
  }
  expectGlides(frames, distance(offset(first), offset(last)) / 5, "rising");
}

namespace {

// The plate's border the tail leaves, from where its base stands on the plate drawn.
rt::Side tailBorder(const Seen& seen, zt::GameHarness& game) {
  rt::Point base = zt::overlay(game).bulle->getChildByName("tail")->localToGlobal({0, 0});
  const rt::Bounds& p = seen.plate;
  struct Border {
    rt::Side side;
    double off;
  };
  const Border borders[] = {{rt::Side::top, std::abs(base.y - p.minY)},
                            {rt::Side::bottom, std::abs(base.y - p.maxY)},
                            {rt::Side::left, std::abs(base.x - p.minX)},
                            {rt::Side::right, std::abs(base.x - p.maxX)}};
  return std::min_element(std::begin(borders), std::end(borders),
                          [](const Border& a, const Border& b) { return a.off < b.off; })
      ->side;
}

}  // namespace

// The finger speaks, rises until the plate goes beside the ring and is held back down where the
// plate keeps that side; the fight pauses for a few frames and resumes on the marker: the first
// picture shown again has the plate and its tail where they stood before the pause.
TEST(SpeechBubbleInMotion, APauseKeepsThePlateWhereItStood) {
  zt::GameHarness game;
  auto& hub = fingerSpeaks(game, 600, 118);
  for (double y = 118; y >= 40; y -= 2) {
    zt::holdFinger(game, 600, y);
    game.step();
  }
  game.step(20);
  zt::holdFinger(game, 600, 118);
  game.step(60);
  const Seen before = see(game);
  ASSERT_LE(before.plate.maxX, before.face.minX)
      << "left of the ring: " << zt::describe(before.plate);
  const rt::Side border = tailBorder(before, game);

  zt::liftFinger(game);
  ASSERT_TRUE(game.stepUntil([&] { return hub.pausedd == 2; }, 200));
  game.step(3);
  ASSERT_FALSE(see(game).shown);
  zt::holdFinger(game, hub.lastPosiX, hub.lastPosiY);
  ASSERT_TRUE(game.stepUntil([&] { return see(game).shown; }, 20));
  const Seen after = see(game);
  EXPECT_NEAR(distance(middle(after.plate), middle(before.plate)), 0, kCameraSlack)
      << zt::describe(before.plate) << " before the pause, " << zt::describe(after.plate)
      << " after";
  EXPECT_NEAR(distance(after.tip, before.tip), 0, kCameraSlack);
  EXPECT_EQ(tailBorder(after, game), border);
}

// Level 1's "!!" said under a stroke a frame, up and down (the player's harshest shake) and across:
// the plate moves with the bubble, and its tail soon takes a border that faces the finger in sight
// at one end of the stroke at least, and keeps it.
TEST(SpeechBubbleInMotion, AStrokeAFrameKeepsTheTailOnItsBorder) {
  struct Stroke {
    rt::Point from, to;
  };
  for (Stroke stroke : {Stroke{{360, 180}, {360, 330}}, Stroke{{600, 20}, {600, 170}},
                        Stroke{{250, 150}, {550, 150}}}) {
    std::string where = "stroke from " + std::to_string(stroke.from.x) + ", " +
                        std::to_string(stroke.from.y) + " to " + std::to_string(stroke.to.x) +
                        ", " + std::to_string(stroke.to.y);
    SCOPED_TRACE(where);
    zt::GameHarness game;
    zt::withoutLevelScripts(game);
    auto& hub = zt::startFight(game, 1);
    std::vector<Seen> frames;
    std::vector<rt::Side> borders;
    for (int frame = 0; frame < 120; ++frame) {
      rt::Point at = frame % 2 ? stroke.from : stroke.to;
      zt::holdFinger(game, at.x, at.y);
      if (frame == 10) {
        game.script([&] {
          hub.bulleMsg = 1;
          hub.bulleWho = 1;
        });
      }
      game.step();
      if (frame <= 10) continue;
      frames.push_back(see(game));
      borders.push_back(tailBorder(frames.back(), game));
    }
    const std::size_t settled = 10;  // frames for the bubble to come to the stroke
    int turns = 0;
    for (std::size_t i = settled + 1; i < borders.size(); ++i)
      turns += borders[i] != borders[i - 1];
    EXPECT_EQ(turns, 0);
    // At one end of the stroke at least, the tail's border faces the finger wherever it is in
    // sight.
    int inSight[2] = {0, 0}, faced[2] = {0, 0};
    for (std::size_t i = settled; i < frames.size(); ++i) {
      const Seen& seen = frames[i];
      rt::Point face = middle(seen.face);
      if (seen.plate.contains(face.x, face.y)) continue;
      rt::Point out = rt::outward(borders[i]);
      rt::Point edge = {out.x < 0 ? seen.plate.minX : seen.plate.maxX,
                        out.y < 0 ? seen.plate.minY : seen.plate.maxY};
      ++inSight[i % 2];
      faced[i % 2] += out.x * (face.x - edge.x) + out.y * (face.y - edge.y) > 0;
    }
    EXPECT_TRUE((inSight[0] > 0 && faced[0] == inSight[0]) ||
                (inSight[1] > 0 && faced[1] == inSight[1]))
        << "the tail faces the finger in " << faced[0] << " of " << inSight[0] << " and "
        << faced[1] << " of " << inSight[1] << " frames";
    expectGlides(std::vector<Seen>(frames.begin() + settled, frames.end()), 0, where);
  }
}
