#pragma once

#include <cstdint>

#include "runtime/display/Stage.h"

namespace rt {

class DisplayObject;
class StageRenderer;

// How finely the hash tells objects' places apart: by every bit of their matrices and opacities,
// or by the grid the renderer resolves them on (DrawnPlace.h), so that what creeps by less than
// a step of it does not count.
enum class StatePrecision { exact, grid };

// A hash of everything drawing the stage at width x height pixels reads: the stage's quality,
// the text language (textSettings) and, in display order, every drawn object's matrix to the
// output and opacity (at that precision), the pixels its mask lets through, its shapes (geometry
// and colours), text and format, and bitmap; and of the fit groups' members drawing skips (at
// opacity 0) what sizes their groups: text, format and detail (TextFit.h). Two equal hashes mean
// the same picture (barring a collision): exact, the same pixels; on the grid, the same to within a
// level of anti-aliasing on the edges of shapes. Costs a walk of the display list without drawing
// (microseconds for a menu).
std::uint64_t visibleStateHash(const Stage& stage, int width = int(Stage::kWidth),
                               int height = int(Stage::kHeight),
                               StatePrecision precision = StatePrecision::exact);

// Mixes into h what the object itself draws (its shapes, its text, its bitmap), without its
// transform and children.
std::uint64_t hashOwnDrawing(std::uint64_t h, const DisplayObject& o);

// The window's judgement of whether a frame must be drawn and shown: only when the picture the
// stage draws in an output of that size (letterboxed, rt::Letterbox) differs from the one on the
// screen, or the screen lost its picture.
class PictureChange {
 public:
  // True when the frame must be drawn by `renderer` and shown: the visible state on the grid at
  // the letterbox's size, the output's size or the renderer's anti-aliasing setting changed since
  // the last frame answered true; or the screen lost its picture since; or the renderer's last
  // drawing copied a layer between pixels, which it draws anew, sharp, once the layer rests. A
  // true answer takes the frame as the one on the screen.
  bool mustDraw(const Stage& stage, int outputWidth, int outputHeight,
                const StageRenderer& renderer);
  // The screen lost its picture (the window was uncovered or resized): the next frame is drawn.
  void lose() { lost_ = true; }

 private:
  std::uint64_t shown_ = 0;  // the hash of what the screen shows
  bool lost_ = true;
};

}  // namespace rt
