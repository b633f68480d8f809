#pragma once

#include <SDL2/SDL.h>

namespace app {

// Notices that the window system destroyed the game's window under it (another program closed
// it, as `xdotool windowclose` does), so the game can end as if the window had been closed.
// Xlib would otherwise end the program at SDL's next request on the gone window (a BadWindow
// error, exit status 1): while a WindowLoss lives, such errors about the window are taken as its
// loss instead. Does nothing on other video drivers than X11.
class WindowLoss {
 public:
  explicit WindowLoss(SDL_Window* window);
  // Lets the window system's pending answers in (errors about the gone window included), then
  // puts back the error handler it replaced. Destroy it after the window and before SDL's video.
  ~WindowLoss();
  WindowLoss(const WindowLoss&) = delete;
  WindowLoss& operator=(const WindowLoss&) = delete;

  // Whether the window is gone: an error about it, or its destruction among the events (`e`,
  // one of the window system's own events that SDL passes on).
  bool lost() const;
  bool lostBy(const SDL_Event& e) const;

 private:
  void* display_ = nullptr;  // the X display, when the driver is X11
};

}  // namespace app
