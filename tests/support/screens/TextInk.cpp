/*
 * Holds the separating-side test for two inks and the picture reading of where a text shows.
 * lookAt must come first: it sets the stage and draws the ground that shown compares against.
 * shown keeps each field's pixels until the next lookAt, while shownWithout draws two pictures
 * anew on each call and keeps nothing.
 */
#include "tests/support/screens/TextInk.h"

#include <array>
#include <utility>

namespace zt::screens {

bool overlap(const Ink& a, const Ink& b) {
  auto corners = [](const Ink& ink) {
    const rt::Bounds& r = ink.room;
    return std::array<rt::Point, 4>{ink.m.apply({r.minX, r.minY}), ink.m.apply({r.maxX, r.minY}),
                                    ink.m.apply({r.maxX, r.maxY}), ink.m.apply({r.minX, r.maxY})};
  };
  auto p = corners(a), q = corners(b);
  // Only sides 0–1 and 1–2 of each are tried: a parallelogram's other two sides are parallel to
  // these and give the same normals, so four axes decide.
  for (const auto* sides : {&p, &q})
    for (int i = 0; i < 2; ++i) {
      // The side's direction turned a quarter; it need not be of unit length, as both shadows on
      // it scale alike.
      rt::Point n{(*sides)[i].y - (*sides)[i + 1].y, (*sides)[i + 1].x - (*sides)[i].x};
      auto shadow = [&](const std::array<rt::Point, 4>& c) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (rt::Point at : c) {
          double v = at.x * n.x + at.y * n.y;
          lo = std::min(lo, v), hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
      };
      auto [p0, p1] = shadow(p);
      auto [q0, q1] = shadow(q);
      // Shadows that only meet (p1 == q0) count as apart.
      if (!(p1 > q0 && q1 > p0)) return false;
    }
  return true;
}

void InkPictures::lookAt(rt::Stage& stage) {
  stage_ = &stage;
  ground_.drawWithoutTexts(stage);
  shown_.clear();
}

const std::vector<rt::Point>& InkPictures::shown(const Ink& ink) {
  // The first call for a field inserts an empty list and fills it; later calls return it as it
  // stands until lookAt clears it.
  auto [known, fresh] = shown_.try_emplace(ink.field);
  if (!fresh) return known->second;
  alone_.setBackground(0xffffff);
  alone_.drawWithoutTexts(*stage_, ink.field);
  forEachPixelAround(ink, [&](int x, int y) {
    // Each pixel is kept by its centre, so pixel (10, 4) is stored as (10.5, 4.5).
    if (differs(alone_.at(x, y), ground_.at(x, y))) known->second.push_back({x + 0.5, y + 0.5});
  });
  return known->second;
}

std::vector<rt::Point> InkPictures::shownWithout(
    const Ink& ink, const std::set<const rt::DisplayObject*>& leftOut) {
  alone_.setBackground(0xffffff);
  alone_.drawWithout(*stage_, [&](const rt::DisplayObject& o) {
    return leftOut.contains(&o) || (o.as<rt::TextField>() && &o != ink.field);
  });
  std::vector<std::uint32_t> with;
  // Pixel values are stored in visiting order and read back by `i` in that same order below.
  forEachPixelAround(ink, [&](int x, int y) { with.push_back(alone_.at(x, y)); });
  // Both pictures leave out `leftOut`, so the text is compared against ground drawn without those
  // objects too.
  alone_.drawWithout(*stage_, [&](const rt::DisplayObject& o) {
    return leftOut.contains(&o) || o.as<rt::TextField>();
  });
  std::vector<rt::Point> shown;
  std::size_t i = 0;
  forEachPixelAround(ink, [&](int x, int y) {
    if (differs(with[i++], alone_.at(x, y))) shown.push_back({x + 0.5, y + 0.5});
  });
  return shown;
}

}  // namespace zt::screens
