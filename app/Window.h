#pragma once

#include "app/Options.h"

namespace rt {
class Player;
}

namespace app {

// The game in a window: the stage drawn at --scale, letterboxed when the window is resized; the
// left mouse button is the finger (down, moves while held, up), keys go to the stage, window
// focus is the application's activation. Ticks at 60 a second until the window is closed.
// Without a display it logs why and runs headless. Returns the exit status.
int runWindow(rt::Player& player, const Options& options);

// The key code the stage reports for an SDL key, or -1 for keys it does not know.
int keyCodeOf(int sdlKey);

}  // namespace app
