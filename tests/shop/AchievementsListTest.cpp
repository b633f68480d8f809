#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/es/Text.h"
#include "shop/MenuBox_6copy_66.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using shop::MenuBox_6copy_66;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

// The achievements list opened by its button on the home page.
std::shared_ptr<MenuBox_6copy_66> openList(zt::GameHarness& game,
                                           const std::function<void(MainTimeline&)>& prepare = {}) {
  auto home = zt::openHomePage(game, prepare);
  if (!home) return nullptr;
  tapButton(game, *home->mc[1]);
  return zt::shownBox<MenuBox_6copy_66>(game, *game.hub().submenuu);
}

std::shared_ptr<rt::MovieClip> card(const MenuBox_6copy_66& list, int i) {
  return list.boxx->child<rt::MovieClip>("mc" + std::to_string(i));
}

// A record that lacks a flag (3 and 6 here: damaged or edited by hand) shows that card not done,
// and still: its face and tick rest on frame 1.
TEST(AchievementsList, ShowsTheEightAchievementsFromTheRecordEveryFrame) {
  zt::GameHarness game;
  auto list = openList(game, [](MainTimeline& hub) {
    for (int done : {1, 4, 8, 9}) hub.record().set(key::ac_n(done), 2);
    for (int lacking : {3, 6}) hub.record().object().remove(key::ac_n(lacking));
  });
  ASSERT_TRUE(list);
  auto& hub = game.hub();
  ASSERT_EQ(pageOf(hub), 5);
  game.step();
  for (int frame = 0; frame < 2; ++frame) {
    if (frame > 0) game.step();
    for (int i = 1; i <= 8; ++i) {
      SCOPED_TRACE(testing::Message() << "card " << i << ", frame " << frame);
      int done = (i == 1 || i == 4 || i == 8) ? 2 : 1;  // ac_9 has no card
      for (const char* part : {"boxx", "coche"}) {
        auto clip = card(*list, i)->child<rt::MovieClip>(part);
        EXPECT_EQ(clip->currentFrame(), done) << part;
        EXPECT_FALSE(clip->isPlaying()) << part;
      }
    }
  }
  EXPECT_EQ(zt::captionOf(*list->title1), rt::es::toUpperCase(hub.text(17)));
  EXPECT_EQ(zt::holderOf(*list->title1)->currentFrame(), 4);
  EXPECT_EQ(zt::iconOf(*list->mc1), 7);
  EXPECT_EQ(zt::iconOf(*list->mc2), 8);
  EXPECT_EQ(zt::iconOf(*list->mc3), 7);
  // A touch device: no arrows.
  EXPECT_FALSE(list->mc1->visible());
  EXPECT_FALSE(list->mc2->visible());
  EXPECT_TRUE(list->mc3->visible());
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    auto c = card(*list, i);
    EXPECT_EQ(c->x(), 390 * i - 350);
    EXPECT_EQ(c->y(), 150);
    auto face = c->child<rt::MovieClip>("boxx");
    EXPECT_EQ(face->child<rt::MovieClip>("boxx")->currentFrame(), i);
    auto title = c->child<shell::LabelClip>("title1");
    EXPECT_EQ(zt::captionOf(*title), rt::es::toUpperCase(hub.text(20 + i)));
    EXPECT_EQ(zt::holderOf(*title)->currentFrame(), 6);
  }

  // An achievement done meanwhile shows on the next frame.
  game.script([&] { hub.record().set(key::ac_n(2), 2); });
  game.step();
  EXPECT_EQ(card(*list, 2)->child<rt::MovieClip>("coche")->currentFrame(), 2);

  tapButton(game, *list->mc3);
  EXPECT_EQ(pageOf(hub), 2);
}

class TouchList : public ::testing::Test {
 protected:
  void SetUp() override {
    list = openList(game);
    ASSERT_TRUE(list);
  }
  double stripX() { return list->boxx->x(); }
  // A finger put down at x (from the next frame on).
  void press(double x) {
    game.pressAt(x, 300);
    fingerX = x;
  }
  // The finger moved by dx on each of `frames` frames.
  void move(double dx, int frames) {
    for (int f = 0; f < frames; ++f) {
      fingerX += dx;
      game.player().pointerMove(fingerX, 300);
      game.step();
    }
  }
  void lift() { game.releaseAt(fingerX, 300); }

