/*
 * Fits the stage into an output size as a centred rectangle, and maps output pixels back to stage
 * coordinates, with a test and a clamp for the stage bounds.
 */
#include "runtime/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"

namespace rt {

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
  // The smaller ratio keeps the whole stage inside the output. Each side is rounded and kept at
  // least one pixel, so toStage's division has a nonzero width and height from a fitted box.
  double s = std::max(0.0, std::min(outputWidth / Stage::kWidth, outputHeight / Stage::kHeight));
  int w = std::max(1, static_cast<int>(std::lround(Stage::kWidth * s)));
  int h = std::max(1, static_cast<int>(std::lround(Stage::kHeight * s)));
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Point Letterbox::toStage(double px, double py) const {
  return {(px - x) * Stage::kWidth / std::max(width, 1),
          (py - y) * Stage::kHeight / std::max(height, 1)};
}

bool Letterbox::onStage(Point p) {
  return p.x >= 0 && p.y >= 0 && p.x <= Stage::kWidth && p.y <= Stage::kHeight;
}

Point Letterbox::clampToStage(Point p) {
  return {std::clamp(p.x, 0.0, Stage::kWidth), std::clamp(p.y, 0.0, Stage::kHeight)};
}

}  // namespace rt
