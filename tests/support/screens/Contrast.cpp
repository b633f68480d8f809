/*
 * Measures contrast as WCAG defines it: luminance linearises each sRGB channel, contrast takes the
 * ratio of luminances offset by 0.05, and textContrast counts the picture's colours in a
 * rectangle, takes the commonest as ground and returns the largest contrast of any colour there
 * against it.
 */
#include "tests/support/screens/Contrast.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zt::screens {

double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t c) {
    double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The colour is read as 0xRRGGBB; any higher byte is ignored.
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  // White on black gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double textContrast(const StagePicture& picture, const rt::Bounds& r) {
  int x0 = std::clamp(static_cast<int>(r.minX), 0, StagePicture::kWidth - 1);
  int x1 = std::clamp(static_cast<int>(r.maxX), 0, StagePicture::kWidth - 1);
  int y0 = std::clamp(static_cast<int>(r.minY), 0, StagePicture::kHeight - 1);
  int y1 = std::clamp(static_cast<int>(r.maxY), 0, StagePicture::kHeight - 1);
  std::map<std::uint32_t, int> count;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ++count[picture.at(x, y)];
  std::uint32_t ground = 0;
  int most = 0;
  for (auto [colour, n] : count)
    if (n > most) most = n, ground = colour;
  double best = 1;
  for (auto [colour, n] : count) best = std::max(best, contrast(colour, ground));
  return best;
}

}  // namespace zt::screens