  zt::GameHarness game;
  std::shared_ptr<MenuBox_6copy_66> list;
  double fingerX = 0;
};

// The strip starts 500 left of where the movie places it (x 250) with a speed of 20 that loses
// 8 % a frame: it glides 250 and comes to rest where cards 1 and 2 rest.
TEST_F(TouchList, GlidesInAndSettles250LeftOfItsPlace) {
  EXPECT_NEAR(stripX(), 250 - 500 + 20, 1e-9);  // one frame of the glide so far
  game.step(300);
  EXPECT_NEAR(stripX(), 0, 1e-6);
  EXPECT_LT(stripX(), 0);
}

// A touch drags only from its fourth frame, at 0.65 of the finger's movement; after release the
// strip glides on, slowing 8 % a frame. A touch of three frames leaves the strip where it is.
TEST_F(TouchList, AFingerDragsFromTheFourthFrameAndTheStripGlidesOnAfterRelease) {
  game.step(300);
  double rest = stripX();
  press(600);  // a tap of three frames
  move(-20, 3);
  lift();
  game.step(5);
  EXPECT_NEAR(stripX(), rest, 1e-6);

  press(600);
  move(-20, 3);
  EXPECT_NEAR(stripX(), rest, 1e-6);
  move(-20, 1);  // the fourth frame drags
  EXPECT_NEAR(stripX(), rest - 13, 1e-6);
  move(-20, 5);
  EXPECT_NEAR(stripX(), rest - 13 * 6, 1e-6);
  lift();
  game.step();
  EXPECT_NEAR(stripX(), rest - 78 - 13 * 0.92, 1e-6);
  game.step(300);
  // The glide after release: 13 × 0.92 / 0.08.
  EXPECT_NEAR(stripX(), rest - 78 - 149.5, 1e-6);
}

// A fling against either end pins the strip there while its speed dies away; it never bounces.
TEST_F(TouchList, AFlingAgainstAnEndStaysPinnedThere) {
  game.step(300);
  press(50);
  move(100, 7);  // 65 a frame to the right from the fourth frame: past the end
  lift();
  for (int f = 0; f < 40; ++f) {
    game.step();
    EXPECT_EQ(stripX(), 0);
  }
  EXPECT_GT(list->allVars->speedx, 1);

  game.script([&] { list->boxx->setX(-2200); });
  press(750);
  move(-100, 7);
  lift();
  for (int f = 0; f < 40; ++f) {
    game.step();
    EXPECT_EQ(stripX(), -2340);
  }
  EXPECT_LT(list->allVars->speedx, -1);
}

// On a desktop build the arrows move the strip one card at a time, 7 positions for 8 cards.
TEST(AchievementsList, OnADesktopTheArrowsStepThroughSevenPositions) {
  zt::GameHarness game;
  auto list = openList(game, [](MainTimeline& hub) { hub.mobile = 1; });
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->mc1->visible());
  EXPECT_TRUE(list->mc2->visible());
  game.step(100);
  EXPECT_NEAR(list->boxx->x(), 0, 0.01);  // eased in from 500 to the left
  for (int tap = 0; tap < 8; ++tap) tapButton(game, *list->mc2);
  EXPECT_EQ(list->allVars->posi, 7);
  game.step(100);
  EXPECT_NEAR(list->boxx->x(), -2340, 0.01);  // cards 7 and 8 where 1 and 2 rest
  tapButton(game, *list->mc1);
  game.step(100);
  EXPECT_NEAR(list->boxx->x(), -1950, 0.01);
  for (int tap = 0; tap < 8; ++tap) tapButton(game, *list->mc1);
  EXPECT_EQ(list->allVars->posi, 1);
  tapButton(game, *list->mc3);
  EXPECT_EQ(pageOf(game.hub()), 2);
}

}  // namespace
