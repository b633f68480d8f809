#pragma once

// A text under a plate drawn over it: the layout says it is there, the screen shows nothing of
// it, or too little to be read. Read from the pictures of the stage drawn with the text as its
// only text (InkPictures), so a plate of any shape or colour counts.

#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/screens/TextInk.h"

namespace zt::screens {

// The topmost object drawn over the field with a filled shape whose box meets the field's ink
// on the stage (`ink`), else null: what may hide the text, whole or in part.
const rt::DisplayObject* coverOver(const rt::DisplayObject& root, const rt::TextField& field,
                                   const rt::Bounds& ink);

// A text covered by a plate: the fault's text (after the text's name) and whether it is covered
// whole.
struct Covered {
  std::string fault;
  bool whole = false;
};

// Whether a plate drawn over the text (its ink on the stage `onStage`) hides it: whole, where
// the text shows nothing of itself on the screen, or partly, where more than a fifth of its ink
// is hidden.
std::optional<Covered> covered(rt::Stage& stage, InkPictures& pictures, const Ink& ink,
                               const rt::Bounds& onStage);

}  // namespace zt::screens
