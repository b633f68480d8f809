#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "runtime/player/WindowInput.h"
#include "shell/menus/Symbol34_264.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

// Window pixels at half the stage's scale, with bars of 100 pixels on the left.
rt::Point halfScale(int x, int y) {
  return {(x - 100) * 2.0, y * 2.0};
}

// Switching to another window with the mouse button held lifts the finger where it was, as
// leaving the app ends a touch on a phone: the fight freezes by its own pause rule and the enemy
// no longer reaches the finger while the game is in the background.
TEST(WindowFocus, LosingFocusInAFightLiftsTheFingerAndTheFightFreezes) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  rt::WindowInput input(game.player(), halfScale);
  input.handle(mouse(SDL_MOUSEBUTTONDOWN, 250, 100));
  game.step(2);
  zt::handOver(game);
  game.step(200);  // past the start's long countdown, the enemy fighting
  ASSERT_EQ(hub.pausedd, 1);
  ASSERT_EQ(hub.act, 1);

  input.handle(mouse(SDL_MOUSEMOTION, 270, 120));
  game.step();
  input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(input.pressed());
  ASSERT_TRUE(game.stepUntil([&] { return hub.pausedd == 2; }, 15));
  EXPECT_EQ(hub.mobileAppOn, 1);
  double energy = hub.energy;
  // The pause box marks where the finger left.
  auto box = zt::shownBox<shell::Symbol34_264>(game, *zt::overlay(game).panell);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->redCercle->x(), 340);
  EXPECT_EQ(box->redCercle->y(), 240);

  // A long while in the background; the button is released there.
  game.step(600);
  input.handle(mouse(SDL_MOUSEBUTTONUP, 400, 200));
  input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  game.step(2);
  EXPECT_EQ(hub.mobileAppOn, 2);
  EXPECT_EQ(hub.pausedd, 2);
  EXPECT_EQ(hub.energy, energy);
  EXPECT_EQ(hub.act, 1);
}

// The window's mouse as the one finger: only the left button touches, only on the stage (not
// the bars), moves count while it is held, and the stage's edge holds what leaves it.
TEST(WindowFocus, TheLeftButtonOnTheStageIsTheFinger) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  rt::WindowInput input(game.player(), halfScale);
  struct Case {
    SDL_Event event;
    bool pressed;
    double x, y;  // the pointer on the stage after the event
  };
  const Case cases[] = {
      {mouse(SDL_MOUSEBUTTONDOWN, 50, 100), false, 0, 0},                     // a bar
      {mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT), false, 0, 0},  // not the finger
      {mouse(SDL_MOUSEMOTION, 200, 100), false, 0, 0},                        // hovering
      {mouse(SDL_MOUSEBUTTONDOWN, 200, 100), true, 200, 200},
      {mouse(SDL_MOUSEMOTION, 300, 150), true, 400, 300},
      {mouse(SDL_MOUSEMOTION, 600, 400), true, 800, 480},  // held to the stage's corner
      {mouse(SDL_MOUSEBUTTONUP, 20, 300, SDL_BUTTON_RIGHT), true, 800, 480},
      {mouse(SDL_MOUSEBUTTONUP, 20, 10), false, 0, 20},
      {window(SDL_WINDOWEVENT_FOCUS_LOST), false, 0, 20},  // nothing held: nothing lifted
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    EXPECT_EQ(input.handle(c.event), rt::WindowInput::Outcome::none);
    game.step();
    EXPECT_EQ(input.pressed(), c.pressed);
    EXPECT_EQ(hub.pressed, c.pressed ? 2 : 1);
    EXPECT_EQ(game.player().pointerPosition().x, c.x);
    EXPECT_EQ(game.player().pointerPosition().y, c.y);
  }
  EXPECT_EQ(input.handle(window(SDL_WINDOWEVENT_EXPOSED)), rt::WindowInput::Outcome::redraw);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(input.handle(quit), rt::WindowInput::Outcome::quit);
}

}  // namespace
