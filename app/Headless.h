#pragma once

#include "app/Options.h"

namespace rt {
class Player;
}

namespace app {

// Runs the ticks of a headless session as fast as it can, with the scripted input, and writes
// the screenshot. Returns the exit status.
int runHeadless(rt::Player& player, const Options& options);

// Writes the screenshot the options ask for, if any. False (with an error line) when it cannot
// be written: the program then ends with a non-zero status.
bool takeScreenshot(rt::Player& player, const Options& options);

}  // namespace app
