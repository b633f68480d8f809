#include "app/WindowLoss.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace app {

namespace {

// Xlib has one error handler for the whole process: the watched window and what it replaced.
XID g_window = 0;
XErrorHandler g_previous = nullptr;
std::atomic<bool> g_lost{false};

// Errors about the watched window that say it is gone are its loss; the rest go on to the
// handler before (SDL's, which ends the program as Xlib's does).
int onXError(Display* display, XErrorEvent* error) {
  if (g_window != 0 && error->resourceid == g_window &&
      (g_lost || error->error_code == BadWindow || error->error_code == BadDrawable)) {
    g_lost = true;
    return 0;
  }
  return g_previous ? g_previous(display, error) : 0;
}

}  // namespace

WindowLoss::WindowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  g_window = info.info.x11.window;
  g_lost = false;
  g_previous = XSetErrorHandler(onXError);
  // The window's destruction reaches SDL only as one of the window system's own events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowLoss::~WindowLoss() {
  if (!display_) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  XSync(static_cast<Display*>(display_), False);
  XSetErrorHandler(g_previous);
  g_window = 0;
  g_previous = nullptr;
}

bool WindowLoss::lost() const {
  return display_ && g_lost;
}

bool WindowLoss::lostBy(const SDL_Event& e) const {
  if (!display_ || e.type != SDL_SYSWMEVENT || !e.syswm.msg ||
      e.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == g_window) g_lost = true;
  return g_lost;
}

}  // namespace app
