/*
 * Finds the hub as the given clip's root, typed as MainTimeline.
 */
#include "shell/MainTimeline.h"

#include "runtime/display/DisplayObject.h"

namespace shell {

std::shared_ptr<MainTimeline> hub(const rt::DisplayObject& clip) {
  return clip.rootAs<MainTimeline>();
}

}  // namespace shell
