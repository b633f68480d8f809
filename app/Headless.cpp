#include "app/Headless.h"

#include "app/InputScript.h"
#include "runtime/core/Trace.h"
#include "runtime/player/Player.h"
#include "runtime/render/Screenshot.h"

namespace app {

int runHeadless(rt::Player& player, const Options& options) {
  for (long frame = 1; frame <= options.frames; ++frame) {
    queueInputs(options.inputs, player.tickCount() + 1, player);
    player.tick();
  }
  return takeScreenshot(player, options) ? 0 : 1;
}

bool takeScreenshot(rt::Player& player, const Options& options) {
  if (options.screenshotFile.empty()) return true;
  if (!rt::writeScreenshot(*player.stage(), options.screenshotFile, options.scale)) {
    rt::errorLog("the screenshot " + options.screenshotFile + " could not be written");
    return false;
  }
  rt::debugLog("wrote the screenshot " + options.screenshotFile);
  return true;
}

}  // namespace app
