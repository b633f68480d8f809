#pragma once

// How far a text stands out from its ground, as the web's accessibility guidelines measure it:
// a text below 4.5:1 is hard to read at a glance, whatever its size (numbers such as coin counts
// and prices count as words). Read from the picture: the ground is the commonest colour around
// the text's ink, the ink the colour farthest from it.

#include <cstdint>

#include "runtime/display/Geometry.h"
#include "tests/support/screens/StagePicture.h"

namespace zt::screens {

// Readable text: at least 4.5:1 against its ground.
constexpr double kLeastContrast = 4.5;

// The relative luminance of a colour (0 to 1), and the contrast of two (1 to 21).
double luminance(std::uint32_t rgb);
double contrast(std::uint32_t a, std::uint32_t b);

// The contrast of a text drawn in the stage rectangle `r`: its ground is the commonest colour
// there, its ink the colour farthest from it.
double textContrast(const StagePicture& picture, const rt::Bounds& r);

}  // namespace zt::screens
