#pragma once

// A text stands on one plain ground: its ink, with the room shapes keep around a text (a fifth
// of its size), has nothing under it but one colour in the stage drawn without texts. The edge
// of its box, a tile of a close shade, a border, a padlock or a picture under or over a text
// makes it hard to read and shows the text was placed without room.

#include <string>

#include "runtime/display/Geometry.h"
#include "tests/support/screens/StagePicture.h"

namespace zt::screens {

// What the ink (`ink` in the field's units, drawn through `m`, type of `pixelSize` on the stage)
// has under it in `ground`, the stage drawn without texts: "" on one plain ground, else the
// fault's text (after the text's name) naming where and what the ground is.
std::string crossingAround(const StagePicture& ground, const rt::Matrix& m, const rt::Bounds& ink,
                           double pixelSize);

}  // namespace zt::screens
