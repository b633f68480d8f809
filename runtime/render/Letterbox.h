#pragma once

#include "runtime/display/Geometry.h"

namespace rt {

// Where the stage shows in an output of some size: the largest rectangle of the stage's
// proportions, centred; the rest is bars.
struct Letterbox {
  int x = 0, y = 0, width = 800, height = 480;

  static Letterbox fit(int outputWidth, int outputHeight);
  // An output pixel position in stage coordinates (outside the stage where the bars are).
  Point toStage(double px, double py) const;
  static bool onStage(Point p);
  static Point clampToStage(Point p);
};

}  // namespace rt
