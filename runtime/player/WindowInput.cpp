/*
 * Turns SDL window events into the player's input. The left button drives a single pointer through
 * pointerDown, pointerMove and pointerUp, known keys go to keyDown, and focus changes queue the
 * application's activation. pressed_ and last_ carry the held pointer from one event to the next.
 * Both ways of releasing it, the button and lost focus, go through lift, which clears pressed_
 * before telling the player. handle answers quit or redraw for the caller's loop, and none
 * otherwise.
 */
#include "runtime/player/WindowInput.h"

#include <SDL2/SDL.h>

#include "runtime/app/NativeApplication.h"
#include "runtime/core/Trace.h"
#include "runtime/player/Player.h"
#include "runtime/render/Letterbox.h"

namespace rt {

WindowInput::Outcome WindowInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return Outcome::quit;
    case SDL_MOUSEBUTTONDOWN:
      // A second left press while one is held is ignored, so the player never sees two downs
      // without an up between them.
      if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
        Point p = toStage_(e.button.x, e.button.y);
        if (!Letterbox::onStage(p)) break;  // the bars around the stage are not the screen
        pressed_ = true;
        last_ = p;
        player_.pointerDown(p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pressed_) {
        // Once a press has begun on the stage, moves and the release are clamped to it rather than
        // dropped, so a drag that leaves the stage still ends with a pointerUp on its edge.
        last_ = Letterbox::clampToStage(toStage_(e.motion.x, e.motion.y));
        player_.pointerMove(last_.x, last_.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && pressed_)
        lift(Letterbox::clampToStage(toStage_(e.button.x, e.button.y)));
      break;
    case SDL_KEYDOWN: {
      int code = keyCodeOf(e.key.keysym.sym);
      if (code >= 0) player_.keyDown(code);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          debugLog("window: focus lost, the application deactivates");
          // The held pointer is lifted at its last position before the deactivation is queued, so
          // no press stays open while the window lacks focus.
          if (pressed_) lift(last_);
          NativeApplication::nativeApplication().queueDeactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          debugLog("window: focus gained, the application activates");
          NativeApplication::nativeApplication().queueActivate();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          return Outcome::redraw;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return Outcome::none;
}

void WindowInput::lift(Point p) {
  pressed_ = false;
  last_ = p;
  player_.pointerUp(p.x, p.y);
}

// Maps by range first, then key by key. SDLK_c gives 'A' + 2, that is 'C'; SDLK_F3 gives 112 + 2 =
// 114; SDLK_KP_3 gives 97 + 2 = 99; digit keys come back as their own value.
int keyCodeOf(int key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return key;
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0:
      return 96;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    default:
      return -1;
  }
}

}  // namespace rt
