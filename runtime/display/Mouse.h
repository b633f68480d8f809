#pragma once

namespace rt {

// The system cursor. Touch screens have none: showing and hiding do nothing.
struct Mouse {
  static void show() {}
  static void hide() {}
};

}  // namespace rt
