#pragma once

#include <functional>

#include "runtime/display/Geometry.h"

union SDL_Event;

namespace rt {

class Player;

// A window's events as the player's input. The left mouse button is the finger: a press on the
// stage (not on the bars around it) touches, moves while held drag, the release lifts it. Keys
// the stage knows go to it. Focus is the application's activation; losing it also lifts a held
// finger where it last was, as leaving the app ends a touch on a phone.
class WindowInput {
 public:
  // Window coordinates of the mouse to stage coordinates.
  using ToStage = std::function<Point(int x, int y)>;

  enum class Outcome { none, quit, redraw };

  WindowInput(Player& player, ToStage toStage) : player_(player), toStage_(std::move(toStage)) {}

  // Hands the event's input to the player; says when the window must close or be drawn anew.
  Outcome handle(const SDL_Event& e);
  bool pressed() const { return pressed_; }

 private:
  void lift(Point p);

  Player& player_;
  ToStage toStage_;
  bool pressed_ = false;
  Point last_;  // where the finger last was
};

// The key code the stage reports for an SDL key, or -1 for keys it does not know.
int keyCodeOf(int sdlKey);

}  // namespace rt
