/*
 * Tells whether a text's ink, widened by the room kept around a text, lies on one colour of a
 * stage picture drawn without texts. The commonest colour there is the ground, and pixels that
 * differ from it are counted and bounded for the message.
 */
#include "tests/support/screens/PlainGround.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "runtime/render/DrawnPlace.h"
#include "tests/support/screens/Paths.h"
#include "tests/support/screens/StageBounds.h"
#include "tests/support/screens/TextInk.h"

namespace zt::screens {

std::string crossingAround(const StagePicture& ground, const rt::Matrix& m, const rt::Bounds& ink,
                           double pixelSize) {
  rt::Matrix back;
  if (!m.invert(back)) return {};
  // The room is in stage units, so dividing by the drawn scale gives field units: at scale 2 the
  // ink grows by half as many of its own units.
  rt::Bounds area = grown(ink, roomAround(pixelSize) / rt::detailOf(m));
  rt::Bounds onStage = mapped(m, area);
  int x0 = std::clamp(static_cast<int>(std::floor(onStage.minX)), 0, StagePicture::kWidth);
  int x1 = std::clamp(static_cast<int>(std::ceil(onStage.maxX)), 0, StagePicture::kWidth);
  int y0 = std::clamp(static_cast<int>(std::floor(onStage.minY)), 0, StagePicture::kHeight);
  int y1 = std::clamp(static_cast<int>(std::ceil(onStage.maxY)), 0, StagePicture::kHeight);
  std::map<std::uint32_t, int> count;
  std::vector<std::pair<int, int>> pixels;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Mapping each pixel centre back through the inverse drops the corners that a rotated area's
      // stage box takes in.
      rt::Point p = back.apply({x + 0.5, y + 0.5});
      if (!area.contains(p.x, p.y)) continue;
      ++count[ground.at(x, y)];
      pixels.emplace_back(x, y);
    }
  std::uint32_t plain = 0;
  int most = 0;
  // Colours come in ascending order and only a larger count wins, so a tie picks the lowest colour
  // value as the ground.
  for (auto [colour, n] : count)
    if (n > most) most = n, plain = colour;
  rt::Bounds other;
  int differing = 0;
  for (auto [x, y] : pixels) {
    if (!differs(ground.at(x, y), plain)) continue;
    ++differing;
    other.add(x, y);
  }
  if (differing == 0) return {};
  char text[160];
  std::snprintf(text, sizeof text,
                " crosses what is drawn around it: %d pixels at %s x %s are not its ground "
                "#%06x (ink and room %s x %s)",
                differing, span(other.minX, other.maxX + 1).c_str(),
                span(other.minY, other.maxY + 1).c_str(), plain,
                span(onStage.minX, onStage.maxX).c_str(), span(onStage.minY, onStage.maxY).c_str());
  return text;
}

}  // namespace zt::screens
