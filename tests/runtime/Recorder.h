#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/timeline/MovieClip.h"

namespace zt {

// A clip class whose every frame script writes "<symbol><frame>" to a shared journal and then
// calls the test's hook, so tests see which scripts ran in which order and act from inside them.
class Recorder : public rt::MovieClip {
 public:
  Recorder() {
    for (int i = 0; i < totalFrames(); ++i) addFrameScript(i, [this, i] { note(i + 1); });
  }
  static std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
  }
  static std::function<void(Recorder&, int frame)>& hook() {
    static std::function<void(Recorder&, int)> h;
    return h;
  }
  static void reset() {
    journal().clear();
    hook() = nullptr;
  }
  std::string tag() const { return symbol() ? symbol()->name : "?"; }

 private:
  void note(int frame) {
    journal().push_back(tag() + std::to_string(frame));
    if (auto h = hook()) h(*this, frame);
  }
};

}  // namespace zt
