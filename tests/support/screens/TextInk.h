#pragma once

// Where a text's glyphs ink on the stage and what of that ink shows on the screen. The box of
// the ink (rt::fitText), not the field's box, is what a player reads, so texts are kept apart,
// on plain ground and clear of plates by their ink; and what shows of a text is read from
// pictures of the stage drawn with it as its only text, so a text under a plate drawn over it
// shows nothing of itself whatever its field says.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/screens/StageBounds.h"
#include "tests/support/screens/StagePicture.h"

namespace zt::screens {

// The room kept around a text's ink: a fifth of its size, at least two pixels.
constexpr double kClearanceOfSize = 0.2;
constexpr double kLeastClearance = 2;

// The room kept clear around a text's ink, in pixels on the stage: a fifth of its size
// (`pixelSize` on the stage), at least two pixels.
inline double roomAround(double pixelSize) {
  return std::max(kLeastClearance, pixelSize * kClearanceOfSize);
}

// A text's ink: its box in the field's coordinates, drawn on the stage through `m`, and that
// box with the room kept around it (`roomPixels` on the stage).
struct Ink {
  const rt::TextField* field;
  std::string where;  // the screen and the text, for messages
  rt::Matrix m;
  rt::Bounds box;
  rt::Bounds room;
  double roomPixels;
};

// Whether the inks of two texts with their room share some of the stage. Each is a
// parallelogram there: two are apart when their shadows on the normal of a side of one of them
// are.
bool overlap(const Ink& a, const Ink& b);

// Calls fn(x, y) for each pixel of the pictures around the text's ink, two pixels more each way.
template <class Fn>
void forEachPixelAround(const Ink& ink, Fn fn) {
  rt::Bounds b = mapped(ink.m, ink.box);
  int x0 = std::clamp(static_cast<int>(std::floor(b.minX)) - 2, 0, StagePicture::kWidth);
  int x1 = std::clamp(static_cast<int>(std::ceil(b.maxX)) + 2, 0, StagePicture::kWidth);
  int y0 = std::clamp(static_cast<int>(std::floor(b.minY)) - 2, 0, StagePicture::kHeight);
  int y1 = std::clamp(static_cast<int>(std::ceil(b.maxY)) + 2, 0, StagePicture::kHeight);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) fn(x, y);
}

// Pictures of one screen for reading texts' ink: the stage without texts (the ground each text
// stands on) and, per text, the pixels where it shows.
class InkPictures {
 public:
  // Starts on a screen: draws its ground and forgets what it read of the one before.
  void lookAt(rt::Stage& stage);
  // The stage as drawn without texts.
  const StagePicture& ground() const { return ground_; }
  // Where a text shows on the screen: the pixels at which the stage drawn with it as its only
  // text is not the ground (none where a plate over it hides it). Kept for the screen.
  const std::vector<rt::Point>& shown(const Ink& ink);
  // Where the text would show were the objects of `leftOut` (with what they hold) not drawn: the
  // pixels at which the stage drawn without them, with the text as its only text, is not that
  // stage drawn without texts.
  std::vector<rt::Point> shownWithout(const Ink& ink,
                                      const std::set<const rt::DisplayObject*>& leftOut);

 private:
  rt::Stage* stage_ = nullptr;
  StagePicture ground_;
  StagePicture alone_;
  std::map<const rt::TextField*, std::vector<rt::Point>> shown_;
};

}  // namespace zt::screens
