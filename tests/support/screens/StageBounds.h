#pragma once

// Where things are drawn on the stage: boxes in stage units (a pixel of the tour's pictures a
// unit), whether they lie on the stage, and the box of what an object inks, each text by its
// glyphs' ink rather than its field. A page must show what it places whole on the stage; a box
// drawn off it, or as a point or a line, shows nothing a player can use.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"

namespace zt::screens {

// The stage, in its units.
constexpr rt::Bounds kStage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight, false};

// Whether a box lies whole on the stage (to half a pixel).
bool wholeOnStage(const rt::Bounds& b);
// Whether a box shares some of the stage.
bool touchesStage(const rt::Bounds& b);
// Whether a box covers the whole stage.
bool coversStage(const rt::Bounds& b);

// A box through a matrix: the bounds of its four corners.
rt::Bounds mapped(const rt::Matrix& m, const rt::Bounds& box);
// A box grown by `by` on each side.
rt::Bounds grown(const rt::Bounds& b, double by);

// The stage bounds of what the object inks: the runtime's walk (rt::DisplayObject::
// addInkBounds: nothing hidden, transparent, masking or hit-only), with each text by its glyphs'
// ink rather than its box, and but for the clips in it that stand wholly off the stage by design
// (offTheStageByDesign).
rt::Bounds drawnOnStage(const rt::DisplayObject& o);

}  // namespace zt::screens
