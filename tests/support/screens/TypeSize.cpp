/*
 * Checks that text on the stage is drawn large enough to read. typeHeight gives the vertical scale
 * of a field's transform, and sizeFault weighs both the drawn size and the smallest size the field
 * may shrink its text to against the least size, returning a message fragment or "" when the text
 * passes.
 */
#include "tests/support/screens/TypeSize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zt::screens {

double typeHeight(const rt::Matrix& m) {
  // |det| over the length of the x axis's image is the scale across the baseline, so skew and
  // width do not count; for a=2, b=0, c=0, d=0.77 the result is 0.77.
  double along = std::hypot(m.a, m.b);
  return along > 0 ? std::abs(m.a * m.d - m.b * m.c) / along : 0;
}

std::string sizeFault(const rt::TextField& field, double drawn, double height, bool instruction) {
  double least = instruction ? kLeastInstructionPixels : kLeastPixels;
  const rt::TextDesc& format = field.format();
  // A positive minSize lets the text shrink to fit, so the floor is the smaller size; at 0 the
  // field keeps its own size.
  double floor =
      (format.minSize > 0 ? std::min(format.minSize, format.size) : format.size) * height;
  const char* what = instruction ? " (the pause box's instruction)" : "";
  char size[96];
  // The half-pixel slack lets 15.6 pass against 16, and only the first fault found is reported.
  if (drawn < least - 0.5) {
    std::snprintf(size, sizeof size, " is drawn at %.1f pixels, below %.0f", drawn, least);
    return size + std::string(what);
  }
  if (floor < least - 0.5) {
    std::snprintf(size, sizeof size, " may be shrunk to %.1f pixels to fit, below %.0f", floor,
                  least);
    return size + std::string(what);
  }
  return {};
}

}  // namespace zt::screens
