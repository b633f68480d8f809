/*
 * Validates and stores the stage's quality name, changes the stage size with a RESIZE event, and
 * sets the picture-hold counter that tickBegins counts down.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

void Stage::setQuality(const std::string& q) {
  std::string lower = q;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "low" || lower == "medium" || lower == "high" || lower == "best") {
    quality_ = lower;
    return;
  }
  if (Runtime::exists()) debugLog("ignored the stage quality \"" + q + "\"");
}

}  // namespace rt

namespace rt {

void Stage::setStageSize(double width, double height) {
  // Negative or NaN sizes fail these tests and are dropped with no event.
  if (!(width >= 0) || !(height >= 0)) return;
  width_ = width;
  height_ = height;
  Event e(Event::RESIZE);
  dispatchEvent(e);
}

void Stage::holdPicture(int pictures) {
  int held = std::clamp(pictures, 0, kMaxHeldPictures);
  // Between ticks the next picture is the next tick's, which begins by counting one off.
  if (held > 0 && !inTick_) ++held;
  // Asked for 2 between ticks, held becomes 3, and the next tickBegins leaves 2.
  heldPictures_ = std::max(heldPictures_, held);
}

}  // namespace rt
