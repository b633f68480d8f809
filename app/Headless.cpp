#include "app/Headless.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "app/InputScript.h"
#include "app/StandardOutput.h"
#include "app/StopSignals.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/player/Player.h"
#include "runtime/render/Screenshot.h"

namespace app {

namespace {

bool writeShot(const rt::Image& picture, const Options& options) {
  const std::string& file = options.screenshotFile;
  std::string error;
  if (options.screenshotDescriptor >= 0) {
    bool readerGone = false;
    error = rt::writePictureThrough(picture, file, [&](std::string_view png) {
      const int failed = writeWhole(options.screenshotDescriptor, png);
      readerGone = failed == EPIPE;
      return readerGone ? 0 : failed;  // a reader that went away ends the output quietly
    });
    if (readerGone) {
      rt::debugLog("screenshot: the reader of the standard output went away");
      return true;
    }
  } else {
    error = rt::writePicture(picture, file);
  }
  if (!error.empty()) {
    rt::errorLog("screenshot: " + error);
    return false;
  }
  rt::debugLog("wrote the screenshot " + file);
  return true;
}

}  // namespace

int runHeadless(rt::Player& player, const Options& options) {
  // The last picture shown, drawn over the last frames only: a frame whose picture the stage
  // holds shows the one before it, and so does its screenshot.
  std::optional<rt::Image> shown;
  const bool wanted = !options.screenshotFile.empty();
  long last = options.frames;
  bool stopped = false;
  for (long frame = 1; frame <= last; ++frame) {
    queueInputs(options.inputs, player.tickCount() + 1, player);
    player.tick();
    if (!stopped && stopSignal() != 0) {
      // A stop ends the run after this frame, as a closed window does; a picture still held
      // gets the frames until the stage shows its own again (at most kMaxHeldPictures).
      stopped = true;
      last = std::min(last, frame + (wanted ? rt::Stage::kMaxHeldPictures : 0));
      rt::debugLog(std::string("stopped by ") + stopSignalName(stopSignal()) + " at frame " +
                   std::to_string(frame));
    }
    if (wanted && last - frame <= rt::Stage::kMaxHeldPictures && !player.stage()->pictureHeld())
      shown = rt::drawScreenshot(*player.stage(), options.scale);
    if (stopped && (shown || !wanted)) break;
  }
  if (!wanted) return 0;
  if (!shown) shown = rt::drawScreenshot(*player.stage(), options.scale);
  return writeShot(*shown, options) ? 0 : 1;
}

bool takeScreenshot(rt::Player& player, const Options& options) {
  if (options.screenshotFile.empty()) return true;
  return writeShot(rt::drawScreenshot(*player.stage(), options.scale), options);
}

}  // namespace app
