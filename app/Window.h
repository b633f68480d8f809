#pragma once

#include <string>

#include "app/Options.h"

namespace rt {
class Player;
}

namespace app {

// The screen a window can open on. Without one (no X or Wayland display, or a video driver
// that shows nothing, such as SDL's offscreen and dummy drivers), `problem` says why.
struct Display {
  bool available = false;
  std::string problem;
  int width = 0, height = 0;  // the main screen's size in pixels
};

// Opens SDL's video and looks for a screen; the window front end calls it before the game
// starts (the analytics client reports the screen's size). Video stays open when available.
Display openDisplay();

// The game in a window: the stage drawn at --scale, letterboxed when the window is resized; the
// window's events reach the game through rt::WindowInput. Ticks at 60 a second until the window is
// closed. Call it after openDisplay found a screen; a window that still cannot open is logged and
// the session runs headless. Returns the exit status.
int runWindow(rt::Player& player, const Options& options);

}  // namespace app
